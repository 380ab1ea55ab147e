/*
 * Films a car from a spot ahead of it, zooming in as it gets farther off, and jumps to a new spot
 * once it is out of range. In each late frame RoadsideCamera measures the distance to its target,
 * from which it picks the shadow distance and the field of view that it wants. It only writes that
 * wish into RoadsideLens::targetFieldOfView; the lens eases the real camera towards it in its own
 * onFrame(). ResetCamera() and Collision() write to the same field.
 */
#include "vehicle/cameras/roadside_camera.hpp"

#include <utility>

#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/services/display.hpp"
#include "vehicle/cameras/camera_tuning.hpp"

namespace rw {
namespace {

struct ShadowBand {
    float from, to; ///< m from the car
    float shadowDistance;
};
// The gaps keep it from flickering between two bands.
constexpr ShadowBand kShadowBands[] = {{0, 10, 13}, {11, 20, 25}, {21, kInfinity, 55}};

constexpr float kCloseFieldOfView = 70, kResetFieldOfView = 60; // degrees
constexpr float kLeadPerSpeed = 0.05f;                          // m ahead of the car that it aims, for each speed unit
constexpr float kDollyPerSpeed = -0.02f;                        // m/s for each speed unit
constexpr float kGreatestSwing = 15;                            // degrees off the car's heading
constexpr float kGreatestLift = 5;                              // m
constexpr float kWallClearance = 5;                             // m
constexpr float kLeastImpact = 5;                               // m/s
constexpr float kGreatestZoomKick = 15;                         // degrees

} // namespace

void RoadsideCamera::onLateFrame() {
    const float distance = rw::distance(object().position(), target->position());
    fitShadows(distance);
    const float widest = distance > maxDistance / 10 ? maximumFOV : kCloseFieldOfView;
    // With the default 50 m and 60 to 20 degrees, 20 m gives a share of 0.6 and so 36 degrees. The
    // narrow end is reached at two thirds of maxDistance, about 33 m.
    PlayerCamera->targetFieldOfView = lerp(widest, minimumFOV, distance * 1.5f / maxDistance);

    const Vec3 travel = target->forward() * playerCar->exactSpeed();
    object().translate(travel * kDollyPerSpeed * deltaTime());
    // The jump comes before lookAt(), so that the first picture from the new spot is already aimed
    // at the car.
    if (distance > maxDistance)
        ChangePosition();
    object().lookAt(target->position() + travel * kLeadPerSpeed);
}

void RoadsideCamera::fitShadows(float distance) {
    // Between bands nothing matches and the last value stays: a car driving off keeps 13 until it
    // is 11 m away, and one coming back keeps 25 until it is within 10 m.
    for (const ShadowBand& band : kShadowBands)
        if (distance >= band.from && distance <= band.to && imsi != band.shadowDistance)
            display().shadowDistance = imsi = band.shadowDistance;
}

void RoadsideCamera::ChangePosition() {
    if (!playerCarT)
        return;
    // The one draw gives both the swing in degrees and the lift in metres.
    const float swing = random().range(-kGreatestSwing, kGreatestSwing);
    const Vec3 car = playerCarT->position();
    const Vec3 direction = angleAxis(swing, playerCarT->up()) * playerCarT->forward();
    const std::optional<RayHit> hit = physics().raycast(car, direction, maxDistance);
    // A trigger, or a part of the car that the ray starts in, counts as open road. The 0.9 keeps
    // the new spot inside maxDistance, or the next frame would jump again. A draw of 3 lifts it 3
    // m, 12 lifts it 5 m, and a negative one not at all.
    if (!hit || hit->collider->isTrigger() || hit->collider->object().isInside(*playerCarT)) {
        object().setPosition(car + kUp * std::clamp(swing, 0.0f, kGreatestLift) + direction * maxDistance * 0.9f);
    } else {
        object().setPosition(hit->point);
        // The turn to the car has to come before the step forward, which takes the camera off the
        // wall that it was put on.
        object().lookAt(car + kUp * std::clamp(swing, 0.5f, kGreatestLift));
        object().translate(kForward * kWallClearance);
    }
}

void RoadsideLens::onFrame() {
    thisCam->fieldOfView = lerp(thisCam->fieldOfView, targetFieldOfView, deltaTime() * kCameraEasing);
}

void RoadsideLens::onLateFrame() {
    // The exchange stores the new mode while comparing the old one, so a change resets the lens
    // once.
    if (std::exchange(lastCameraMode, cameraMode) != cameraMode)
        ResetCamera();
}

void RoadsideLens::ResetCamera() {
    // The parent is set first, because the zeroed local poses below are relative to it.
    object().setParent(&fixedCam->object());
    for (Object* part : {&object(), &*pivot, &thisCam->object()}) {
        part->setLocalPosition({});
        part->setLocalRotation({});
    }
    thisCam->orthographicSize.reset();
    targetFieldOfView = kResetFieldOfView;
}

void RoadsideLens::Collision(const rw::Collision& collision) {
    if (!enabled() || !isRendering || cameraMode != 0 || !TPSCollision || collision.points.empty())
        return;
    const Vec3 normal = collision.points.front().normal;
    // An impact along the lens's up axis, such as a landing, is scaled to nothing; one square to
    // it counts in full. At 8 m/s straight into a wall the pivot moves by 1.33 m and the view
    // narrows by 8 degrees; the narrowing stops at 15.
    const Vec3 impact = collision.relativeVelocity * (1 - std::abs(dot(object().up(), normal)));
    if (std::abs(dot(normal, impact)) < kLeastImpact)
        return;
    const Vec3 knock = object().toLocalDirection(impact) / 30.0f;
    // The shift adds to that of earlier impacts until ResetCamera(), while the rotation is
    // replaced.
    pivot->setLocalPosition(pivot->localPosition() - knock * 5.0f);
    pivot->setLocalEulerAngles(Vec3(knock.z, knock.y, knock.x) * -10.0f);
    targetFieldOfView = thisCam->fieldOfView - std::min(length(collision.relativeVelocity), kGreatestZoomKick);
}

} // namespace rw
