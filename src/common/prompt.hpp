#pragma once

#include <string>

namespace rw {

/// A sentence that the road test's examiner, a zone or the navigator speaks.
enum class Prompt : int {
    GuidanceStarts = 1,
    FollowTheRoute = 2,
    Arrived = 3,
    TurnRight = 4,
    TurnLeft = 5,
    CarryOn = 6,
    Rerouting = 7,
    UTurn = 8,
    RightIn300 = 9,
    RightIn100 = 10,
    LeftIn300 = 11,
    LeftIn100 = 12,
    StraightIn300 = 13,
    StraightIn100 = 14,
    GoStraight = 15,
    Deduction = 16,
    Disqualified = 17,
    EndZoneAhead = 18,
    ParkInEndBox = 19,
    Tunnel = 20,
    LevelCrossing = 21,
    FuelStation = 22,
    SchoolZone = 23,
    MountainRoad = 24,
    Motorway = 25,
};

inline std::string termOf(Prompt prompt) {
    return "Nvoice" + std::to_string(static_cast<int>(prompt));
}

} // namespace rw
