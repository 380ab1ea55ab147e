/*
 * Numbers the faults of the road test. SceneJuhang casts the value to int for the cockpit's list
 * of faults and for the term of the panel's message, so a new number changes both.
 */
#pragma once

namespace rw {

/// What the road test's checkers report. The costs are in scene_juhang.cpp.
enum class RoadFault : int {
    EnteredAgainstLight = 1,
    // The exception: messageOf looks up its text under 2, not 5.
    ChangedLaneInJunction = 5,
    FailedToYieldToPedestrians = 12,
    DroveOnHatching = 14,
    CrossedCentreLine = 15,
    DroveOnPavement = 16,
    StraddledLanes = 17,
    HitStoppedTruck = 18,
    TooCloseToStoppedTruck = 19,
    CrossedSolidLine = 20,
    WaitedInGear = 22,
    DawdledAtGreen = 23,
    TurnedTooFast = 24,
    LeftTurnEndedWide = 25,
    RightTurnEndedWide = 26,
    Speeding = 28,
    TurnedWithoutSignal = 29,
    UTurnWithoutSignal = 31,
    LaneChangeWithoutSignal = 32,
    LaneChangeSignalledLate = 33,
    SignalLeftOnAfterLaneChange = 34,
    TwoLanesAtOnce = 35,
    LeftTheRoute = 36,
    SpeedingInSchoolZone = 37,
    PulledAwayWithoutSignal = 39,
    SignalLeftOnAfterPullingAway = 40,
    OverranEndBox = 41,
    RanTheLight = 47,
};

} // namespace rw
