/*
 * Turns the positions of two sliders into brake torque and motor input for the car. Keys only move
 * the sliders, so touch and keyboard end in the same change handlers.
 */
#include "cockpit/slide_pedals.hpp"

#include "engine/ui/controls.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

constexpr float kTorquePerStep = 200; ///< N·m
constexpr float kFullTorque = 3500;   ///< N·m; the last step is an emergency stop

} // namespace

void SlidePedals::onStart() {
    Brakeslider->onChange.subscribe(*this, &SlidePedals::ValueChangeCheckBrake);
    Accelslider->onChange.subscribe(*this, &SlidePedals::ValueChangeCheckAccel);
}

void SlidePedals::releaseBrake() {
    Brakeslider->setValue(0);
}

void SlidePedals::releaseAccelerator() {
    Accelslider->setValue(0);
}

void SlidePedals::followKeys(Key accelerator, Key brake) {
    if (car().PedalChk != PedalStyle::Slide)
        return;
    for (const auto& [key, slider] : {std::pair(accelerator, &*Accelslider), std::pair(brake, &*Brakeslider)}) {
        if (input().pressed(key))
            slider->setValue(slider->max);
        if (input().released(key))
            slider->setValue(0);
    }
}

void SlidePedals::ValueChangeCheckBrake(float value) {
    // Only a pressed pedal lets go of the other. The release arrives there as 0, so it does not
    // come back and undo this press.
    if (value > 0)
        releaseAccelerator();
    // A value of 9 gives 1800 N·m, but the end of the slider, 10, jumps to 3500 rather than 2000.
    car().setBrakeTorque(value == kFullBrake ? kFullTorque : value * kTorquePerStep);
}

void SlidePedals::ValueChangeCheckAccel(float value) {
    if (value > 0)
        releaseBrake();
    feedMotor();
}

void SlidePedals::feedMotor() {
    const Lever lever = cockpit().lever();
    // Out of gear nothing is written, so a pedal already held takes effect only when this runs
    // again in D or R.
    if (!cockpit().sidegearswnum || (lever != Lever::D && lever != Lever::R))
        return;
    car().MotorCo = Accelslider->value() / kFullThrottle;
    // In D a slider at 5.5 of 11 gives 0.5 for both values. In R the input is fixed, and MotorCo
    // alone carries how far the pedal is down.
    car().MotorInputTouch = lever == Lever::D ? car().MotorCo : kReverseInput;
}

} // namespace rw
