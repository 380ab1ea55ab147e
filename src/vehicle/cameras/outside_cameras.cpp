/*
 * Places the cameras that see the car from outside, and the one that draws its mirrors. The
 * roadside camera stands still and jumps ahead to a new side once the car is far off; the orbit
 * camera circles it until a drag takes over; the top camera looks straight down. The first three
 * take up their settings when enabled, then follow the car in physics steps or late frames.
 */
#include "vehicle/cameras/outside_cameras.hpp"

#include <utility>

#include "common/layers.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "vehicle/cameras/camera_tuning.hpp"
#include "vehicle/car/rig_identity.hpp"

namespace rw {
namespace {

// About 44.7 m; comparing squares saves the root.
constexpr float kJumpAtSquaredDistance = 2000; // m²
constexpr std::array kJumpSides{-kForward, -kRight, kRight, kForward};

constexpr float kFirstYaw = 140, kFirstPitch = 13;    // degrees: the car's front, from the side
constexpr float kLeastPitch = 3, kGreatestPitch = 70; // degrees
constexpr float kOrbitClearance = 3;                  // m
constexpr float kOrbitLengths = 0.9f;                 // of the car, beyond the clearance

constexpr float kOpenSkyNearClip = 0.3f; // m
constexpr float kCeilingDepth = 0.8f;    // m that beams and lamps hang below a roof

} // namespace

void CarCameraLookat::onEnable() {
    const CameraStand& stand = cameraStands(rigIdentity(*car).slot).roadside;
    distance = stand.distance;
    height = stand.height;
    // Needs the distance and height set just above.
    LookatChange();
}

void CarCameraLookat::onPhysicsStep() {
    object().lookAt(car->position());
    if (lengthSquared(car->position() - object().position()) >= kJumpAtSquaredDistance) {
        LookatChange();
        cut_ = object().pose();
    }
}

void CarCameraLookat::onLateFrame() {
    // A jump is a cut, where anything else that happens in a physics step is shown as a motion.
    if (const std::optional<Pose> cut = std::exchange(cut_, {}))
        object().setPose(*cut);
}

void CarCameraLookat::LookatChange() {
    const float heading = lerpAngle(object().eulerAngles().y, rotationVector.y, rotationDamping * deltaTime());
    // numchg must stay within 1 to 4, as it picks the side: behind, left, right, then front. After
    // 4 it returns to 1.
    object().setPosition(car->position() + euler(0, heading, 0) * kJumpSides[numchg - 1] * distance + kUp * height);
    object().lookAt(car->position());
    numchg = numchg % int(kJumpSides.size()) + 1;
}

void OrbitCamera::onEnable() {
    const BoxCollider& box = *car->get<BoxCollider>();
    centre_ = box.centre();
    // A box 4.5 m long gives a radius of 7.05 m.
    radius_ = kOrbitClearance + box.size().z * kOrbitLengths;
    yaw_ = kFirstYaw;
    pitch_ = kFirstPitch;
}

void OrbitCamera::drag(Vec2 pixels) {
    yaw_ += pixels.x * dragGain;
    pitch_ = std::clamp(pitch_ - pixels.y * dragGain, kLeastPitch, kGreatestPitch);
    // Each drag restarts the wait before the camera circles by itself again.
    resting_ = restAfterDrag;
}

void OrbitCamera::onLateFrame() {
    resting_ = std::max(0.0f, resting_ - deltaTime());
    if (resting_ == 0)
        yaw_ = wrap(yaw_ + turnRate * deltaTime(), 360);
    // Only the car's heading is used, so its pitch and roll on a slope do not tilt the view.
    const Quat rotation = euler(pitch_, headingOf(car->forward()) + yaw_, 0);
    object().setPose({car->toWorldPoint(centre_) - rotation * kForward * radius_, rotation});
}

void TopCamera::onEnable() {
    SceneCheckv = storedMode(prefs());
    // Takes its place at once instead of waiting for the next step.
    onPhysicsStep();
}

void TopCamera::onPhysicsStep() {
    const float heading = car->eulerAngles().y - (SceneCheckv == Mode::Parking ? 180 : 0);
    object().setPose({car->position() + kUp * heightS, euler(90, heading, 0)});

    // Under a roof, the picture begins below it.
    const auto roof = physics().raycast(car->position(), kUp, heightS, LayerMask{layer::Default});
    const bool covered = roof && !roof->collider->isTrigger();
    // From 20 m up with a roof 5 m above the car, the picture begins at 15.8 m, which is 0.8 m
    // under that roof.
    object().get<Camera>()->nearClip = covered ? heightS - roof->distance + kCeilingDepth : kOpenSkyNearClip;
}

void MirrorCamera::onFrame() {
    // One camera serves the mirrors in turn, one a frame, and its present target tells whose turn
    // it was. That target must be one of their pictures, or nothing moves on.
    const auto current = std::ranges::find(mirrors, Camev->target, &Mirror::picture);
    if (current == mirrors.end())
        return;
    const Mirror& next = mirrors[(current - mirrors.begin() + 1) % mirrors.size()];
    Camev->object().setPosition(next.viewpoint->position());
    Camev->object().setLocalRotation(next.viewpoint->localRotation());
    Camev->fieldOfView = next.fieldOfView;
    Camev->target = next.picture;
}

} // namespace rw
