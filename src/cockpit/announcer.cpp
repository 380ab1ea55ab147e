/*
 * Speaks driving prompts and shows timed notices for the cockpit. The language is read at the
 * start, and warmUp then finds out whether a voice exists for it, so until warmUp has run the
 * announcer counts as having none. Everything heard goes through say, while notices are cleared by
 * delayed calls.
 */
#include "cockpit/announcer.hpp"

#include "engine/audio/speech.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

constexpr float kWarmUpDelay = 2;      ///< s
constexpr float kSpeedWarningTime = 5; ///< s
constexpr float kSpeedLimit = 60;

bool hasSpokenPrompts(Mode mode) {
    return mode != Mode::FunctionTest && mode != Mode::RaceTrack && mode != Mode::Playground && mode != Mode::Parking;
}

} // namespace

void Announcer::onStart() {
    LangData = prefs().getString(pref::Language2);
    if (hasSpokenPrompts(cockpit().SceneChk))
        after(kWarmUpDelay, "SpeakInvoke", [this] { cockpit().SpeakInvoke(); });
}

// The two prompts are spoken muted, which readies them without being heard. Speech stays muted
// until say lifts it.
void Announcer::warmUp() {
    CulAvailable2 = speech().hasVoice(LangData);
    speech().setMuted(true);
    for (const Prompt prompt : {Prompt::Deduction, Prompt::Disqualified})
        speech().speak(translate(termOf(prompt)), {LangData});
}

void Announcer::guide(Prompt prompt) {
    const Mode mode = cockpit().SceneChk;
    if (CulAvailable2 && !isLicenceTest(mode))
        say(prompt);
    // The range test relies on the order in which Prompt declares its values.
    if ((CulAvailable2 && prompt == Prompt::TurnRight && mode == Mode::RoadTest) || prompt == Prompt::TurnLeft ||
        (prompt >= Prompt::UTurn && prompt <= Prompt::ParkInEndBox))
        say(prompt);
}

void Announcer::say(Prompt prompt) {
    speech().setMuted(false);
    speech().speak(translate(termOf(prompt)), {LangData});
}

void Announcer::showFor(float seconds, Message message) {
    cockpit().showMessage(message);
    after(seconds, "helptextClear", [this] { cockpit().helptextClear(); });
}

// Clearing speedchk together with the notice lets watchSpeed warn again.
void Announcer::warnOfSpeed() {
    showFor(kSpeedWarningTime, Message::SpeedLimit);
    after(kSpeedWarningTime, "SpeedMessage2", [this] { speedchk = false; });
}

void Announcer::watchSpeed() {
    // The exchange comes last so that the flag is raised only if the other conditions hold. A car
    // that reaches 60 triggers one warning, and later frames at 65 find the flag set. Once
    // warnOfSpeed's 5 s are over, a car still that fast is warned again.
    if (cockpit().SceneChk == Mode::RoadTest && car().currentSpeed >= kSpeedLimit && !std::exchange(speedchk, true))
        cockpit().SpeedMessage();
}

} // namespace rw
