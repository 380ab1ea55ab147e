#pragma once

#include "cockpit/gear_swich.hpp"
#include "engine/input/input.hpp"

namespace rw {

/// The pedals that are pressed by degrees. Moving one lets go of the other.
class SlidePedals final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    static constexpr float kFullBrake = 10, kFullThrottle = 11; ///< The ends of the two sliders.

    Ref<ui::Slider> Brakeslider, Accelslider;

    void releaseBrake();
    void releaseAccelerator();
    /// Gives the motor what the accelerator's slider says, if the car is in gear.
    void feedMotor();
    /// Each frame: a key pushes its slider to the end.
    void followKeys(Key accelerator, Key brake);

    void onStart() override;

private:
    void ValueChangeCheckBrake(float value);
    void ValueChangeCheckAccel(float value);
};

} // namespace rw
