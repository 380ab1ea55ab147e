#include "cockpit/road_test/line_checkers.hpp"
#include "cockpit/road_test/sound_zones.hpp"
#include "content/road_test/volumes.hpp"
#include "world/signals/traffic_lights.hpp"
#include "world/signals/walk_signals.hpp"

namespace rw::content {
namespace {

using Marker = NaviColl::Marker;

/// m into a leg. The last junction's exit has been judged by its guidance before this.
constexpr float kGateAt = 10;
// m before the manoeuvre
constexpr float kFarMarker = 315, kEarlyMarker = 115, kLateMarker = 22;

Guidance guidanceOf(Manoeuvre manoeuvre) {
    switch (manoeuvre) {
    case Manoeuvre::Left: return Guidance::Left;
    case Manoeuvre::Right: return Guidance::Right;
    case Manoeuvre::UTurn: return Guidance::UTurn;
    default: return Guidance::Straight;
    }
}

/// Over the pocket too.
Patch lineOver(const Way& way, float along) {
    return patchOf(way, {along, along + 0.4f}, {0, way.road->profile.halfWidth()});
}

/// The lanes from which the leg's manoeuvre is made. A pocket is reached through the lane beside it.
Vec2 lanesFor(const TestLeg& leg) {
    const Way& way = *leg.way;
    const Lane& first = leg.turn ? *leg.turn->from : way.lanes.back();
    const Lane* last = &way.lane(std::max(first.number, 1));
    for (const Lane& lane : way.lanes)
        if (lane.number > last->number && lane.turn(leg.manoeuvre))
            last = &lane;
    return {middleOf(first, kLaneWidth).x, middleOf(*last, kLaneWidth).y};
}

void addMarkers(const Volumes& volumes, const TestLeg& leg, const std::shared_ptr<const GuidanceBanner>& banner) {
    const Way& way = *leg.way;
    const auto add = [&](Marker marker, float along) {
        auto& trigger = volumes.add<NaviColl>(format("Navi{}", int(marker)), lineOver(way, along));
        trigger.CollN = marker;
        trigger.Navi2 = way.hasPocket() ? LanePictures::FourLanes : LanePictures::ThreeLanes;
        trigger.NaviNum = guidanceOf(leg.manoeuvre);
        trigger.banner = banner;
        // The guidance has no words of its own for this.
        if (leg.manoeuvre == Manoeuvre::UTurn && marker != Marker::None)
            volumes.add<ColZoneEnt1>(trigger.object()).VoiceNum = Prompt::UTurn;
    };
    const float first = leg.from + kGateAt + 1;
    if (leg.to - kEarlyMarker > first)
        add(Marker::None, first);
    // The city's blocks are shorter than this, but a longer road of a route has its announcement.
    if (leg.to - kFarMarker > first)
        add(Marker::At300, leg.to - kFarMarker);
    add(Marker::At100, std::max(leg.to - kEarlyMarker, first));
    add(Marker::At10, leg.to - kLateMarker);
}

RouteLeg describe(const TestLeg& leg) {
    RouteLeg described;
    described.manoeuvre = guidanceOf(leg.manoeuvre);
    described.line = leg.way->spot(leg.to).pose();
    described.lanes = lanesFor(leg);
    if (leg.turn) {
        described.light = leg.way->to->light;
        described.goPhase = goPhaseOf(*leg.turn);
        described.needsArrow = described.goPhase == phase::LeftArrow;
        if (leg.manoeuvre == Manoeuvre::Right) {
            described.firstZebra = leg.way->to->walk;
            described.secondZebra = leg.turn->to->way->from->walk;
        }
    }
    return described;
}

/// Lines that only someone who has lost the route can cross: junctions are watched by their own checkers.
void addRouteEnds(const Volumes& volumes, const Volumes& firstLeg, const Volumes& lastLeg, const TestRoute& route) {
    const TestLeg &first = route.legs.front(), &last = route.legs.back();
    volumes.add<GamjumLinecollider>("WrongWay", lineAcross(*first.way, first.from - 50)).CollName = LineCode::WrongWay;
    lastLeg.add<GamjumLinecollider>("OffCourse", lineAcross(*last.way, last.to + 35)).CollName = LineCode::OffCourse;
    firstLeg.add<GamjumLinecollider>("JunctionAhead", lineAcross(*first.way, first.from + kGateAt + 1)).CollName =
        LineCode::JunctionAhead;
    const Path& wayIn = route.centre.wayIn;
    volumes.add<Navi2onoff>("GuidanceOff", lineAcross(wayIn, wayIn.length() - 6, 20));
}

} // namespace

RouteProgress& addGuidance(const Volumes& volumes, const TestRoute& route,
                           const std::shared_ptr<const GuidanceBanner>& banner) {
    auto& progress = volumes.add<RouteProgress>(volumes.parent);
    for (const TestLeg& leg : route.legs) {
        const Volumes own = volumes.group(format("Leg{}", progress.legs.size()));
        addMarkers(own, leg, banner);
        RouteLeg& described = progress.legs.emplace_back(describe(leg));
        described.guidance = own.parent;
        described.gate = volumes.addVolume("Gate", lineAcross(*leg.way, leg.from + kGateAt));
        auto& gate = described.gate->add<LegGate>();
        gate.route = progress;
        gate.leg = progress.legs.size() - 1;
    }
    addRouteEnds(volumes, {*progress.legs.front().guidance, volumes.referee},
                 {*progress.legs.back().guidance, volumes.referee}, route);
    return progress;
}

} // namespace rw::content
