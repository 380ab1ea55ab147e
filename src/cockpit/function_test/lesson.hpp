// What the function test's instructor writes and says.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rw {

/// A text of the instruction line. The function test has its own set, numbered like the cockpit's messages.
enum class Lesson : int {
    StageBegins = 66,
    LeftTurnStageBegins = 67,
    AccelerationStageBegins = 68,
    CourseTimeOver = 81,
    SlowDown = 82,
    Listen = 83,
    TurnKey = 84,
    NeverStarted = 85,
    Wait = 86,
    GearsFailed = 87,
    ToDrive = 88,
    ToReverse = 89,
    BackToPark = 90,
    BackToNeutral = 91,
    HeadlightsOn = 92,
    HighBeamOn = 93,
    LightsFailed = 94,
    HighBeamFailed = 95,
    LowBeamOn = 96,
    LowBeamFailed = 97,
    LightsOff = 98,
    SignalOn = 99,
    SignalFailed = 101,
    SignalOff = 102,
    WipersOn = 103,
    WipersOff = 104,
    WipersFailed = 105,
    DepartAutomatic = 106,
    DepartManual = 107,
    NeverDeparted = 108,
    PullAway = 109,
    BrakeNow = 110,
    DepartedEarly = 111,
    RestartEngine = 112,
    BrakingFailed = 113,
    HazardsOn = 114,
    HazardsFailed = 115,
    HazardsOff = 116,
    SignalForFinish = 117,
    HillStopDone = 121, ///< Shown in place of the countdown.
    ApplyParkingBrake = 122,
    ReverseIntoBay = 123,
    HoldOnTheHill = 124,
    LeaveTheBay = 125,
    CancelLeftSignal = 126,
};

inline std::string termOf(Lesson text) {
    return "lesson." + std::to_string(static_cast<int>(text));
}

/// The recorded instructions. Each is the term "recording." and its name.
// clang-format off
enum class Recording {
    safebeltAudio, engin10sec, geartest, geartest1jong, junjolight, sanglight, halight, arrowlightleft, arrowlight,
    arrowlightoff, wiperson, wipersoff, start1, start2, dolbal, dolbalend,
};
inline constexpr std::array<std::string_view, 16> kRecordingNames{
    "safebeltAudio", "engin10sec", "geartest", "geartest1jong", "junjolight", "sanglight", "halight", "arrowlightleft",
    "arrowlight", "arrowlightoff", "wiperson", "wipersoff", "start1", "start2", "dolbal", "dolbalend",
};
// clang-format on

} // namespace rw
