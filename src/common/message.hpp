/*
 * Numbers the texts shown to the driver and turns a number into its text key: HoldTheBrake, 60,
 * gives message.60. The numbers are part of those keys, so one cannot be changed alone.
 */
#pragma once

#include <string>

namespace rw {

/// A text of the instruction line or the penalty panel.
enum class Message : int {
    HoldTheBrake = 60,
    EndZoneAhead = 61,
    SchoolZone = 62,
    CrossingAhead = 63,
    SpeedLimit = 64,
    SchoolZoneEnds = 65,
    SelectDrive = 69,
    ClutchToShift = 70,
    FastenBelt = 71,
    ReleaseParkingBrake = 72,
    SelectFirstGear = 73,
    SignalAndPullAway = 74,
    SignalForEndBox = 75,
    ParkAutomatic = 76,
    ParkManual = 78,
    TestOver = 79,
    WrongEndBox = 80,
    FuelLow = 120,
    BatteryLow = 121,
};

inline std::string termOf(Message message) {
    return "message." + std::to_string(static_cast<int>(message));
}

} // namespace rw
