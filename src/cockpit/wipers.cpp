/*
 * Runs the wipers as a chain of timed sweeps, each of which decides at its end whether another
 * follows. Switching off only changes the state; the sound stops when the current sweep is over.
 */
#include "cockpit/wipers.hpp"

#include "cockpit/camera_views.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"

namespace rw {

void Wipers::toggle() {
    GearSwich& cockpit = this->cockpit();
    cockpit.click();
    // Without the key this is false whatever the state, so a press can stop the wipers but not
    // start them.
    const bool on = !cockpit.wipersw2 && cockpit.keyswnum;
    if (lasers) {
        set(on);
        lasers->setActive(on);
        return;
    }
    // Turning the key off stops them even while the switch is dead.
    if (on == cockpit.wipersw2 || (!wiperIvksw && cockpit.keyswnum))
        return;
    set(on);
    // Stays dead until endSweep, so a quick second press cannot start another chain beside the
    // running one.
    wiperIvksw = false;
    if (on) {
        WiperSound->play();
        sweep();
    }
}

void Wipers::set(bool on) {
    cockpit().wipersw2 = on;
    indicator.show(on);
    cockpit().parts.views->fitNearClipToWipers();
}

void Wipers::sweep() {
    arms->play(kSweepState, 0);
    after(kSweepTime, "Wiperivk", &Wipers::endSweep);
}

void Wipers::endSweep() {
    wiperIvksw = true;
    if (cockpit().wipersw2)
        sweep();
    else
        WiperSound->stop();
}

} // namespace rw
