/*
 * Turns steering and pedal inputs into wheel angles and torques. Move does a whole step: it stores
 * the inputs, helps the velocity follow the turn, sets the torques, caps the speed, works out the
 * revs and adds downforce. Traction control comes last and adjusts m_CurrentTorque, which the next
 * step's throttle uses. The gears affect only Revs, not the torque. onStart has to run first,
 * since it fetches the body.
 */
#include "multiplayer/track/car_controller.hpp"

namespace rw::Fenwild::Vehicles::Car {
namespace {

constexpr float kKphPerMps = 3.6f;
constexpr float kLargestHelpedTurn = 10; // Degrees in a step
constexpr float kRollingSpeed = 5;       // mph
constexpr float kRollingAngle = 50;      // Degrees between heading and travel
constexpr float kGearEasing = 5;         // 1/s
constexpr float kTractionStep = 10;      // N·m
constexpr float kMaxHandbrakeTorque = std::numeric_limits<float>::max();

} // namespace

void CarController::onStart() {
    m_Rigidbody = object().get<Body>();
    m_Rigidbody->setCentreOfMass(m_CentreOfMassOffset);
    // With traction control at 1 the torque starts at 0 and builds up: four gripping wheels add 40
    // N·m a step, reaching 2000 after 50 steps. At 0 it is full from the start.
    m_CurrentTorque = m_FullTorqueOverAllWheels * (1 - m_TractionControl);
}

void CarController::Move(float steering, float accel, float footbrake, float handbrake) {
    for (std::size_t i = 0; i < m_WheelMeshes.size(); ++i)
        m_WheelMeshes[i]->setPose(m_WheelColliders[i]->worldPose());
    accelInput_ = clamp01(accel);
    // The foot brake comes in negative, so -0.4 is stored as 0.4, and a positive value counts as
    // no braking.
    brakeInput_ = clamp01(-footbrake);
    m_WheelColliders[0]->steerAngle = m_WheelColliders[1]->steerAngle =
        std::clamp(steering, -1.0f, 1.0f) * m_MaximumSteerAngle;

    helpSteering();
    driveAndBrake(clamp01(handbrake));
    capSpeed();
    runGearbox();
    m_Rigidbody->addLocalForce(-kUp * m_Downforce * m_Rigidbody->speed());
    controlTraction();
}

std::span<const Ref<Wheel>> CarController::drivenWheels() const {
    const std::span<const Ref<Wheel>> all(m_WheelColliders);
    if (m_CarDriveType == DriveType::FourWheelDrive)
        return all;
    // Relies on the steered pair being first in the array.
    return m_CarDriveType == DriveType::FrontWheelDrive ? all.first(2) : all.last(2);
}

void CarController::helpSteering() {
    if (!std::ranges::all_of(m_WheelColliders, [](const Ref<Wheel>& wheel) { return wheel->grounded(); }))
        return;
    const float yaw = object().eulerAngles().y;
    // The old yaw is replaced even if the turn is then ignored. The limit skips the jump where yaw
    // wraps, such as 359 to 1, and the large difference after a spin in the air. A turn of 2
    // degrees with a helper of 0.5 rotates the velocity by 1.
    if (const float turn = yaw - std::exchange(m_OldRotation, yaw); std::abs(turn) < kLargestHelpedTurn)
        m_Rigidbody->setVelocity(angleAxis(turn * m_SteerHelper, kUp) * m_Rigidbody->velocity());
}

void CarController::driveAndBrake(float handbrake) {
    // The foot brake slows a car that rolls forwards above 5 mph. Slower than that, or already
    // moving backwards, the same pedal drives all four wheels in reverse.
    const bool rolling =
        CurrentSpeed() > kRollingSpeed && angleBetween(object().forward(), m_Rigidbody->velocity()) < kRollingAngle;
    const bool reversing = !rolling && brakeInput_ > 0;
    // Every torque is written in every step, so that no brake stays on once it is let go.
    for (const Ref<Wheel>& wheel : m_WheelColliders) {
        wheel->brakeTorque = rolling ? m_BrakeTorque * brakeInput_ : 0;
        wheel->motorTorque = reversing ? -m_ReverseTorque * brakeInput_ : 0;
    }
    if (!reversing)
        for (const Ref<Wheel>& wheel : drivenWheels())
            wheel->motorTorque = accelInput_ * m_CurrentTorque / float(drivenWheels().size());
    // Has to follow the loop above, which would otherwise overwrite the rear brakes.
    if (handbrake > 0)
        m_WheelColliders[2]->brakeTorque = m_WheelColliders[3]->brakeTorque = handbrake * kMaxHandbrakeTorque;
}

void CarController::capSpeed() {
    const float speed = m_Rigidbody->speed();
    // Brings the top speed to m/s, the unit of the body's speed: 200 mph is about 89.4.
    const float cap = m_Topspeed / (m_SpeedType == SpeedType::MPH ? kMphPerMps : kKphPerMps);
    if (speed > cap)
        m_Rigidbody->setVelocity(m_Rigidbody->velocity() / speed *
                                 std::max(cap, speed - capDeceleration * deltaTime()));
}

void CarController::runGearbox() {
    const float share = std::abs(CurrentSpeed() / MaxSpeed());
    // Each gear covers a fifth of the top speed. At half of it in gear 2, the range is 0.4 to 0.6
    // and the factor eases towards 0.5.
    const float from = float(m_GearNum) / NoOfGears, to = float(m_GearNum + 1) / NoOfGears;
    m_GearFactor = lerp(m_GearFactor, inverseLerp(from, to, share), deltaTime() * kGearEasing);
    // In gear 2 with a boundary of 1, revs run from 0.64 to 1, so a higher gear starts at higher
    // revs.
    const float lowest = m_RevRangeBoundary * (1 - (1 - from) * (1 - from));
    revs_ = lerp(lowest, (1 - from) * m_RevRangeBoundary + from, m_GearFactor);

    // Shifts by at most one gear a step, and the revs follow in the next.
    if (m_GearNum > 0 && share < from)
        --m_GearNum;
    else if (m_GearNum < NoOfGears - 1 && share > to)
        ++m_GearNum;
}

void CarController::controlTraction() {
    const float step = kTractionStep * m_TractionControl;
    for (const Ref<Wheel>& wheel : drivenWheels()) {
        // Contact is read only for a wheel on the ground; one in the air counts as not slipping.
        const float slip = wheel->grounded() ? wheel->contact()->forwardSlip : 0;
        // The check against zero limits how far slip can cut: from 4 a step of 10 leads to -6, and
        // the next wheel raises it to 4 again, slipping or not.
        if (slip >= m_SlipLimit && m_CurrentTorque >= 0)
            m_CurrentTorque -= step;
        else
            m_CurrentTorque = std::min(m_CurrentTorque + step, m_FullTorqueOverAllWheels);
    }
}

} // namespace rw::Fenwild::Vehicles::Car
