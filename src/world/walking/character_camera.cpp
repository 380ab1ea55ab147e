/*
 * Two cameras orbit a point, one for a character on foot and one turned by the mouse. Both keep
 * yaw and pitch as plain numbers and rebuild their pose from them. In a late frame the character's
 * camera blends towards the offsets of its orbit centre, reads stick and drag if it may, and
 * places itself and its aim target. It eases the zoom afterwards, so a changed offset shows in the
 * next frame's placement.
 */
#include "world/walking/character_camera.hpp"

#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "world/walking/virtual_controls.hpp"

namespace rw {
namespace {

constexpr float kSettleTime = 3.5f; // s
constexpr float kBlendTime = 1.5f;  // s
constexpr float kClearance = 0.3f;  // m
constexpr float kReturnRate = 5;    // 1/s
constexpr float kNearestAim = 5;    // m
constexpr float kAxisPerPixel = 0.1f;

} // namespace

// Needs an orbit centre, although a late frame without one is merely skipped. The normal offset is
// taken over at once, so only the shoulder and zoom offsets blend in. Cancelling the pending call
// lets each switching on start the full wait again.
void CameraController::onEnable() {
    cameraComponent = object().get<Camera>();
    ChangeOrbitCenter(*currentOrbitCenter);
    camOffset = offsets_.normalOffset = currentOrbitCenter->offsets.normalOffset;
    angleH = headingOf(currentOrbitCenter->object().forward()) + openingAngles.x;
    angleV = openingAngles.y;
    cancelCalls("ValueChange");
    after(kSettleTime, "ValueChange", &CameraController::ValueChange);
}

void CameraController::ValueChange() {
    offsets_.closeOffset = {};
    CarenterAni = true;
}

void CameraController::ChangeOrbitCenter(CameraOrbitCenterInfo& centre) {
    currentOrbitCenter = centre;
    blend_ = 0;
}

void CameraController::onLateFrame() {
    if (deltaTime() == 0 || !currentOrbitCenter)
        return;
    blendOffsets();
    if (isControllable)
        readInput();
    place();

    const float share = deltaTime() * zoomSmooth;
    float& fieldOfView = cameraComponent->fieldOfView;
    fieldOfView = lerp(fieldOfView, isZoom ? zoomFieldOfView : normalFieldOfView, share);
    camOffset = lerp(camOffset, isZoom ? offsets_.zoomOffset : offsets_.normalOffset, share);
}

// Each step starts from the value already blended while its weight grows, so most of the change
// comes early: at 60 frames/s about a quarter of the gap is left after 0.25 s.
void CameraController::blendOffsets() {
    if (blend_ >= 1)
        return;
    blend_ += deltaTime() / kBlendTime;
    for (const auto offset : {&OrbitOffsets::closeOffset, &OrbitOffsets::zoomOffset, &OrbitOffsets::normalOffset})
        offsets_.*offset = lerp(offsets_.*offset, currentOrbitCenter->offsets.*offset, blend_);
}

void CameraController::readInput() {
    const auto& sticks = scene().shared<VirtualJoysticks>();
    turn({sticks.axis("Analog X"), sticks.axis("Analog Y")});
    if (const std::optional<Vec2> drag = NonAnalogScreenMove())
        turn(*drag);
    angleV = std::clamp(angleV, minVerticalAngle, maxVerticalAngle);
}

// Sensitivity follows the field of view: a full axis turns 270 degrees/s at 60 degrees, but 90 at
// 20.
void CameraController::turn(Vec2 axes) {
    const float sensitiveness = cameraComponent->fieldOfView / 60 * mouseSensitivity;
    const Vec2 step = glm::clamp(axes, -1.0f, 1.0f) * sensitiveness * deltaTime();
    angleH += step.x * horizontalAimingSpeed;
    angleV += step.y * verticalAimingSpeed;
}

std::optional<Vec2> CameraController::NonAnalogScreenMove() const {
    for (const Touch& touch : input().touches())
        if (touch.phase == TouchPhase::Moved && !scene().shared<VirtualJoysticks>().holds(touch.finger))
            return touch.delta * kAxisPerPixel;
    return {};
}

void CameraController::place() {
    const float aimDistance = cameraTarget ? distance(object().position(), cameraTarget->position()) : 0;
    const Vec3 centre = currentOrbitCenter->object().position();
    const Quat orbit = euler(-angleV, angleH, 0);
    const Vec3 shoulder = centre + euler(0, angleH, 0) * offsets_.closeOffset;
    const Vec3 toWanted = centre + orbit * camOffset - shoulder, direction = normalized(toWanted);

    // The distance grows back gradually but shrinks at once: a wall hit at 2 m puts the camera at
    // 1.7 m in the same frame. The ray is longer by the clearance, so a wall just behind the
    // camera counts too.
    maxCamDist = lerp(maxCamDist, length(toWanted), deltaTime() * kReturnRate);
    if (CarenterAni)
        if (const auto hit = physics().raycast(shoulder, direction, maxCamDist + kClearance, mask))
            maxCamDist = hit->distance - kClearance;
    object().setPose({shoulder + direction * maxCamDist, orbit});
    if (cameraTarget)
        cameraTarget->setPosition(object().position() + object().forward() * std::max(kNearestAim, aimDistance));
}

void cameraRotateAroundTarget::onStart() {
    if (const Ref<Object> named = scene().find("Camera Target"))
        target = named;
    x = object().eulerAngles().y;
    y = object().eulerAngles().x;
}

void cameraRotateAroundTarget::onFrame() {
    if (!target)
        return;
    x += input().axis(Axis::MouseX) * xSpeed * deltaTime();
    y = std::clamp(y - input().axis(Axis::MouseY) * ySpeed * deltaTime(), yMinLimit, yMaxLimit);
    // The step is proportional to the distance: one unit of scroll in 1/60 s takes 10 m to about
    // 5.8 m.
    distance -= input().axis(Axis::MouseScroll) * deltaTime() * zoomRate * std::abs(distance);
    const Quat rotation = euler(y, x, 0);
    object().setPose({target->position() + kUp * yOffset - rotation * kForward * distance, rotation});
}

} // namespace rw
