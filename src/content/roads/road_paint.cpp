/*
 * Draws the markings of a finished road network into the Scenery. paintRoads takes the ways first,
 * then junctions, school zones and bus stops, and the painters only read the network. Distances
 * run along a way's spine in the direction of its traffic and offsets grow to its right, so the
 * same code serves both ways of a road. The roundabout painter also adds the splitter islands.
 */
#include "content/ground/markings.hpp"
#include "content/ground/paving.hpp"
#include "content/roads/streets.hpp"

namespace rw::content {
namespace {

constexpr LineStyle kSolid{.width = 0.17f};
constexpr LineStyle kDashed{.width = 0.17f, .dash = 3.5f, .gap = 5};
constexpr LineStyle kDotted{.width = 0.15f, .dash = 0.9f, .gap = 1.5f};
constexpr LineStyle kYellow{.color = hue::Yellow, .width = 0.17f};
constexpr float kUTurnGap = 24; // m of the centre line, round the place of a U-turn

// Cuts the spine before shifting it, so from and to are distances on the spine, and lines at
// different offsets start and stop level with each other in a bend.
Path stretch(const Way& way, float from, float to, float offset) {
    return way.spine.slice(from, to).offset(offset);
}

void paintDividers(Scenery& scenery, const Way& way) {
    const RoadProfile& profile = way.road->profile;
    const float end = way.spine.length();
    const float solidFrom = way.to->junction->hasLights() ? end - kSolidLength : end;
    // Each pass draws the divider between lane and lane + 1. With two lanes a way without a pocket
    // starts at 1 and gets one divider; with a pocket it starts at 0 and gets two.
    for (int lane = way.lanes.front().number; lane < profile.lanes; ++lane) {
        const float offset = profile.offsetOf(lane + 1) - kLaneWidth / 2;
        const float from = lane == 0 ? end - kPocketLength - kPocketTaper : 0;
        paintLine(scenery, stretch(way, from, solidFrom, offset), lane == 0 ? kDotted : kDashed);
        if (solidFrom < end)
            paintLine(scenery, stretch(way, solidFrom, end, offset), kSolid);
    }
    paintLine(scenery, way.spine.offset(profile.halfWidth() - kGutter), {.width = 0.12f});
}

/// The yellow line on a way's left. Before a pocket it swings over to the far side of the median.
void paintCentreLine(Scenery& scenery, const Way& way) {
    const RoadProfile& profile = way.road->profile;
    const float offset = profile.median / 2 - (profile.hasIsland() ? 0 : 0.12f), end = way.spine.length();
    // The opposite way's U-turn starts kUTurnBefore from its end, which is just as far from this
    // way's start. The gap reaches 12 m to either side of that place and gets short, wide dashes.
    const float from = way.opposite->allowsUTurn() ? kUTurnBefore + kUTurnGap / 2 : 0;
    const float to = way.hasPocket() ? end - kPocketLength - kPocketTaper : end;
    paintLine(scenery, stretch(way, from, to, offset), kYellow);
    if (from > 0) {
        paintLine(scenery, stretch(way, 0, from - kUTurnGap, offset), kYellow);
        paintLine(scenery, stretch(way, from - kUTurnGap, from, offset), {.width = 0.35f, .dash = 0.6f, .gap = 0.6f});
    }
    if (!way.hasPocket())
        return;
    // Along the taper the line crosses to -offset, where the opposite way's own yellow line runs,
    // so this way paints none beside the pocket.
    paintLine(scenery, Path::line(way.spot(to, offset).position, way.spot(to + kPocketTaper, -offset).position),
              kYellow);
    for (float along = 1; along < kPocketTaper - 4; along += 2.2f) {
        // The slanting line's offset at the bar's far end, 1.5 m further on, so the bars shrink
        // along the taper. Stopping 4 m early keeps the fraction below 1, and no bar crosses the
        // line.
        const float edge = lerp(offset, -offset, (along + 1.5f) / kPocketTaper);
        paintLine(scenery,
                  Path::line(way.spot(to + along, -offset).position, way.spot(to + along + 1.5f, edge).position),
                  {.color = hue::Yellow, .width = 0.3f});
    }
}

Arrow arrowOf(const Lane& lane) {
    const bool ahead = lane.turn(Manoeuvre::Straight);
    if (lane.turn(Manoeuvre::Left))
        return ahead ? Arrow::AheadOrLeft : Arrow::Left;
    if (lane.turn(Manoeuvre::Right))
        return ahead ? Arrow::AheadOrRight : Arrow::Right;
    return Arrow::Ahead;
}

void paintApproach(Scenery& scenery, const Arm& arm) {
    const Way& way = *arm.in;
    const Junction& junction = *arm.junction;
    if (junction.hasLights())
        paintLine(scenery, arm.stopLine().offset(0.25f), {.width = 0.5f});
    else if (junction.kind == Junction::Kind::Roundabout || arm.number == 1)
        paintLine(scenery, arm.stopLine().offset(0.2f), {.width = 0.4f, .dash = 0.7f, .gap = 0.5f});
    if (arm.crossing)
        paintZebra(scenery, arm.crossing->slice(0.7f, arm.crossing->length() - 0.7f), kCrossingWidth);
    for (const Lane& lane : way.lanes)
        for (const float before : {7.0f, 36.0f}) {
            // Nearer to the junction than kUTurnBefore a vehicle has passed the place where the
            // U-turn starts, so the arrow there shows the lane's turns at the junction instead.
            const bool uTurn = lane.turn(Manoeuvre::UTurn) && before > kUTurnBefore;
            paintArrow(scenery, way.spot(way.spine.length() - before, way.road->profile.offsetOf(lane.number)),
                       uTurn ? Arrow::UTurn : arrowOf(lane));
        }
}

/// The box that must be kept clear: a yellow frame, crossed by bars at 45 degrees.
void paintFourWay(Scenery& scenery, const Junction& junction) {
    constexpr float kHalf = 2 * kCrossHatchPitch; // m
    const Spot middle{junction.centre, junction.arms.front().heading};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Spot side = middle.moved({}, 90 * float(quarter));
        paintLine(scenery, Path::line(side.toWorld({-kHalf, 0, kHalf}), side.toWorld({kHalf, 0, kHalf})), kYellow);
    }
    MeshBuilder bars;
    bars.part(surface::CrossHatching).color(hue::Yellow);
    const auto corner = [&](float x, float z) { return middle.toWorld({x * kHalf, 0, z * kHalf}); };
    // The box is four pitches wide, so the hatching repeats a whole number of times.
    const float tiles = 2 * kHalf / kCrossHatchPitch;
    bars.quad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1), {0, 0, tiles, tiles});
    scenery.add(bars, Role::Paint);
}

