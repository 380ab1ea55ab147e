/*
 * Follows one bike with a chase view or the bike's own viewpoints, and shows its state on the
 * gauges. The button handlers write straight into the followed bike's BikeControl, so follow has
 * to run before them; onStart does so with the initial target. Each late frame counts down the
 * righting pause, refreshes the gauges and then places the camera. BikeSwitch moves both control
 * and camera to a chosen bike.
 */
#include "vehicle/bike/bike_camera.hpp"

#include "engine/physics/physics_world.hpp"
#include "vehicle/bike/police_lights.hpp"

namespace rw::Zorvik2 {
namespace {

constexpr float kRightingPush = 500000; // N
constexpr float kRightingPause = 2;     // s

} // namespace

void BikeCamera::onStart() {
    camera_ = object().get<Camera>();
    follow(*target);
    object().setEulerAngles({Angle, target->eulerAngles().y, 0});
}

void BikeCamera::follow(Object& bike) {
    // The release of a button that is held now will reach the new bike only.
    if (bikeScript && &bikeScript->object() != &bike)
        bikeScript->accelFwd = bikeScript->accelBack = bikeScript->steerAmount = 0;
    target = bike;
    bikeScript = bike.get<BikeControl>();
    Switch = 0;
    // A bike without police lights leaves the switch value as the last bike set it.
    if (const Ref<PoliceLights> lights = bike.get<PoliceLights>())
        PLValue = lights->activeLight ? 1 : 0;
}

void BikeCamera::CameraSwitch() {
    // With three viewpoints the presses give 1, 2, 3 and then 0, the chase view.
    if (++Switch > std::ssize(bikeScript->bikeSetting.cameraSwitchView))
        Switch = 0;
}

void BikeCamera::PoliceLightSwitch() {
    if (const Ref<PoliceLights> lights = target->get<PoliceLights>()) {
        PLValue = PLValue == 0 ? 1 : 0;
        lights->activeLight = PLValue == 1;
    }
}

void BikeCamera::RestBike() {
    if (restTime > 0)
        return;
    // The yaw is the camera's own, so the bike is stood up facing the way the player looks.
    bikeScript->setUpright(object().eulerAngles().y, kRightingPush);
    restTime = kRightingPause;
}

// Late, so that the viewpoints have already leant with the bike.
void BikeCamera::onLateFrame() {
    if (!target)
        return;
    restTime = moveTowards(restTime, 0, deltaTime());
    ShowBikeUI();
    // Speed 100 gives 70 degrees, and from 300 on it stays at 90.
    camera_->fieldOfView = std::clamp(bikeScript->speed / 10 + 60, 60.0f, 90.0f);

    const BikeSetting& setting = bikeScript->bikeSetting;
    if (bikeScript->crash) {
        object().lookAt(setting.bikerMan->position());
    } else if (Switch == 0) {
        chase();
    } else {
        const Object& view = *setting.cameraSwitchView[std::size_t(Switch - 1)];
        // The position is taken over at once and only the rotation is eased, so the camera cannot
        // trail behind the viewpoint.
        object().setPose({view.position(), slerp(object().rotation(), view.rotation(), deltaTime() * 5)});
    }
}

void BikeCamera::chase() {
    const float yaw =
        smoothDampAngle(object().eulerAngles().y, target->eulerAngles().y, yVelocity, smooth, deltaTime());
    object().setEulerAngles({Angle, yaw, 0});
    // The way back comes from the rotation set just above; read earlier, it would lag by a frame.
    const Vec3 aim = target->position() + kUp * height, back = -object().forward();
    object().setPosition(aim + back * AdjustLineOfSight(aim, back));
}

float BikeCamera::AdjustLineOfSight(Vec3 point, Vec3 direction) const {
    // Cast from the aim point towards the camera, so the nearest obstacle shortens the distance.
    const std::optional<RayHit> hit = physics().raycast(point, direction, distance, lineOfSightMask);
    return hit ? hit->distance : distance;
}

void BikeCamera::ShowBikeUI() {
    const BikeControl& bike = *bikeScript;
    BikeUI.speedText->setText(std::to_string(int(bike.speed)));

    // An automatic gearbox has no neutral, so standing nearly still is shown as one.
    const bool neutral = bike.bikeSetting.automaticGear ? bike.speed <= 1 : bike.NeutralGear;
    const bool reverse = bike.currentGear == 0;
    BikeUI.GearText->setText(neutral ? "N" : reverse ? "R" : std::to_string(bike.currentGear));
    BikeUI.GearText->color = neutral ? kWhite : reverse ? BikeUI.reverseColor : BikeUI.forwardColor;

    // The needle turns from 175 degrees at 0 rpm through 0 at 3500 to -90, which it reaches at
    // 5300.
    BikeUI.tachometerNeedle->setLocalEulerAngles({0, 0, -std::clamp(bike.motorRPM / 20 - 175, -180.0f, 90.0f)});
    BikeUI.barShiftGUI->setLocalScale({bike.powerShift / BikeControl::kFullReserve, 1, 1});
}

void BikeSwitch::CurrentBikeActive(int index) {
    for (int i = 0; const Ref<Object>& bike : Bikes) {
        // An index outside the list switches every bike off and leaves the camera where it is.
        const bool chosen = i++ == index;
        bike->get<BikeControl>()->activeControl = chosen;
        if (chosen)
            MyCamera->get<BikeCamera>()->follow(*bike);
    }
}

} // namespace rw::Zorvik2
