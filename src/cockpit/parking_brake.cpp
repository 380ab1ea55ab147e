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
    // A stab at the accelerator lets go of every pedal, so that the parking brake alone holds the car.
    car().accelenter();
    car().MotorInputTouch = 0;
    if (cockpit().keyswnum)
        car().setBrakeTorque(kPulledTorque);
    indicator.show(false);
    ratchet->play();
    cockpit().sidegearswnum = false;
    car().brakePower = kParkingBrakeTorque;
    car().accelexit();
}

} // namespace rw
