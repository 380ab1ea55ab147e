/*
 * Turns a list of junctions' names into the legs of the road test, and measures and draws the
 * result. planTestRoute takes the names in order, because the point where one turn ends is where
 * the next leg begins. A list that cannot be driven or judged fails at the entry to blame.
 */
#include "content/road_test/test_route.hpp"

#include "world/signals/signal_phase.hpp"

namespace rw::content {
namespace {

// Takes the first match in the order of the lanes. Null means that no lane of `from` leads into
// `to`.
const Turn* turnBetween(const Way& from, const Way& to) {
    for (const Lane& lane : from.lanes)
        for (const Turn& turn : lane.turns)
            if (turn.to->way == &to)
                return &turn;
    return nullptr;
}

/// Where the way into the test centre leaves the road.
float gatewayOn(const Way& way, const Path& wayIn) {
    return way.spine.nearest(wayIn.points()[1]);
}

} // namespace

Path TestRoute::path() const {
    constexpr float kBesideSpine = 5; // m, so that the two directions of a road show apart
    std::vector<Vec3> points = centre.wayOut.points();
    // Turns add no points of their own, so a straight line joins one leg to the next on the map.
    // length() does count them.
    for (const TestLeg& leg : legs)
        std::ranges::copy(leg.way->spine.slice(leg.from, leg.to).offset(kBesideSpine).points(),
                          std::back_inserter(points));
    for (const Path* last : {&centre.wayIn, &centre.endLanes.back()})
        std::ranges::copy(last->points(), std::back_inserter(points));
    return points;
}

float TestRoute::length() const {
    float sum = centre.wayOut.length() + centre.wayIn.length() + centre.endLanes.front().length();
    // A leg from 20 m to 180 m with a turn of 15 m adds 175 m.
    for (const TestLeg& leg : legs)
        sum += leg.to - leg.from + (leg.turn ? leg.turn->path.length() : 0);
    return sum;
}

TestRoute planTestRoute(const City& city, const Data& junctions) {
    TestRoute route{city.roads, city.testCentre, {}};
    const auto names = junctions.asList<std::string>();
    if (names.size() < 3)
        junctions.fail("needs at least three junctions");
    Vec3 joined = route.centre.wayOut.points().back();
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        const Way& way = city.roads->way(names[i], names[i + 1]);
        // Checkers are rectangles measured from the way's start, which fit a straight spine alone.
        if (way.to->junction->kind != Junction::Kind::FourWayLights || way.spine.points().size() > 2)
            junctions.at(i + 1).fail("must be a four-way junction at the end of a straight road");
        // Filled in as the last leg, which ends at the gateway with a right turn. With four names,
        // the legs for i = 0 and 1 are then given a real turn, and i = 2 stays as it is.
        TestLeg leg{&way, way.spine.nearest(joined), gatewayOn(way, route.centre.wayIn), Manoeuvre::Right};
        if (i + 2 < names.size()) {
            leg.turn = turnBetween(way, city.roads->way(names[i + 1], names[i + 2]));
            if (!leg.turn)
                junctions.at(i + 2).fail("cannot be turned to");
            leg.manoeuvre = leg.turn->manoeuvre;
            // The leg ends where the turn leaves this spine, and the next one starts where the
            // turn comes out.
            leg.to = way.spine.nearest(leg.turn->path.points().front());
            joined = leg.turn->path.points().back();
        }
        route.legs.push_back(leg);
    }
    return route;
}

// The kind of junction is tested first, so an arm's number counts at the others alone. A left turn
// from arm 1 waits for the arrow, while the same turn from arm 2 goes with the rest of its arm.
float goPhaseOf(const Turn& turn) {
    const Arm& arm = *turn.from->way->to;
    if (arm.junction->kind == Junction::Kind::ThreeWayLights)
        return phase::ThreeWayGo;
    if (arm.number % 2 == 0)
        return phase::SimultaneousGo;
    return turn.manoeuvre == Manoeuvre::Left || turn.manoeuvre == Manoeuvre::UTurn ? phase::LeftArrow : phase::Green;
}

} // namespace rw::content
