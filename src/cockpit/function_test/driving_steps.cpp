// The second half of the lesson: pulling away, the sudden stop and the finish. The course's checkers judge the rest.
#include "cockpit/function_test/instructor.hpp"
#include "cockpit/function_test/scene_ginung.hpp"
#include "cockpit/function_test/stages.hpp"
#include "engine/audio/audio_source.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

constexpr float kResultDelay = 0.1f; ///< s
constexpr float kDepartureTime = 10; ///< s
constexpr float kBrakeTime = 2;      ///< s
constexpr float kHazardsTime = 3;    ///< s
constexpr int kDeparturePrompts = 3;

} // namespace

// Pulling away

void Instructor::explainDeparture() {
    // An equipment check ends here. The short delay lets the step change to CheckOver before
    // EndInvoke runs.
    if (cockpit().Buttoncheck == Stages::EquipmentCheck) {
        after(kResultDelay, "EndInvoke", [this] { cockpit().EndInvoke(); });
        return go(Step::CheckOver);
    }
    if (!quiet())
        return;
    gamjumsw = false;
    resetGear();
    sayAtLength(Recording::start1);
    write(Lesson::Listen);
    go(Step::DepartureExplained);
}

void Instructor::askToDepart() {
    if (talking()) {
        // sidegearswnum is true while the parking brake is off. The exchange comes last, so
        // gamjumsw is set by an actual early start and the penalty falls once, however long the
        // voice goes on.
        if ((cockpit().sidegearswnum || cockpit().lever() != Lever::P) && !std::exchange(gamjumsw, true)) {
            cockpit().resetSwitches();
            fail(Penalty::TooEarly, Lesson::DepartedEarly);
        }
        return;
    }
    clearTask();
    say(Recording::start2);
    write(manual() ? Lesson::DepartManual : Lesson::DepartAutomatic);
    timesvar = 1;
    allow(kDepartureTime);
    go(Step::Departure);
}

// Success is tested before the voice and the limit, so releasing the brake and choosing D during a
// repeated prompt counts.
void Instructor::awaitDeparture() {
    if (timesvar > kDeparturePrompts)
        return;
    if (cockpit().sidegearswnum && cockpit().lever() == Lever::D) {
        accept(*ddingdong);
        cockpit().showHints({Hint::LeftSignal});
        write(Lesson::PullAway);
        return go(Step::Driving);
    }
    if (talking() || !quiet())
        return;
    if (!std::exchange(AniImsi, true))
        showDepartureHints();
    if (!timeIsUp())
        return;
    // timesvar starts at 1. The first two missed limits raise it to 2 and 3 and repeat the prompt;
    // the third raises it to 4 and disqualifies, after which the guard at the top keeps this step
    // idle.
    if (timesvar++ < kDeparturePrompts) {
        say(Recording::start2);
        write(manual() ? Lesson::DepartManual : Lesson::DepartAutomatic);
        allow(kDepartureTime);
    } else {
        disqualify(Penalty::NeverStarted);
        write(Lesson::NeverDeparted);
        clearTask();
    }
}

// The sudden stop

void Instructor::awaitSuddenStop() {
    // Later, the same arrow asks for the signal to be switched off.
    if (cockpit().arrowlight1 && course->z == SceneGinung::StartCheck::SignalOn)
        cockpit().hideHints({Hint::LeftSignal});
    // DolBalColl sets DolBalVar on the course. A chime still playing puts the order off to a later
    // call.
    if (!course->DolBalVar || ddingdong->isPlaying())
        return;
    say(Recording::dolbal);
    cockpit().showHints({Hint::Brake, Hint::Hazards});
    write(Lesson::BrakeNow);
    allow(kBrakeTime);
    go(Step::SuddenStop);
}

void Instructor::awaitBrake() {
    if (car().breakon) {
        write(Lesson::HazardsOn);
        allow(kHazardsTime);
        go(Step::Hazards);
    } else if (timeIsUp()) {
        fail(Penalty::SuddenStopFailed, Lesson::BrakingFailed);
        go(Step::AfterSuddenStop);
    }
}

void Instructor::awaitHazards() {
    // Both must hold at the same moment, so letting go of the brake before the hazards are on lets
    // the limit run on. Failure leads to the same next step as success, and the drive continues.
    if (cockpit().dangerlight && car().breakon) {
        accept(*ddingdong);
        cockpit().helptextClear();
        go(Step::AfterSuddenStop);
    } else if (timeIsUp()) {
        fail(Penalty::SuddenStopFailed, Lesson::HazardsFailed);
        go(Step::AfterSuddenStop);
    }
}

void Instructor::askForHazardsOff() {
    // With the hazards off, as they may be after a failed stop, there is nothing to ask for and
    // the wait for the end box begins directly.
    if (!cockpit().dangerlight)
        return awaitEndBox();
    if (!quiet() || talking())
        return;
    say(Recording::dolbalend);
    cockpit().showHints({Hint::Hazards});
    write(Lesson::HazardsOff);
    go(Step::HazardsOff);
}

void Instructor::awaitHazardsOff() {
    // The brake must be released as well as the hazards switched off before the drive goes on.
    if (talking() || cockpit().dangerlight || car().breakon)
        return;
    accept(*ddingdong);
    cockpit().helptextClear();
    go(Step::DrivingOn);
}

// The finish

void Instructor::awaitEndBox() {
    if (!cockpit().endboxc)
        return;
    cockpit().showHints({Hint::RightSignal});
    write(Lesson::SignalForFinish);
    go(Step::Finishing);
}

} // namespace rw
