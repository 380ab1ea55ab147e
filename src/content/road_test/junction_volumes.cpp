/*
 * Lays the trigger volumes that watch how a car drives through a junction. Each arm gets stop
 * lines and stop zones on its way in, and a zebra, exit lines and lane checks on its way out; one
 * box covers the middle. Where a checker reads a signal, its class is picked by the signal's
 * runtime type, and a signal that none can read throws. The lane codes and arm numbers stored in
 * the checkers tell the crossings apart.
 */
#include "cockpit/road_test/stop_lines.hpp"
#include "cockpit/road_test/stop_zones.hpp"
#include "content/road_test/volumes.hpp"

namespace rw::content {
namespace {

/// m. A car cannot slip between two of these, and touches the neighbour's only when it is mostly in that lane.
constexpr float kApproachWidth = 1.8f;
/// m. Narrower, since a car is still straightening there.
constexpr float kExitWidth = 0.8f;
constexpr float kStopZoneLength = kPocketLength;
constexpr float kExitAt = 2.5f, kWideTurnAt = 8; // m past the mouth
constexpr float kTurnBegins = 8;                 // m past the stop line

/// Adds the checker that fits the signal's class, if this is the one.
template <class Kind, class Signal, class Base>
bool addIfFits(const Volumes& volumes, Object& volume, Signal& signal, Base*& added) {
    // The type that the checker's own imtS points to decides which signals it fits, so no separate
    // table has to be kept in step. A derived signal class fits too.
    auto* fitting = dynamic_cast<std::remove_reference_t<decltype(*Kind::imtS)>*>(&signal);
    if (fitting) {
        Kind& checker = volumes.add<Kind>(volume);
        checker.imtS = fitting;
        added = &checker;
    }
    return fitting;
}

/// Each class of signal has a class of checker to read it.
template <class Base, class... Kinds, class Signal>
Base& addReaderOf(const Volumes& volumes, Object& volume, Signal& signal) {
    Base* added = nullptr;
    // The fold stops at the first kind that fits, so one checker at most is added. If one signal
    // class derived from another, the checker for the derived one would have to be listed first.
    if (!(addIfFits<Kinds>(volumes, volume, signal, added) || ...))
        throw std::logic_error(format("no checker reads a {}", signal.className()));
    return *added;
}

StopLine& addLightReader(const Volumes& volumes, Object& volume, const Arm& arm) {
    return addReaderOf<StopLine, StopLinecolliderIlban, StopLinecolliderDongSi1, StopLinecolliderDongSi2>(
        volumes, volume, *arm.light);
}

StopLine& addWalkReader(const Volumes& volumes, Object& volume, const Arm& arm) {
    return addReaderOf<StopLine, StopLinecolliderIlbanWalk, StopLinecolliderIlbanWalk2, StopLinecolliderDongSiWalk1,
                       StopLinecolliderDongSiWalk2>(volumes, volume, *arm.walk);
}

void addApproach(const Volumes& volumes, const Arm& arm) {
    using enum StopZone::GoPhase;
    const Way& way = *arm.in;
    // The way in ends at the stop line, so larger distances lie inside the junction.
    const float line = way.spine.length();
    for (const Lane& lane : way.lanes) {
        Object& stopLine = volumes.addVolume(format("StopLine{}", lane.approachCode),
                                             patchOf(way, {line + 0.5f, line + 0.8f}, middleOf(lane, kApproachWidth)));
        addLightReader(volumes, stopLine, arm).InColl = lane.approachCode;
        // A lane that allows a right turn gets a second checker on the same volume, for the walk
        // signal, with the same lane code.
        if (lane.turn(Manoeuvre::Right))
            addWalkReader(volumes, stopLine, arm).InColl = lane.approachCode;
    }

    const auto addZone = [&](Vec2 across, StopZone::GoPhase go) {
        Object& zone = volumes.addVolume("StopZone", patchOf(way, {line - kStopZoneLength, line}, across));
        addReaderOf<StopZone, GamjumLinecolliderNChk1, GamjumLinecolliderNChk2, GamjumLinecolliderNChk3>(volumes, zone,
                                                                                                         *arm.light)
            .CollName2 = go;
    };
    // The pocket waits for the arrow and the other lanes for green, so they need separate zones.
    // Without a pocket, left and straight traffic share one zone and one phase.
    if (way.hasPocket())
        addZone(middleOf(way.lane(0), kApproachWidth), LeftArrow);
    // From the inner edge of lane 1 to the edge of the road, so one zone covers all the lanes
    // beside the pocket.
    addZone({middleOf(way.lane(1), kApproachWidth).x, way.road->profile.halfWidth()},
            way.hasPocket() ? Green : Simultaneous);
    volumes.add<CourseOutCk>("CourseIn", patchOf(way, {line + 6, line + 6.4f}, {0, way.road->profile.halfWidth()}))
        .CollInN = arm.number;
}

void addExit(const Volumes& volumes, const Arm& arm) {
    const Way& way = *arm.out;
    // Only the distance along the arm counts: a crossing point 5 m out and 7 m to the side gives
    // 5.
    const float zebra = dot(arm.crossing->points().front() - arm.mouth, bearing(arm.heading));
    // With a width of 0, middleOf gives the lane's centre line, so the strip begins at the middle
    // of lane 1 and leaves out its inner half.
    const Vec2 across{middleOf(way.lane(1), 0).x, way.road->profile.halfWidth()};
    const Patch stripes = patchOf(way, zebra + Vec2(-kCrossingWidth, kCrossingWidth) / 2.0f, across);
    addWalkReader(volumes, volumes.addVolume("Zebra", stripes), arm).InColl = arm.number;

    const auto inLane = [&](const Lane& lane, float at) {
        return patchOf(way, {at, at + 0.3f}, middleOf(lane, kExitWidth));
    };
    // Lanes count from 1 here, since 0 is the pocket.
    for (int number = 1; number <= way.road->profile.lanes; ++number) {
        const Lane& lane = way.lane(number);
        volumes.add<StopLinecolliderCrossOut>(format("Exit{}", lane.exitCode), inLane(lane, kExitAt)).OutColl =
            lane.exitCode;
    }
    // These lie 5.5 m beyond the exit lines, so a car leaving the junction meets its exit line
    // first.
    volumes.add<StopLinecollider1>("InnerLane", inLane(way.lane(1), kWideTurnAt)).InColl =
        StopLinecollider1::innerLaneOf(arm.number);
    volumes.add<StopLinecollider1>("OuterLane", inLane(way.lanes.back(), kWideTurnAt)).InColl =
        StopLinecollider1::outerLaneOf(arm.number);
    // Level with the exit lines but unbroken, so it also notices a car that passes between their
    // narrow strips.
    volumes.add<CourseOutCk>("CourseOut", patchOf(way, {kExitAt, kExitAt + 0.3f}, across)).CollOutN = arm.number;
}

} // namespace

void addJunctionCheckers(const Volumes& volumes, const Junction& junction) {
    for (const Arm& arm : junction.arms) {
        const Volumes own = volumes.group(format("Arm{}", arm.number));
        addApproach(own, arm);
        addExit(own, arm);
    }
    // Half the box's size towards an arm. A mouth 18 m from the centre gives 10 m, and so a side
    // of 20 m. Arms 1 and 2 must exist, with mouths more than 8 m out, and they stand for the arms
    // opposite them as well.
    const auto reach = [&](int arm) { return distance(junction.arm(arm)->mouth, junction.centre) - kTurnBegins; };
    volumes.add<StopLinecollider1>("Inside",
                                   {{junction.centre, junction.arm(1)->heading}, 2.0f * Vec2(reach(2), reach(1))});
}

} // namespace rw::content