void paintRoundabout(Scenery& scenery, const Junction& junction) {
    using namespace roundabout;
    paintLine(scenery, Path::circle(junction.centre, (kInnerLane + kOuterLane) / 2), {.dash = 2, .gap = 2.5f});
    paintLine(scenery, Path::circle(junction.centre, kIsland + kGutter), kYellow);
    for (const Arm& arm : junction.arms) {
        // The yaw is 90 degrees less than the bearing from the centre, which lays the arrow along
        // the circle: an arm heading 0 gets its arrows at bearing 45, pointing to -45.
        for (const float radius : {kInnerLane, kOuterLane})
            paintArrow(scenery, {junction.centre + bearing(arm.heading + 45) * radius, arm.heading - 45}, Arrow::Ahead);
        const Spot nose{arm.mouth, arm.heading + 180};
        // The island widens from a tip 5 m inside the mouth to a 3.4 m base, which ends half a
        // metre outside the circle of radius kKerb.
        const float length = distance(arm.mouth, junction.centre) - kKerb - 0.5f;
        addIsland(
            scenery,
            Path({nose.toWorld({0, 0, 5}), nose.toWorld({-1.7f, 0, length}), nose.toWorld({1.7f, 0, length})}, true),
            {surface::Paving, Color::hex(0xc98f72)});
    }
}

