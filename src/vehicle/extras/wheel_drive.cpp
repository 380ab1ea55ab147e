/*
 * Passes the two axes and the hand-brake key in each frame to the wheels found at the start,
 * telling front from rear by each wheel's local z.
 */
#include "vehicle/extras/wheel_drive.hpp"

#include "engine/input/input.hpp"
#include "engine/physics/wheel.hpp"

namespace rw {

void WheelDrive::onStart() {
    m_Wheels = object().getAllInTree<Wheel>();
    if (wheelShape)
        for (const Ref<Wheel>& wheel : m_Wheels)
            scene().instantiate(wheelShape, {}, &wheel->object());
}

void WheelDrive::onFrame() {
    if (m_Wheels.empty())
        return;
    m_Wheels.front()->configureSubsteps(criticalSpeed, stepsBelow, stepsAbove);
    const float angle = maxAngle * input().axis(Axis::Horizontal);
    const float torque = maxTorque * input().axis(Axis::Vertical);
    const float handBrake = input().held(Key::X) ? brakeTorque : 0;

    for (const Ref<Wheel>& wheel : m_Wheels) {
        const float along = wheel->object().localPosition().z;
        if (along > 0)
            wheel->steerAngle = angle;
        if (along < 0)
            wheel->brakeTorque = handBrake;
        // Rear wheels are driven unless the type is front-wheel drive, the others unless it is
        // rear-wheel drive, so all-wheel drive passes for both.
        if (driveType != (along < 0 ? DriveType::FrontWheelDrive : DriveType::RearWheelDrive))
            wheel->motorTorque = torque;
        // The first child is taken to be the shape made in onStart.
        if (wheelShape)
            wheel->object().children().front()->setPose(wheel->worldPose());
    }
}

} // namespace rw
