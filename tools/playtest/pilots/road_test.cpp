#include "playtest/pilots/road_test.hpp"

#include "cockpit/road_test/route_progress.hpp"

namespace rw::playtest {

using namespace content;

Play RoadTestPilot::play() {
    stayInThisScene();
    const TestRoute& route = this->route();
    co_await getReady();
    if (inTestCentre())
        co_await leaveTestCentre();
    if (!cockpit().endboxc) {
        for (std::size_t leg = driver().the<RouteProgress>().current().value_or(0); route.legs[leg].turn; ++leg)
            co_await take(turnFor(route.legs[leg]));
        co_await turnInto(route.legs.back().way->lanes.back(), route.centre.wayIn);
    }
    co_await park();
}

const Turn& RoadTestPilot::turnFor(const TestLeg& leg) const {
    for (const Lane& lane : leg.way->lanes)
        if (const Turn* other = habits().instead ? lane.turn(*habits().instead) : nullptr)
            return *other;
    return *leg.turn;
}

Play RoadTestPilot::park() {
    const bool manual = isManual(car().SaveData);
    const Path& lane = route().centre.endLanes[manual == habits().parksInOwnBox ? 0 : 1];
    co_await pullUpAt(lane, Signal::Right);
    co_await select(manual ? Lever::D : Lever::P);
    co_await setParkingBrake(true);
    co_await until([this] { return cockpit().panelShown(); }, 3, "the result");
}

Play CruisePilot::play() {
    stayInThisScene();
    const RoadNetwork& roads = *route().roads;
    random_ = driver().game().random();
    co_await getReady();
    if (inTestCentre())
        co_await leaveTestCentre();
    co_await leaveYard();
    const Lane* lane = &roads.nearestLane(position(), car().object().eulerAngles().y);
    while (true) {
        const Turn& turn = chooseTurn(*lane);
        co_await take(turn);
        lane = turn.to;
    }
}

/// From this lane, or from the next one where there is room to change. It keeps out of dead ends, and would rather
/// not cross traffic that has the right of way.
const Turn& CruisePilot::chooseTurn(const Lane& lane) {
    constexpr float kRoomToChange = 160; // m
    const Way& way = *lane.way;
    const bool mayChange =
        way.spine.points().size() == 2 && way.spine.length() - way.spine.nearest(position()) > kRoomToChange;
    const auto leadsOn = [](const Turn& turn) { return !turn.to->turns.empty(); };
    std::vector<const Turn*> easy, others;
    // Where its own lane leads nowhere, as it may at the start, it changes lanes even if that is short of room.
    for (const int reach : {mayChange ? 1 : 0, int(way.lanes.size())}) {
        for (const Lane& from : way.lanes)
            for (const Turn& turn : from.turns)
                if (std::abs(std::max(from.number, 1) - std::max(lane.number, 1)) <= reach &&
                    std::ranges::any_of(turn.to->turns, leadsOn))
                    (turn.givesWay ? others : easy).push_back(&turn);
        if (!easy.empty() || !others.empty())
            break;
    }
    if (easy.empty() && others.empty())
        throw std::runtime_error("the road leads nowhere");
    return *random_.pick(easy.empty() ? others : easy);
}

} // namespace rw::playtest
