/*
 * Moves the view from inside a car in two independent ways. DragCamera2 finds the touch camera and
 * passes it presses and releases as two flags; CameraMoveTouch reads them in each frame, turning
 * the view during a drag and straightening it once after. CameraOnboard instead shifts its camera
 * by the smoothed acceleration of the car.
 */
#include "vehicle/cameras/in_car_camera.hpp"

#include <utility>

#include "cockpit/gear_swich.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

constexpr float kTurnedNearClip = 0.1f, kUsualNearClip = 0.17f; // m
constexpr float kGreatestTurn = 80, kPulledBackTurn = 79.99f;   // degrees
constexpr float kOneFingerGain = 0.02f, kTwoFingerGain = 0.14f;
constexpr float kSwayPerAcceleration = 0.01f; // m for each m/s², before the intensity
constexpr float kFullSwaySpeed = 2;           // speed units

} // namespace

void CameraMoveTouch::onStart() {
    DownCamera = object().get<Camera>();
    // Every later slide starts from this place, so the shifts cannot add up.
    if (interiorRect)
        overlayOrigin_ = interiorRect->placement.position;
}

void CameraMoveTouch::onFrame() {
    if (canDrag && !isMotorbike(imt2->SaveData2))
        lookAround();
    else if (std::exchange(DownCameraV, false))
        lookAhead();
}

float CameraMoveTouch::draggedAngle() const {
    const std::span<const Touch> touches = input().touches();
    // With an xSpeed of 175, a finger that moves 10 pixels turns the view 35 degrees.
    if (touches.size() == 1 && touches[0].phase == TouchPhase::Moved)
        return touches[0].delta.x * xSpeed * kOneFingerGain;
    return touches.size() == 2 ? input().axis(Axis::MouseX) * xSpeed * kTwoFingerGain : 0;
}

void CameraMoveTouch::lookAround() {
    DownCamera->nearClip = kTurnedNearClip;
    // Signed, so that 350 degrees reads as -10 and both sides can share one limit.
    const auto turn = [this] { return deltaAngle(0, object().localEulerAngles().y); };
    const float before = turn();
    if (!target || std::abs(before) > kGreatestTurn)
        return;

    const float dragged = draggedAngle(), wanted = before + dragged;
    // From 70 degrees, a drag of 35 would reach 105 and is cut to 79.99. Stopping just inside the
    // limit matters, because a view beyond it ignores further drags.
    const float allowed = std::abs(wanted) > kGreatestTurn ? sign(wanted) * kPulledBackTurn : wanted;
    object().setEulerAngles({0, object().eulerAngles().y + allowed - before, 0});
    // Levelling the view on a slope turns it a little more.
    if (const float levelled = turn(); std::abs(levelled) > kGreatestTurn) {
        const Vec3 angles = object().localEulerAngles();
        object().setLocalEulerAngles({angles.x, sign(levelled) * kPulledBackTurn, angles.z});
    }
    slideOverlay(before);
}

void CameraMoveTouch::lookAhead() {
    if (!imt2->wipersw2)
        DownCamera->nearClip = kUsualNearClip;
    object().setRotation(MainCar->rotation());
    slideOverlay(0);
}

void CameraMoveTouch::slideOverlay(float yaw) {
    if (interiorRect)
        interiorRect->placement.position = overlayOrigin_ - Vec2(yaw * DownCameraX, 0);
}

void DragCamera2::EnableDrag(bool state) {
    cm->canDrag = state;
    cm->DownCameraV = !state;
}

Routine DragCamera2::findCamera() {
    // Waits out the frame before it searches by name, and searches only if no camera was set. With
    // none found, the script turns itself off, since EnableDrag needs one.
    co_await endOfFrame();
    if (const Ref<Object> holder = cm ? nullptr : scene().find("Camera_Touch"))
        cm = holder->get<CameraMoveTouch>();
    setEnabled(bool(cm));
}

void CameraOnboard::onCreate() {
    // The camera must already be in its place on the car, as this is the point it sways about.
    _initialPosition = _targetTransform->toLocalPoint(object().position());
}

void CameraOnboard::onLateFrame() {
    const Vec3 previous = std::exchange(_acceleration, target->LocalAcceleration);
    // The first frame has no earlier acceleration to smooth from, and a frame of no length leaves
    // the offset as it was.
    if (!std::exchange(_firstFrame, false) && deltaTime() > 0) {
        const Vec3 smoothed = smoothDamp(previous, _targetTransform->toWorldDirection(_acceleration),
                                         _accelerationChangeVelocity, movementSmoothing, deltaTime());
        // At the default intensity, 10 m/s² asks for 0.0125 m; the zero in axisIntensity removes
        // the vertical part.
        const Vec3 wanted = smoothed * kSwayPerAcceleration * movementIntensity * axisIntensity;
        _positionOffset =
            clampLength(smoothDamp(_positionOffset, wanted, _offsetChangeVelocity, movementSmoothing, deltaTime()),
                        maxMovementOffset);
    }
    // The sway fades out towards standstill: at speed 1 half of it is left.
    const Vec3 sway =
        _targetTransform->toWorldDirection(_positionOffset) * clamp01(target->currentSpeedB / kFullSwaySpeed);
    object().setPosition(_targetTransform->toWorldPoint(_initialPosition) - sway);
}

} // namespace rw
