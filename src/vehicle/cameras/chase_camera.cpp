#include "vehicle/cameras/chase_camera.hpp"

#include "common/layers.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/services/display.hpp"
#include "vehicle/cameras/camera_tuning.hpp"

namespace rw {
namespace {

constexpr float kShadowDistance = 8;                // m
constexpr float kGroundDamping = 15;                // 1/s
constexpr float kSettlingTime = 1;                  // s at the start of a scene, in which the car may still be placed
constexpr float kFullTiltDrift = 50;                // m/s sideways
constexpr float kClosestAt = 300;                   // km/h
constexpr float kShrunk = 0.75f;                    // What is left of distance, height and pitch at speed.
constexpr float kFlattestAt = 100, kWidestAt = 150; // speed units
constexpr float kClearance = 0.4f;                  // m kept in front of traffic behind the car

} // namespace

void ChaseCamera::onCreate() {
    thisCam = object().getInTree<Camera>(Search::All);
}

void ChaseCamera::onEnable() {
    // The car has driven on while another view was shown.
    if (started_ && follows())
        snap();
}

void ChaseCamera::onStart() {
    started_ = true;
    display().shadowDistance = kShadowDistance;
    snap();
}

void ChaseCamera::onFrame() {
    playerSpeed = lerp(playerSpeed, playerCarImt->wholeSpeed(), deltaTime() * kCameraEasing);
    playerVelocity = playerCar->toLocalDirection(playerRigid->velocity());
    thisCam->fieldOfView = lerp(thisCam->fieldOfView, targetFieldOfView, deltaTime() * kCameraEasing);
}

void ChaseCamera::onPhysicsStep() {
    if (!follows())
        return;
    const Quat wanted = wantedRotation();
    const float share = clock().time() <= kSettlingTime ? 1 : 1 - std::exp(-TPSRotationDamping * deltaTime());
    currentRotation = slerp(currentRotation, wanted, share);
    place();
}

Quat ChaseCamera::wantedRotation() {
    TPSRotationDamping = kGroundDamping;
    return playerCar->rotation();
}

void ChaseCamera::snap() {
    currentRotation = wantedRotation();
    place();
}

void ChaseCamera::place() {
    const Vec3 car = playerCar->position();
    const float reach = lerp(1, kShrunk, playerRigid->speed() * kKmhPerMps / kClosestAt);
    const Vec3 above = car + kUp * (TPSHeight * reach);
    const Vec3 position = above - currentRotation * kForward * (TPSDistance * reach);
    const Quat aim = lookRotation(car + playerCar->forward() * distance(car, FLTire->position()) - position);

    const float drift = playerVelocity.x;
    const float tilt =
        lerp(0, TPSTiltMaximum * std::clamp(-drift, -1.0f, 1.0f), std::abs(drift) / kFullTiltDrift) * TPSTiltMultiplier;
    const float pitch = TPSPitchAngle * lerp(1, kShrunk, playerSpeed / kFlattestAt);
    const float roll = std::clamp(-tilt, -TPSTiltMaximum, TPSTiltMaximum) + TPSYawAngle;
    Pose pose{position + aim * Vec3(TPSOffsetX, TPSOffsetY, 0), aim * euler(pitch, 0, roll)};
    // A lorry that has stopped close behind would have the lens inside it: the view comes in to look past its front.
    const Vec3 lens = pose.position + pose.rotation * object().toLocalPoint(thisCam->object().position());
    if (const auto lorry = physics().linecast(above, lens, layer::kTraffic)) {
        const float reachable = distance(above, lens);
        pose.position += (above - lens) / reachable * (reachable - std::max(0.0f, lorry->distance - kClearance));
    }
    object().setPose(pose);
    targetFieldOfView = lerp(TPSMinimumFOV, TPSMaximumFOV, playerSpeed / kWidestAt);
}

} // namespace rw
