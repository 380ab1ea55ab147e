// The first half of the lesson, on the spot: belt, key, gears, lights, a signal and the wipers.
#include "cockpit/function_test/instructor.hpp"
#include "cockpit/ignition.hpp"
#include "cockpit/virtualjoystick.hpp"
#include "engine/audio/audio_source.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

constexpr float kTaskTime = 5;  ///< s
constexpr float kGearTime = 10; ///< s, there and back
constexpr int kKeyPrompts = 3;

} // namespace

// Recording, text and limit are set before the step changes, so the next handler finds its task
// complete.
void Instructor::setTask(Recording recording, Lesson text, Step next) {
    say(recording);
    write(text);
    allow(kTaskTime);
    go(next);
}

// Each task forbids the controls of the others.
void Instructor::watchOtherControls() {
    // While gamjumsw is set nothing here is judged. explainLights, askForSignal and askForWipers
    // clear it, so the watch starts afresh with each of those groups.
    if (gamjumsw || !stepBetween(Step::EngineStarting, Step::WipersOff))
        return;
    const GearSwich& cockpit = this->cockpit();
    const bool never = cockpit.dangerlight || cockpit.sidegearswnum || car().acceleratorHeld;
    const bool lights = cockpit.lightsw || cockpit.lightupsw, wipers = cockpit.wipersw2;
    // lever leaves manual cars out, while offPark does not; the wiper steps use offPark and so
    // judge the lever in every car.
    const bool offPark = cockpit.lever() != Lever::P, lever = offPark && !manual();

    // Manual cars are not judged here, nor is an automatic after awaitGear has set gamjumvar for a
    // missed limit.
    if (stepBetween(Step::EngineStarting, Step::OutOfGear)) {
        if (!manual() && !gamjumvar && (never || signalling() || lights || wipers))
            failTask(Penalty::WrongControl, Lesson::GearsFailed, Step::BeforeLights);
    } else if (stepBetween(Step::LightsExplained, Step::LightsOff)) {
        // The lever is let off during LightsExplained, because askForHeadlights still calls
        // resetGear then.
        if (never || signalling() || wipers || (lever && step() != Step::LightsExplained))
            failTask(Penalty::WrongControl, Lesson::LightsFailed, Step::BeforeSignal);
    } else if (stepBetween(Step::BeforeSignal, Step::SignalOff)) {
        // Turn signals are missing from the test because awaitSignal and awaitSignalOff judge
        // them.
        if (never || lights || wipers || lever || car().breakon)
            failTask(Penalty::TooEarly, Lesson::SignalFailed, Step::BeforeWipers);
    } else if (stepBetween(Step::WipersOn, Step::WipersOff)) {
        // Early means that the wipers already have the state being asked for: on while wiperson
        // plays, or off while wipersoff plays.
        const bool early = saying(wipers ? Recording::wiperson : Recording::wipersoff);
        if (early || never || signalling() || lights || offPark || car().breakon)
            failTask(Penalty::WrongControl, Lesson::WipersFailed, Step::BeforeDeparture);
    }
}

// Belt and key

void Instructor::awaitBelt() {
    // This waits for the belt recording to begin, not to end; awaitKey sits out the rest of it.
    if (!saying(Recording::safebeltAudio))
        return;
    write(Lesson::Listen);
    allow(kTaskTime);
    go(Step::Key);
}

void Instructor::awaitKey() {
    GearSwich& cockpit = this->cockpit();
    // Tested first, so a key turned during a recording is accepted at once.
    if (cockpit.keyswnum) {
        recordings[std::size_t(Recording::engin10sec)]->stop();
        write(Lesson::Wait);
        clearTask();
        return go(Step::EngineStarting);
    }
    if (saying(Recording::safebeltAudio))
        return resetGear();
    // A refused key wipes the instruction line.
    if (!std::exchange(cockpit.keyready, true) || cockpit.helptext->text().empty()) {
        // Reached on the first pass, when keyready was still false, and again whenever the text is
        // empty. Without the second case a driver whose key was refused would have no instruction
        // to read.
        clearTask();
        cockpit.showHints({Hint::Key, Hint::Brake});
        write(Lesson::TurnKey);
    }
    if (talking() || !timeIsUp())
        return;
    // The old count is compared and then raised: 2 gives one more prompt, 3 disqualifies.
    if (timesvar++ < kKeyPrompts) {
        setTask(Recording::engin10sec, Lesson::TurnKey, Step::KeyAgain);
    } else {
        disqualify(Penalty::NeverStarted);
        write(Lesson::NeverStarted);
        clearTask();
        go(Step::Abandoned);
    }
}

