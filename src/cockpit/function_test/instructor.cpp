/*
 * Conducts the function test frame by frame. The rules that hold throughout, such as the course
 * clock and the speed limit, are checked first, and then takeStep runs the one function that
 * belongs to the present step. That step is kept in the cockpit's audiovar, so Stages can move the
 * lesson as well through go(). A task lives on the shared mytimer10 and the arrows and countdown;
 * accept, fail and failTask clear these away, and failTask also chooses the step that follows.
 */
#include "cockpit/function_test/instructor.hpp"

#include "cockpit/function_test/scene_ginung.hpp"
#include "cockpit/referee.hpp"
#include "cockpit/seat_belt.hpp"
#include "engine/audio/audio_source.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

constexpr float kSpeedLimit = 20;
constexpr float kRepeatTime = 5;   ///< s between deductions for speeding, and for being over time
constexpr float kRestartTime = 10; ///< s between deductions for a stopped engine
constexpr int kTaskPoints = 5, kSuddenStopPoints = 10;

} // namespace

void Instructor::onStart() {
    randomvar = random().rangeInt(0, 2);
    cockpit().showHints({Hint::Belt});
    cockpit().parts.belt->onFirstFastened.subscribe(*this, [this] { sayAtLength(Recording::safebeltAudio); });
}

void Instructor::update() {
    keepCourseClock();
    keepSpeedLimit();
    cockpit().parts.referee->latchPenaltySound();
    watchEngine();
    watchOtherControls();
    takeStep();
}

// Runs once a frame, so a step that is set with go() during the call gets its first turn in the
// next frame.
void Instructor::takeStep() {
    switch (step()) {
    case Step::Belt: return awaitBelt();
    case Step::Key:
    case Step::KeyAgain: return awaitKey();
    case Step::EngineStarting: return explainGears();
    case Step::GearsExplained: return askForGear();
    case Step::IntoGear: return awaitGear();
    // When the time for the gears ran out there is no lever movement left to wait for, so the
    // lesson goes straight on to the lights.
    case Step::OutOfGear: return gamjumvar ? explainLights() : awaitGearOut();
    case Step::GearsTimedOut:
    case Step::BeforeLights: return explainLights();
    case Step::LightsExplained: return askForHeadlights();
    case Step::Headlights: return awaitHeadlights();
    case Step::HighBeam: return awaitHighBeam();
    case Step::LowBeam: return awaitLowBeam();
    case Step::LightsOff: return awaitLightsOff();
    case Step::BeforeSignal: return askForSignal();
    case Step::SignalOn: return awaitSignal();
    case Step::SignalAccepted: return askForSignalOff();
    case Step::SignalOff: return awaitSignalOff();
    case Step::BeforeWipers: return askForWipers();
    case Step::WipersOn: return awaitWipers();
    case Step::WipersAccepted: return askForWipersOff();
    case Step::WipersOff: return awaitWipersOff();
    case Step::BeforeDeparture: return explainDeparture();
    case Step::DepartureExplained: return askToDepart();
    case Step::Departure: return awaitDeparture();
    case Step::Driving: return awaitSuddenStop();
    case Step::SuddenStop: return awaitBrake();
    case Step::Hazards: return awaitHazards();
    case Step::AfterSuddenStop: return askForHazardsOff();
    case Step::HazardsOff: return awaitHazardsOff();
    case Step::DrivingOn: return awaitEndBox();
    case Step::Finishing:
    case Step::CheckOver:
    case Step::Abandoned: return;
    }
}

void Instructor::keepCourseClock() {
    if (!scrollp->activeSelf())
        mytimer540 -= deltaTime();
    if (mytimer540 >= 0)
        return;
    // The same timer now measures overtime: the first penalty comes after 540 s, and the next ones
    // follow 5 s apart for as long as the test goes on.
    mytimer540 = kRepeatTime;
    penalise(Penalty::CourseTimeOver);
    write(Lesson::CourseTimeOver);
}

void Instructor::keepSpeedLimit() {
    // The exchange has to stay last. It sets the latch, and the short circuit keeps it from being
    // reached by a car that is within the limit or in the section without one. At a steady 25 the
    // first frame is penalised, the next 5 s are not, then the callback reopens the latch.
    if (car().currentSpeed <= kSpeedLimit || course->SpeedVar2 || std::exchange(speeding_, true))
        return;
    penalise(Penalty::Speeding);
    write(Lesson::SlowDown);
    after(kRepeatTime, "SpeedIvk", [this] { speeding_ = false; });
}

