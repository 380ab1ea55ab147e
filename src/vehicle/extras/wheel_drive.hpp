#pragma once

#include <vector>

#include "engine/scene/script.hpp"

namespace rw {

class Wheel;

enum class DriveType { RearWheelDrive = 0, FrontWheelDrive = 1, AllWheelDrive = 2 };

/// The simplest car: the two axes drive and steer all the wheels below its body, and X is the hand brake.
class WheelDrive final : public Script {
public:
    float maxAngle = 30;       ///< Degrees of steering at full input.
    float maxTorque = 300;     ///< N·m on each driven wheel
    float brakeTorque = 30000; ///< N·m
    TemplatePtr wheelShape;    ///< The visible wheel; may be empty.
    float criticalSpeed = 5;   ///< m/s at which the solver changes between these two numbers of passes
    int stepsBelow = 5, stepsAbove = 1;
    DriveType driveType = DriveType::RearWheelDrive;

    void onStart() override;
    void onFrame() override;

private:
    std::vector<Ref<Wheel>> m_Wheels;
};

} // namespace rw
