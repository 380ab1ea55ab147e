/*
 * Mutes or unmutes the engine loop and sets its pitch from the car's speed at each update.
 */
#include "vehicle/car/simple_engine_sound.hpp"

#include "cockpit/ignition.hpp"
#include "engine/audio/audio_source.hpp"

namespace rw {

void SimpleEngineSound::update() {
    if (!cockpit().keyswnum)
        EngAudioAcces->mute = true;
    else if (!cockpit().parts.ignition->cranking())
        EngAudioAcces->mute = false;

    // Above the last band the pitch holds.
    const float speed = car().currentSpeed;
    // With bands ending at 20 and 50, a speed of 35 gives pitch 1.5, and exactly 20 already starts
    // the next band at 1.
    const auto upper = std::ranges::upper_bound(gearRatio, speed);
    if (upper != gearRatio.end())
        EngAudioAcces->pitch = 1 + inverseLerp(upper == gearRatio.begin() ? 0 : upper[-1], *upper, speed);
}

} // namespace rw
