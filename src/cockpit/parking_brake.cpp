#include "cockpit/parking_brake.hpp"

#include "engine/audio/audio_source.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

constexpr float kPulledTorque = 8000; ///< N·m

} // namespace

void ParkingBrake::toggle() {
    if (cockpit().sidegearswnum)
        apply();
    else if (cockpit().keyswnum)
        release();
}

void ParkingBrake::release() {
    indicator.show(true);
    ratchet->play();
    cockpit().sidegearswnum = true;
    cockpit().hideHints({Hint::ParkingBrake});
    cockpit().updategear();
    car().setBrakeTorque(0);
    if (car().acceleratorHeld && cockpit().lever() == Lever::D) {
        car().accelenter();
        car().MotorInputTouch = 1;
    }
}

void ParkingBrake::apply() {
    const bool braking = car().breakon;
    // A stab at the accelerator lets go of every pedal, so that nothing pulls against the parking brake.
    car().accelenter();
    car().MotorInputTouch = 0;
    if (cockpit().keyswnum)
        car().setBrakeTorque(kPulledTorque);
    indicator.show(false);
    ratchet->play();
    cockpit().sidegearswnum = false;
    car().brakePower = kParkingBrakeTorque;
    car().accelexit();
    // A foot that is on the brake stays there: P and the key both ask for it next.
    if (braking)
        car().brakeenter();
}

} // namespace rw
