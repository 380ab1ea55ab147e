#pragma once

#include "vehicle/car/car_controle_script_android.hpp"
#include "vehicle/car/manual_gearbox.hpp"

namespace rw {

/// Turns the car's drive inputs into motor and brake torque on its wheels, once a frame.
class Drivetrain final : public CarPart {
public:
    using CarPart::CarPart;

    void setBrakeTorque(float torque) { brakeTorque_ = torque; }
    void applyBrakes();
    void rampMotor();
    void applyMotor();

private:
    void driveAutomatic();
    void driveManual();
    /// N·m at full input on each wheel of the two axles.
    void turnWheels(float front, float rear);

    ManualGearbox gearbox_;
    float brakeTorque_ = 0; ///< N·m
};

} // namespace rw