void paintJunction(Scenery& scenery, const Junction& junction) {
    for (const Arm& arm : junction.arms) {
        paintApproach(scenery, arm);
        for (const Lane& lane : arm.in->lanes)
            for (const Turn& turn : lane.turns)
                if (turn.manoeuvre == Manoeuvre::Left && !turn.givesWay &&
                    junction.kind == Junction::Kind::ThreeWayLights)
                    paintLine(scenery, turn.path.slice(8, turn.path.length()).offset(kLaneWidth / 2), kDotted);
        // The road that has priority keeps its lines.
        if (const Turn* ahead = arm.in->lanes.front().turn(Manoeuvre::Straight);
            ahead && junction.kind == Junction::Kind::Priority) {
            // Only a four-way junction with lights gives a way a pocket, so the front lane here is
            // lane 1. The dashes follow its right edge and the yellow line its left, with the same
            // 0.12 m shift as in paintCentreLine.
            paintLine(scenery, ahead->path.offset(kLaneWidth / 2), kDashed);
            paintLine(scenery, ahead->path.offset(-kLaneWidth / 2 - 0.12f), {hue::Yellow, 0.17f, 2, 2});
        }
    }
    if (junction.kind == Junction::Kind::FourWayLights)
        paintFourWay(scenery, junction);
    if (junction.kind == Junction::Kind::Roundabout)
        paintRoundabout(scenery, junction);
}

void paintSchoolZone(Scenery& scenery, const Zone& zone) {
    const RoadProfile& profile = zone.road->profile;
    paveRoad(scenery, zone.road->ways[0].spine.slice(zone.from, zone.to), 2 * (profile.halfWidth() - kGutter),
             {surface::Surfacing, Color::hex(0xa8594e)});
    for (const Way& way : zone.road->ways)
        for (int lane = 1; lane <= profile.lanes; ++lane) {
            // A zone is measured along ways[0]. spanOn gives the span in this way's own distances,
            // so x is where its traffic enters and the texts lie 5 m and 14 m further in.
            const Spot start = way.spot(zone.spanOn(way).x, profile.offsetOf(lane));
            paintText(scenery, start.moved(kForward * 5.0f), scenery.translate("city.school"), {3.2f, 4});
            paintText(scenery, start.moved(kForward * 14.0f), "30", {2.6f, 4.5f});
        }
}

void paintBusStop(Scenery& scenery, const Stop& stop) {
    constexpr Vec2 kHalf{1.5f, 9}; // m
    std::vector<Vec3> corners;
    for (const Vec2& corner : Path::around({-kHalf.x, -kHalf.y, 2 * kHalf.x, 2 * kHalf.y}).outline())
        corners.push_back(stop.spot.toWorld(onGround(corner)));
    paintLine(scenery, {corners, true}, {.color = Color::hex(0x3f8fe0), .width = 0.22f});
    paintText(scenery, stop.spot, scenery.translate("city.bus"), {2.6f, 3.6f});
}

} // namespace

void paintRoads(Scenery& scenery, const RoadNetwork& network) {
    constexpr float kRoadPerFlaw = 45; // m
    for (const Way* way : network.ways()) {
        paintDividers(scenery, *way);
        paintCentreLine(scenery, *way);
        const RoadProfile& profile = way->road->profile;
        // The count is cut to a whole number: a 100 m way asks for 2 flaws, one shorter than 45 m
        // for none.
        addWear(scenery, stripBeside(way->spine, profile.offsetOf(1), profile.halfWidth() - 3),
                int(way->spine.length() / kRoadPerFlaw));
    }
    for (const Junction& junction : network.junctions)
        if (junction.kind != Junction::Kind::End)
            paintJunction(scenery, junction);
    for (const Zone& zone : network.zones)
        if (zone.kind == Zone::Kind::School)
            paintSchoolZone(scenery, zone);
    for (const Stop& stop : network.busStops)
        paintBusStop(scenery, stop);
}

} // namespace rw::content