// Gears

void Instructor::explainGears() {
    const CarSlot slot = cockpit().SaveData2;
    const bool runsAtOnce = isElectric(slot) || slot == CarSlot::Maverick;
    // Other cars must finish cranking first; for electric cars and the Maverick slot the key alone
    // is enough, whatever cranking() says.
    if (!cockpit().keyswnum || (cockpit().parts.ignition->cranking() && !runsAtOnce))
        return;
    accept(*ddingdong);
    sayAtLength(manual() ? Recording::geartest1jong : Recording::geartest);
    write(Lesson::Listen);
    go(Step::GearsExplained);
}

void Instructor::askForGear() {
    if (talking() && cockpit().lever() != Lever::P)
        return failTask(Penalty::TooEarly, Lesson::GearsFailed, Step::BeforeLights);
    // At a time scale of zero the game stands still, so neither the hints nor the limit start
    // then.
    if (talking() || clock().timeScale == 0)
        return;
    clearTask();
    if (manual())
        cockpit().showHints({Hint::Clutch});
    else
        cockpit().showHints({Hint::LeverToD, Hint::Brake});
    write(manual() ? Lesson::ToReverse : Lesson::ToDrive);
    // awaitGear sets no limit of its own, so these ten seconds cover both the way into gear and
    // the way back.
    allow(kGearTime);
    go(Step::IntoGear);
}

void Instructor::awaitGear() {
    if (manual() ? cockpit().imt6->GearNum == virtualjoystick::kReverse : cockpit().lever() == Lever::D) {
        accept(*bbic);
        if (manual())
            cockpit().showHints({Hint::Clutch});
        else
            cockpit().showHints({Hint::LeverToP, Hint::Brake});
        write(manual() ? Lesson::BackToNeutral : Lesson::BackToPark);
        go(Step::OutOfGear);
    } else if (timeIsUp()) {
        // Keeps watchOtherControls quiet during OutOfGear, which follows even after a missed
        // limit.
        gamjumvar = true;
        failTask(Penalty::TimeUp, manual() ? Lesson::GearsFailed : Lesson::Wait, Step::OutOfGear);
    }
}

void Instructor::awaitGearOut() {
    if (manual() ? cockpit().imt6->GearNum == virtualjoystick::kNeutral : cockpit().lever() == Lever::P) {
        accept(*ddingdong);
        go(Step::BeforeLights);
    } else if (timeIsUp()) {
        failTask(Penalty::TimeUp, Lesson::GearsFailed, Step::GearsTimedOut);
    }
}

// Lights

void Instructor::explainLights() {
    if (!manual())
        resetGear();
    if (clock().timeScale == 0 || cockpit().gamjum->isPlaying())
        return;
    gamjumsw = false;
    sayAtLength(Recording::junjolight);
    write(Lesson::Listen);
    go(Step::LightsExplained);
}

void Instructor::askForHeadlights() {
    if (!manual())
        resetGear();
    if (talking() && (cockpit().lightsw || cockpit().lightupsw))
        return failTask(Penalty::TooEarly, Lesson::LightsFailed, Step::BeforeSignal);
    if (talking() || clock().timeScale == 0)
        return;
    clearTask();
    cockpit().showHints({Hint::Headlights});
    write(Lesson::HeadlightsOn);
    allow(kTaskTime);
    go(Step::Headlights);
}

void Instructor::awaitHeadlights() {
    if (cockpit().lightsw) {
        accept(*bbic);
        setTask(Recording::sanglight, Lesson::HighBeamOn, Step::HighBeam);
    } else if (timeIsUp()) {
        failTask(Penalty::TimeUp, Lesson::LightsFailed, Step::BeforeSignal);
    }
}

void Instructor::awaitHighBeam() {
    // A switch moved during the recording is not lost, as its state is read again when the voice
    // stops.
    if (talking())
        return;
    cockpit().showHints({Hint::HighBeam});
    if (cockpit().lightupsw) {
        accept(*bbic);
        setTask(Recording::halight, Lesson::LowBeamOn, Step::LowBeam);
    } else if (timeIsUp()) {
        failTask(Penalty::TimeUp, Lesson::HighBeamFailed, Step::BeforeSignal);
    }
}

