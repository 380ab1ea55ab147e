/*
 * Switches the track's pause and fast forward through the global time scale and volume.
 */
#include "multiplayer/track/time_script.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/input/input.hpp"

namespace rw {
namespace {

constexpr float kFastForward = 3;

} // namespace

void TimeScript::Pause() {
    Paused = !Paused;
    PauseMenu->setActive(Paused);
    if (!Paused)
        return TimeScale1();
    audio().listenerVolume = 0;
    TimeScale0();
}

void TimeScript::follow(bool paused) {
    // Pause toggles, so it is called only when the two states differ.
    if (paused != Paused)
        Pause();
}

void TimeScript::TimeScale1() {
    audio().listenerVolume = 1;
    clock().timeScale = 1;
}

void TimeScript::onFrame() {
    if (input().pressed(Key::Escape))
        Pause();
    // Works from normal speed only, so Tab cannot set a paused game running.
    if (input().pressed(Key::Tab) && clock().timeScale == 1)
        clock().timeScale = kFastForward;
}

} // namespace rw
