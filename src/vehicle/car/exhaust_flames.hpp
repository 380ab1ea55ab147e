#pragma once

#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {

class AudioSource;

/// Fire from the exhausts: the nitro flame, and the backfires of the models that have them.
class ExhaustFlames final : public CarPart {
public:
    using CarPart::CarPart;

    Ref<Object> nitroFlame;
    Ref<Object> backfireFlame;
    Ref<AudioSource> BackfireSound;

    // The accelerator
    void pullAway(); ///< Pressed in D.
    void rev();      ///< Pressed in N.
    void liftOff();  ///< Released.

    /// Nitro was switched, perhaps with the accelerator already down.
    void followNitro();
    void backfireOnShift();

private:
    Routine crackle();
    Routine burst();
    void endBurst();
    void pop();

    bool BackfireActive = false; ///< A revving backfire is on its way.
    bool pulling_ = false;       ///< The accelerator is down in D.
};

} // namespace rw
