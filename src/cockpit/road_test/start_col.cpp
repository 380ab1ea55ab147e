/*
 * Takes the player through the signals for leaving the test centre, with the referee's z as the
 * step that all the zones share. The first step is judged on leaving a zone, the later ones on
 * entering one, each a moment after the contact. onFrame takes the reminder down early if the left
 * signal goes off before the next zone.
 */
#include "cockpit/road_test/start_col.hpp"

namespace rw {
namespace {

constexpr float kDelay = 0.1f; ///< s

} // namespace

void StartCol::onTriggerEnter(Collider& other) {
    if (underTest(other))
        after(kDelay, "StartLightChk2", &StartCol::StartLightChk2);
}

void StartCol::onTriggerExit(Collider& other) {
    if (underTest(other))
        after(kDelay, "StartLightChk", &StartCol::StartLightChk);
}

void StartCol::onFrame() {
    if (referee().z == WantSignalOff && !cockpit().arrowlight1 && cockpit().hintShown(Hint::LeftSignal))
        cockpit().dropSignalReminder();
}

void StartCol::StartLightChk() {
    // Leaving a later zone also ends up here and must not set the step back.
    if (referee().z != WantLeftSignal)
        return;
    if (cockpit().arrowlight2 || !cockpit().arrowlight1)
        report(RoadFault::PulledAwayWithoutSignal);
    referee().z = Remind;
}

void StartCol::StartLightChk2() {
    GearSwich& cockpit = this->cockpit();
    const bool left = cockpit.arrowlight1, right = cockpit.arrowlight2;
    switch (referee().z) {
    case Remind:
        if (left) {
            cockpit.helptext->setTerm("road_test.left_signal_off");
            cockpit.showHints({Hint::LeftSignal});
        }
        break;
    case WantSignalOff:
        if (left)
            report(RoadFault::SignalLeftOnAfterPullingAway);
        cockpit.dropSignalReminder();
        break;
    case WantRightSignal:
        if ((left || !right) && !cockpit.arrowRChk)
            report(RoadFault::TurnedWithoutSignal);
        break;
    case Cancel:
        if (right && !left)
            cockpit.allowlightSW2();
        break;
    // Returning skips the increment, so entering a zone moves z neither from the first step, which
    // ends on leaving, nor beyond Done.
    default: return;
    }
    ++referee().z;
}

} // namespace rw
