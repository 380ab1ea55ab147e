/*
 * Turns contacts with the test course into penalties, lesson texts and course state, some at once
 * and some through a short timer. The start zones share course().z, which moves from SignalOn to
 * Reminder to SignalOff to Done, so what a zone does depends on how far the car has come and not
 * on which zone it is.
 */
#include "cockpit/function_test/course_checkers.hpp"

#include "cockpit/function_test/instructor.hpp"
#include "common/tags.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"

namespace rw {
namespace {

constexpr float kRearmTime = 10;    ///< s
constexpr float kCheckDelay = 0.1f; ///< s
constexpr float kResultDelay = 2;   ///< s

using StartCheck = SceneGinung::StartCheck;

} // namespace

void SensorLine::onTriggerEnter(Collider&) {
    // The exchange sets the lock and reads its old value in one step, so a second contact costs
    // nothing until the timer clears it.
    if (std::exchange(seclate5, true))
        return;
    instructor().penalise(code_);
    after(kRearmTime, "seclate", [this] { seclate5 = false; });
}

void StonTuchiColl::onTriggerEnter(Collider& other) {
    if (other.hasTag(tag::Wheel))
        after(kCheckDelay, "seclate", [this] { instructor().disqualify(Penalty::Kerb); });
}

void DolBalColl::onTriggerEnter(Collider&) {
    if (DolBalChk == instructor().randomvar)
        course().DolBalVar = true;
}

void StartColGinung::onTriggerEnter(Collider&) {
    after(kCheckDelay, "StartLightChk2", &StartColGinung::StartLightChk2);
}

void StartColGinung::onTriggerExit(Collider&) {
    after(kCheckDelay, "StartLightChk", &StartColGinung::StartLightChk);
}

void StartColGinung::StartLightChk() {
    // Later zones are left too, but by then z has moved on and this returns.
    if (course().z != StartCheck::SignalOn)
        return;
    if (!cockpit().arrowlight1)
        cockpit().gamjumwin(Penalty::NoSignalAtStart);
    course().z = StartCheck::Reminder;
}

void StartColGinung::StartLightChk2() {
    if (course().z == StartCheck::Reminder) {
        if (cockpit().arrowlight1) {
            instructor().write(Lesson::CancelLeftSignal);
            instructor().bbic->play();
            cockpit().showHints({Hint::LeftSignal});
        }
        course().z = StartCheck::SignalOff;
    } else if (course().z == StartCheck::SignalOff) {
        if (cockpit().arrowlight1)
            cockpit().gamjumwin(Penalty::SignalLeftOn);
        cockpit().dropSignalReminder();
        course().z = StartCheck::Done;
    }
}

void StartColGinung::onFrame() {
    if (course().z == StartCheck::SignalOff && !cockpit().arrowlight1 && cockpit().hintShown(Hint::LeftSignal))
        cockpit().dropSignalReminder();
}

void EndCol2::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tag::MainCar))
        return;
    if (!cockpit().arrowlight2)
        instructor().penalise(Penalty::NoSignalAtFinish);
    after(kResultDelay, "EndChk", [this] { cockpit().EndInvoke(); });
}

void CourseDirection::onTriggerStay(Collider&) {
    // The short circuit stops the calls once one has returned true; until then each stay in the
    // zone tries again.
    given_ = given_ || instructor().giveDirection(term);
}

} // namespace rw
