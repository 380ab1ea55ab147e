#pragma once

namespace rw {

/// A fault or result that the cockpit's panel shows.
enum class Penalty : int {
    // The equipment check
    TooEarly = 1, ///< A control used while its instruction was still being given.
    WrongControl = 2,
    TimeUp = 3,

    // The course
    SuddenStopFailed = 4,
    RedLight = 5,
    WrongCourse = 6,
    NoSignalAtCrossing = 7,
    BayApproachSkipped = 8,
    NotParked = 9,
    HillStopMissed = 10,
    RolledBack = 11,
    RolledBackFar = 12,
    TooSlow = 13, ///< In the acceleration section.
    YellowLine = 14,
    SlowOffTheHill = 15,
    Speeding = 16,
    EngineOff = 17,
    StoodInCrossing = 18,
    BayLine = 19,
    ParkingTimeOver = 20,
    Kerb = 21,
    NoSignalAtStart = 39,
    SignalLeftOn = 40,
    NoSignalAtFinish = 41,
    NeverStarted = 47,
    CourseTimeOver = 51,
    ParkingAccepted = 77, ///< No fault: the panel only confirms.
    ParkedWithoutBrake = 202,

    // Either test
    Passed = 45,
    Failed = 46,
    TrafficCrash = 48,
    Tailgating = 49, ///< Driving at a car close ahead without braking.
    WrongEndLane = 50,
    GotOut = 52,
};

/// A line of the examiners' sheet. Each of them has codes of its own.
struct Fault {
    enum class Examiner { Cockpit, RoadTest };

    Examiner examiner;
    int code;
};

} // namespace rw
