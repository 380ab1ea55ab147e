/*
 * Steers cameras round a target from touches, pointer and wheel. Input is added to a yaw and a
 * pitch, the pitch is clamped, and the camera is set back from the target along the resulting
 * rotation. The first two cameras read their starting angles from the pose they were placed in;
 * CameraOrbit instead turns a pivot, easing towards a target angle, and raises an event when the
 * yaw crosses a sector's border.
 */
#include "shell/cameras/orbit_cameras.hpp"

#include "common/pref_keys.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/body.hpp"
#include "shell/effects/event_center.hpp"

namespace rw {
namespace {

constexpr float kTurnRate = 0.02f; // Degrees for one unit of movement at a speed of 1.

// Takes off one turn at most before clamping: 370 becomes 10, and -400 becomes -40.
float clampAngle(float angle, float min, float max) {
    if (std::abs(angle) > 360)
        angle -= 360 * sign(angle);
    return std::clamp(angle, min, max);
}

Vec2 pointerAxes(const Input& input) {
    return {input.axis(Axis::MouseX), input.axis(Axis::MouseY)};
}

/// Yaw and pitch of a camera that is about to be steered by hand alone.
Vec2 takeOver(Object& camera) {
    // With a physics body on the camera, collisions could turn it against the angles kept here, so
    // its rotation is locked on all axes.
    if (const auto body = camera.get<Body>()) {
        BodySettings settings = body->settings();
        settings.lockRotation = {true, true, true};
        body->configure(settings);
    }
    const Vec3 angles = camera.eulerAngles();
    return {angles.y, angles.x};
}

} // namespace

// The angles are read after the Metroliner's placement. Outside the garage the yaw changes 0.3 s
// later, so the camera is first seen from where it was placed.
Routine CameraMove::settle() {
    if (pref::storedCar(prefs()) == CarSlot::Metroliner) {
        distance = 10;
        object().setLocalPosition({0, 2.3f, -9.58f});
    }
    const Vec2 angles = takeOver(object());
    x = angles.x;
    y = angles.y;
    co_await wait(0.3f);
    if (!isGarage)
        x = newXValue;
}

void CameraMove::onFrame() {
    if (!canDrag || !target)
        return;
    const auto touches = input().touches();
    const auto moved = [&](std::size_t i) { return touches[i].phase == TouchPhase::Moved; };
    Vec2 turn{0};
    if (touches.size() == 1 && moved(0))
        turn = touches[0].delta;
    if (touches.size() > 1 && (moved(0) || moved(1))) {
        const float spread = length(touches[0].position - touches[1].position);
        // Fingers that move alike have equal deltas and so a step of 0: dragging with both does
        // not zoom.
        const float step = length(touches[0].delta - touches[1].delta) * pinchSpeed / 10;
        distance = std::clamp(distance + (spread > lastDist ? step : -step), nearest, furthest);
        lastDist = spread;
    }
    if (touches.size() == 2)
        turn = pointerAxes(input());
    // Ten units of movement at an xSpeed of 175 turn the camera by 10 * 175 * 0.02 = 35 degrees.
    x += turn.x * xSpeed * kTurnRate;
    y = clampAngle(y - turn.y * ySpeed * kTurnRate, yMinLimit, yMaxLimit);

    const Quat rotation = euler(y, x, 0);
    const Vec3 goal = target->position() + rotation * Vec3(0, 0, -distance) + Vec3(0, yOffset, 0);
    object().setPose({lerp(object().position(), goal, float(cameraSpeed)), rotation});
}

// Waits for the end of the frame, so that a camera created during it can be found too. A cm that
// is already set wins over the search.
Routine DragCamera::findCamera() {
    co_await endOfFrame();
    if (const auto camera = scene().find("Camera_Touch"); camera && !cm)
        cm = camera->get<CameraMove>();
    if (!cm)
        setEnabled(false);
}

void MouseOrbit2::onStart() {
    const Vec2 angles = takeOver(object());
    x = angles.x;
    y = angles.y;
}

void MouseOrbit2::onLateFrame() {
    if (!target)
        return;
    const Vec2 turn = pointerAxes(input());
    x += turn.x * xSpeed * kTurnRate;
    y = clampAngle(y - turn.y * ySpeed * kTurnRate, yMinLimit, yMaxLimit);
    distance = std::clamp(distance - 10 * input().axis(Axis::MouseScroll), distanceMin, distanceMax);
    const Quat rotation = euler(y, x, 0);
    object().setPose({target->position() + rotation * Vec3(0, 0, -distance), rotation});
}

void CameraOrbit::onFrame() {
    followPointer();
    // With two fingers down the view holds still, while followPointer goes on moving the target
    // angle; the view catches up once a finger lifts.
    if (input().touches().size() < 2) {
        eulerAngle = lerp(eulerAngle, targetEulerAngle, Clock::kPhysicsStep * freeOrbitParameter.orbitSensitive);
        // The eased angle is applied on top of the pivot's starting rotation, so an angle of zero
        // means the pose at the start.
        cameraRootTf->setRotation(originalRotate * euler(eulerAngle));
    }
    announceSectors();
}

void CameraOrbit::followPointer() {
    if (input().touches().empty())
        return;
    const CameraParameter& limits = freeOrbitParameter;
    const Vec2 turn = input().touches().front().delta * limits.mouseMoveRotio;
    targetEulerAngle += Vec3(-turn.y, turn.x, 0);
    if (limits.limitXAngle)
        targetEulerAngle.x = std::clamp(targetEulerAngle.x, limits.minXAngle, limits.maxXAngle);
    if (limits.limitYAngle)
        targetEulerAngle.y = std::clamp(targetEulerAngle.y, limits.minYAngle, limits.maxYAngle);
}

void CameraOrbit::announceSectors() {
    const float yaw = cameraRootTf->localEulerAngles().y;
    for (int k = 0; Sector & sector : sectors) {
        const bool inside = sector.yMinAngle < yaw && yaw < sector.yMaxAngle;
        // Stores the new state and raises the event only on a change, not on each frame spent
        // inside. The sector's index is sent as the side, so the order of the list matters: kLeft
        // first, then kRight.
        if (inside != std::exchange(sector.isAlreadyFire, inside))
            scene().shared<EventCenter::CameraEvent>().RaiseCameraReachAngle(k, inside);
        ++k;
    }
}

} // namespace rw