void Instructor::awaitLowBeam() {
    if (talking())
        return;
    cockpit().showHints({Hint::Headlights});
    if (cockpit().lightsw) {
        // Unlike the two light tasks before it, this sets no new limit, so the five seconds given
        // for the low beam also cover switching the lights off.
        bbic->play();
        write(Lesson::LightsOff);
        go(Step::LightsOff);
    } else if (timeIsUp()) {
        failTask(Penalty::TimeUp, Lesson::LowBeamFailed, Step::BeforeSignal);
    }
}

void Instructor::awaitLightsOff() {
    // Both flags must be clear; with the high beam still on the limit runs on.
    if (!cockpit().lightsw && !cockpit().lightupsw) {
        accept(*ddingdong);
        go(Step::BeforeSignal);
    } else if (timeIsUp()) {
        failTask(Penalty::TimeUp, Lesson::LowBeamFailed, Step::BeforeSignal);
    }
}

// A turn signal

void Instructor::askForSignal() {
    // A signal left on holds the task back until it is off; otherwise awaitSignal would fail the
    // driver as too early while the voice is still asking.
    if (signalling() || !quiet())
        return;
    gamjumsw = false;
    setTask(randomvar == 0 ? Recording::arrowlightleft : Recording::arrowlight, Lesson::SignalOn, Step::SignalOn);
}

void Instructor::awaitSignal() {
    if (talking() && signalling())
        return failTask(Penalty::TooEarly, Lesson::SignalFailed, Step::BeforeWipers);
    if (talking())
        return;
    cockpit().showHints({randomvar == 0 ? Hint::LeftSignal : Hint::RightSignal});
    // The side asked for must be on, and 0 wants the left. Once the voice has stopped, the wrong
    // side is no immediate failure but lets the limit run out.
    if (randomvar == 0 ? cockpit().arrowlight1 : cockpit().arrowlight2) {
        accept(*bbic);
        go(Step::SignalAccepted);
    } else if (timeIsUp()) {
        failTask(Penalty::TimeUp, Lesson::SignalFailed, Step::BeforeWipers);
    }
}

void Instructor::askForSignalOff() {
    if (bbic->isPlaying())
        return;
    setTask(Recording::arrowlightoff, Lesson::SignalOff, Step::SignalOff);
}

void Instructor::awaitSignalOff() {
    if (talking() && !signalling())
        return failTask(Penalty::TooEarly, Lesson::SignalFailed, Step::BeforeWipers);
    if (talking())
        return;
    cockpit().showHints({randomvar == 0 ? Hint::LeftSignal : Hint::RightSignal});
    if (!signalling()) {
        accept(*ddingdong);
        cockpit().helptextClear();
        go(Step::BeforeWipers);
    } else if (timeIsUp()) {
        failTask(Penalty::TimeUp, Lesson::SignalFailed, Step::BeforeWipers);
    }
}

// Wipers

void Instructor::askForWipers() {
    if (!quiet())
        return;
    gamjumsw = false;
    resetGear();
    setTask(Recording::wiperson, Lesson::WipersOn, Step::WipersOn);
}

void Instructor::awaitWipers() {
    // Early wipers are caught by watchOtherControls, so this merely waits for the voice.
    if (talking())
        return;
    cockpit().showHints({Hint::Wipers});
    if (cockpit().wipersw2) {
        accept(*bbic);
        write(Lesson::WipersOff);
        go(Step::WipersAccepted);
    } else if (timeIsUp()) {
        failTask(Penalty::TimeUp, Lesson::WipersFailed, Step::BeforeDeparture);
    }
}

void Instructor::askForWipersOff() {
    if (bbic->isPlaying())
        return;
    // awaitWipers has already written the text, so voice and limit are set here without setTask.
    say(Recording::wipersoff);
    allow(kTaskTime);
    go(Step::WipersOff);
}

void Instructor::awaitWipersOff() {
    if (talking())
        return;
    cockpit().showHints({Hint::Wipers});
    if (!cockpit().wipersw2) {
        accept(*ddingdong);
        cockpit().helptextClear();
        go(Step::BeforeDeparture);
    } else if (timeIsUp()) {
        failTask(Penalty::TimeUp, Lesson::WipersFailed, Step::BeforeDeparture);
    }
}

} // namespace rw
