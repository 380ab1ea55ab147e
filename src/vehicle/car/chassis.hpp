#pragma once

#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {

/// What the car does in every physics step: grip, anti-roll bars, downforce, engine braking, and waking the parking
/// sensors.
class Chassis final : public CarPart {
public:
    using CarPart::CarPart;

    // N for a difference of one whole suspension travel between two wheels.
    float antiRollFrontHorizontal = 1000;
    float antiRollRearHorizontal = 1000;
    float antiRollVertical = 0; ///< Between the front and rear wheel of each side.
    float downForce = 0;        ///< N for each unit of speed
    float engineBraking = 0.6f; ///< m/s² while coasting in gear

    void step();

private:
    void switchParkingSensors();
    void adjustGrip();
    void AntiRollBars();
    void holdBack();
    void couple(const Wheel& a, const Wheel& b, float stiffness);

    bool standing_ = false;
};

} // namespace rw
