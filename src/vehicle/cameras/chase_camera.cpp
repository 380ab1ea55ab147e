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
constexpr float kWallGap = 0.35f;                   // m kept from a wall or vehicle between the car and the camera
constexpr float kBackOut = 6;                       // m/s at which it returns once the wall is passed
constexpr int kSeeThrough = 3;                      // triggers in the way that are looked past
constexpr LayerMask kHidesTheCar = LayerMask{layer::Default} | layer::kTraffic;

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
    reach_ = kInfinity;
    place();
}

void ChaseCamera::place() {
    const Vec3 car = playerCar->position();
    const float reach = lerp(1, kShrunk, playerRigid->speed() * kKmhPerMps / kClosestAt);
    const Vec3 position = car + (kUp * TPSHeight - currentRotation * kForward * TPSDistance) * reach;
    const Quat aim = lookRotation(car + playerCar->forward() * distance(car, FLTire->position()) - position);

    const float drift = playerVelocity.x;
    const float tilt =
        lerp(0, TPSTiltMaximum * std::clamp(-drift, -1.0f, 1.0f), std::abs(drift) / kFullTiltDrift) * TPSTiltMultiplier;
    const float pitch = TPSPitchAngle * lerp(1, kShrunk, playerSpeed / kFlattestAt);
    const float roll = std::clamp(-tilt, -TPSTiltMaximum, TPSTiltMaximum) + TPSYawAngle;
    const Pose pose{position + aim * Vec3(TPSOffsetX, TPSOffsetY, 0), aim * euler(pitch, 0, roll)};
    // The lens may sit behind the script's own place.
    const Vec3 lens = pose.position + pose.rotation * object().toLocalPoint(thisCam->object().position());
    object().setPose({pose.position + clearOfWalls(car + kUp * TPSHeight * reach, lens) - lens, pose.rotation});
    targetFieldOfView = lerp(TPSMinimumFOV, TPSMaximumFOV, playerSpeed / kWidestAt);
}

// Scenery, or a lorry stopped close behind, between the car and the camera would fill the view, so the camera comes
// in front of it. The ray starts above the car, where no wall can be.
Vec3 ChaseCamera::clearOfWalls(Vec3 pivot, Vec3 wanted) {
    const Vec3 way = wanted - pivot;
    const float full = length(way);
    if (full < kWallGap)
        return wanted;
    const Vec3 direction = way / full;
    float free = full;
    Vec3 from = pivot;
    for (int look = 0; look < kSeeThrough; ++look) {
        const std::optional<RayHit> hit =
            physics().raycast(from, direction, full - distance(pivot, from), kHidesTheCar);
        if (!hit)
            break;
        if (!hit->collider || !hit->collider->isTrigger()) {
            free = std::max(0.0f, distance(pivot, hit->point) - kWallGap);
            break;
        }
        from = hit->point + direction * 0.01f;
    }
    reach_ = std::min(free, std::min(full, reach_ + kBackOut * deltaTime()));
    return pivot + direction * reach_;
}

} // namespace rw