void Instructor::watchEngine() {
    // As with speeding, the latch comes last so that it is set only by an engine that really
    // stands still in these steps. If it is not restarted, the penalty returns after 10 s.
    if (!stepBetween(Step::Departure, Step::HazardsOff) || cockpit().keyswnum || std::exchange(AniImsi2, true))
        return;
    penalise(Penalty::EngineOff);
    write(Lesson::RestartEngine);
    after(kRestartTime, "EnginChk", [this] { AniImsi2 = false; });
}

void Instructor::AudioStop() {
    using enum Recording;
    for (const Recording recording : {safebeltAudio, geartest, geartest1jong, junjolight, start1})
        recordings[std::size_t(recording)]->stop();
    AudioSkip->hide();
}

void Instructor::write(Lesson text) {
    cockpit().helptext->setTerm(termOf(text));
}

// May be called again and again with the same term: it is spoken once, yet the answer stays true.
// A refusal leaves direction_ untouched, so a direction that came during a recording is still new
// when the caller tries again.
bool Instructor::giveDirection(const std::string& term) {
    const bool emergency = step() == Step::SuddenStop || step() == Step::Hazards || step() == Step::HazardsOff;
    if (emergency || talking() || !cockpit().sidegearswnum || cockpit().lever() != Lever::D)
        return false;
    if (std::exchange(direction_, term) != term) {
        cockpit().helptext->setTerm(term);
        speech().setMuted(false);
        speech().speak(translate(term), voice);
    }
    return true;
}

void Instructor::showDepartureHints() {
    cockpit().showHints({Hint::ParkingBrake});
    if (manual())
        cockpit().showHints({Hint::Clutch});
    else
        cockpit().showHints({Hint::LeverToD, Hint::Brake});
}

void Instructor::penalise(Penalty code) {
    cockpit().gamjumwin(code);
    cockpit().gamjum->play();
}

void Instructor::disqualify(Penalty code) {
    cockpit().gamjumwin(code);
    cockpit().silkyuck->play();
}

// Synthetic speech is cut off first, or a direction from giveDirection would run on under the
// recording. Other recordings are not stopped here.
void Instructor::say(Recording recording) {
    speech().stop();
    recordings[std::size_t(recording)]->play();
}

void Instructor::sayAtLength(Recording recording) {
    say(recording);
    AudioSkip->show();
}

bool Instructor::saying(Recording recording) const {
    return recordings[std::size_t(recording)]->isPlaying();
}

// Covers the recordings only; a direction that is being spoken does not count.
bool Instructor::talking() const {
    return std::ranges::any_of(recordings, [](const Ref<AudioSource>& source) { return source->isPlaying(); });
}

bool Instructor::quiet() const {
    // A time scale of 0 is a paused game, in which sounds may be silent though the step is not
    // over.
    return clock().timeScale > 0 && !ddingdong->isPlaying() && !bbic->isPlaying() && !cockpit().gamjum->isPlaying();
}

// Call it at most once a frame, since each call takes off a whole deltaTime. Exactly 0 s left
// still counts as in time.
bool Instructor::timeIsUp() {
    mytimer10 -= deltaTime();
    cockpit().showCountdown(mytimer10);
    return mytimer10 < 0;
}

void Instructor::accept(AudioSource& chime) {
    chime.play();
    clearTask();
}

void Instructor::fail(Penalty code, Lesson text) {
    cockpit().parts.referee->deduct(code == Penalty::SuddenStopFailed ? kSuddenStopPoints : kTaskPoints);
    penalise(code);
    write(text);
    clearTask();
}

void Instructor::failTask(Penalty code, Lesson text, Step next) {
    for (const Ref<AudioSource>& recording : recordings)
        recording->stop();
    // Whatever was left switched on would count against the next task.
    resetGear();
    // The switches go back before the penalty and the next step, while no new task is watching
    // them.
    cockpit().resetSwitches();
    fail(code, text);
    if (code != Penalty::TimeUp)
        gamjumsw = true;
    go(next);
}

void Instructor::clearTask() {
    for (const auto& [hint, arrow] : cockpit().pointers)
        arrow->hide();
    cockpit().clearCountdown();
    AudioSkip->hide();
}

void Instructor::resetGear() {
    if (cockpit().lever() == Lever::P)
        return;
    // A foot that was already on the brake must stay there; only a press made here is taken back.
    // Without the brake, GearLever::ValueChangeCheck would send an automatic from P on to N.
    const bool braking = car().breakon;
    car().brakeenter();
    cockpit().setLever(Lever::P);
    if (!braking)
        car().brakeexit();
}

} // namespace rw
