/*
 * Leads each opponent round the waypoints, frees it when it is stuck, caps its speed near other
 * cars, and moves its visible wheels and brake lamp. AICarTrack moves the target; AICarBehaviour
 * changes the torque, steering and top speed of the same controller and puts back the values that
 * it read in onStart.
 */
#include "multiplayer/track/opponent.hpp"

#include "common/tags.hpp"
#include "engine/physics/physics_world.hpp"
#include "multiplayer/track/race_progress.hpp"

namespace rw {

using Fenwild::Vehicles::Car::CarController;

namespace {

constexpr float kTrackerRest = 0.1f; // s
constexpr float kStuckSpeed = 0.25f; // m/s
constexpr float kGraceTime = 3;      // s
constexpr float kVisibleBraking = 0.15f;

} // namespace

void AICarTrack::onStart() {
    // The waypoints must be numbered from 1 without a gap, as counting stops at the first one
    // missing. With none at all, at(0) below throws.
    for (int number = 1, count = countNumbered(scene(), kWaypointName); number <= count; ++number)
        points_.push_back(scene().find(format("{}{}", kWaypointName, number))->pose());
    // The driver reads the target's axes, so it takes a waypoint's rotation too.
    object().setPose(points_.at(0));
    // "TrackerAICar2" yields "AICar2", the only name that onTriggerEnter answers to, so other cars
    // do not move this target.
    AICarName = object().name().substr(kPrefix.size());
}

void AICarTrack::onTriggerEnter(Collider& other) {
    if (other.object().name() == AICarName)
        startRoutine(moveOn());
}

Routine AICarTrack::moveOn() {
    object().setPose(points_[CurrentPoint - 1]);
    // CurrentPoint counts from 1. With five waypoints, 5 % 5 + 1 leads back to 1.
    CurrentPoint = CurrentPoint % int(points_.size()) + 1;
    // Coming back on, the box notices a car that is inside it already.
    const Ref<BoxCollider> box = object().get<BoxCollider>();
    box->setEnabled(false);
    co_await wait(kTrackerRest);
    box->setEnabled(true);
}

void AICarBehaviour::onStart() {
    AICarController = object().getInParents<CarController>();
    AICarRigidbody = object().get<Body>();
    // Read before reverse or a trigger changes them, as these are the values restored later.
    NormalTorque = AICarController->m_FullTorqueOverAllWheels;
    NormalSteering = AICarController->m_MaximumSteerAngle;
    NormalTopspeed = AICarController->m_Topspeed;
    startRoutine(armLater());
}

Routine AICarBehaviour::armLater() {
    co_await wait(kGraceTime);
    CheckReverse = true;
}

void AICarBehaviour::onFrame() {
    if (CheckReverse && AICarRigidbody->speed() < kStuckSpeed)
        startRoutine(reverse());
}

Routine AICarBehaviour::reverse() {
    // Cleared first, so that the frames during the manoeuvre do not start a second one.
    CheckReverse = false;
    AICarController->m_FullTorqueOverAllWheels = -NormalTorque;
    AICarController->m_MaximumSteerAngle = 0;
    // This stops wheels that were spinning against the obstacle.
    for (const Ref<Wheel>& wheel : AICarController->m_WheelColliders) {
        wheel->setEnabled(false);
        wheel->setEnabled(true);
    }
    // One second goes backwards with straight wheels and one forwards, still straight. Steering
    // then returns, and a last second lets the car gain speed before standing still counts again.
    co_await wait(1);
    AICarController->m_FullTorqueOverAllWheels = NormalTorque;
    co_await wait(1);
    AICarController->m_MaximumSteerAngle = NormalSteering;
    co_await wait(1);
    CheckReverse = true;
}

bool AICarBehaviour::minds(const Collider& other) const {
    // The controller is empty until onStart, and a trigger may come earlier.
    return AICarController && (other.hasTag(tag::Player) || other.hasTag(tag::AICarCollider));
}

void AICarBehaviour::onTriggerEnter(Collider& other) {
    if (minds(other))
        AICarController->m_Topspeed = kCappedSpeed;
}

void AICarBehaviour::onTriggerExit(Collider& other) {
    if (minds(other))
        AICarController->m_Topspeed = NormalTopspeed;
}

void AIWheelScript::onPhysicsStep() {
    const Wheel& wheel = *myWheelCollider;
    // At 100 rpm a step of 0.02 s adds 12 degrees. Wrapping keeps the angle small, so it does not
    // lose precision in a long race.
    spin_ = wrap(spin_ + wheel.rpm() / 60 * 360 * deltaTime(), 360);
    object().setLocalEulerAngles({spin_, wheel.steerAngle, 0});

    const Vec3 mount = wheel.object().position(), up = wheel.object().up();
    const float radius = wheel.settings.radius, travel = wheel.settings.suspensionDistance;
    // The ray reaches as far as the tyre can at full travel. With radius 0.3 and travel 0.2,
    // ground 0.4 below the mount puts the wheel's centre 0.1 below it; without a hit the wheel
    // hangs at 0.2.
    const auto ground = physics().raycast(mount, -up, radius + travel);
    object().setPosition(ground ? ground->point + up * radius : mount - up * travel);
}

void OpponentLamps::onFrame() {
    brake->setActive(controller->BrakeInput() > kVisibleBraking);
}

} // namespace rw
