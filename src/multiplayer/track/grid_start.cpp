/*
 * Pins the player's vehicle to the grid, lets the cars go and films the vehicle from the
 * trackside. A place that reaches GridStart before onStart waits in place_, since the body is
 * looked up only from then on. The lock that setHeld puts on lasts until StartRelease::onEnable
 * calls release, which is also where the opponents begin to drive. Car and motorbike share one
 * path through drivenBody.
 */
#include "multiplayer/track/grid_start.hpp"

#include "cockpit/opening_hints.hpp"
#include "cockpit/seat_belt.hpp"
#include "engine/ui/canvas.hpp"
#include "multiplayer/track/opponent.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {

Body& drivenBody(const GearSwich& cockpit) {
    // A save that names a motorbike is not enough: without a BikePack the car is used.
    const bool rides = isMotorbike(cockpit.SaveData2) && cockpit.BikePack;
    return *(rides ? cockpit.BikePack : cockpit.CarPack)->getInTree<Body>(Search::All);
}

void GridStart::onStart() {
    built_ = true;
    sensor->setParent(&drivenBody(cockpit()).object(), Object::Keep::LocalPose);
    if (!standing)
        return;
    if (place_)
        holdAt(*place_);
    else
        setHeld(true);
    if (!isMotorbike(cockpit().SaveData2))
        startRoutine(makeReady());
}

Routine GridStart::makeReady() {
    GearSwich& cockpit = this->cockpit();
    // Either flag is enough to go on; until then the routine looks again each frame.
    while (!cockpit.beltchk && !cockpit.PersonBtnOn)
        co_await nextFrame();
    cockpit.safebeltswf();
    cockpit.parts.belt->hideFigures();
    car().brakeenter();
    cockpit.keysw();
    cockpit.sidegearsw();
    // The gear stick is left to the player, and so are the hints that explain it.
    if (!isManual(cockpit.SaveData2)) {
        cockpit.setLever(Lever::D);
        cockpit.audiovar = OpeningHints::Driving;
        cockpit.hideSwitchHints();
        cockpit.helptextClear();
    }
    car().brakeexit();
}

void GridStart::holdAt(const Pose& ground) {
    if (!built_) {
        place_ = ground;
        return;
    }
    Body& body = drivenBody(cockpit());
    // The height stays the body's own: a place at (10, 0, 20) for a body at height 0.6 gives (10,
    // 0.6, 20).
    body.placeAtRest({{ground.position.x, body.object().position().y, ground.position.z}, ground.rotation});
    setHeld(true);
}

void GridStart::setHeld(bool held) {
    Body& body = drivenBody(cockpit());
    BodySettings settings = body.settings();
    // Height, pitch and roll keep their settings, so the vehicle can still settle while it can
    // neither roll away nor turn.
    settings.lockPosition.x = settings.lockPosition.z = settings.lockRotation.y = held;
    body.configure(settings);
}

void StartRelease::onEnable() {
    player->release();
    for (const Ref<AICarBehaviour>& opponent : scene().findComponents<AICarBehaviour>()) {
        // Not before: a car that waits would take itself for stuck, and might back into the next at the go.
        opponent->setEnabled(true);
        opponent->object().get<Fenwild::Vehicles::Car::CarAIControl>()->m_Driving = true;
    }
}

void TracksideCamera::onLateFrame() {
    const Object& vehicle = drivenBody(*cockpit).object();
    const Quat heading = euler(0, vehicle.eulerAngles().y, 0);
    constexpr float kUsualLength = 4.6f; // m
    const Ref<BoxCollider> box = vehicle.get<BoxCollider>();
    // A box 6.9 m long gives 1.5. A box shorter than 4.6 m, or none, gives 1, so the camera never
    // moves in closer than offset.
    const float scale = box ? std::max(1.0f, box->size().z / kUsualLength) : 1;
    object().setPosition(vehicle.position() + heading * offset * scale);
    object().lookAt(vehicle.position() + heading * aim * scale);

    // Only now has the cockpit shown the canvases that this vehicle has. Menus lie above them.
    if (putAway_.empty())
        for (const Ref<ui::Canvas>& canvas : cockpit->object().getAllInTree<ui::Canvas>())
            if (canvas->sortOrder <= 0)
                putAway_.emplace_back(canvas->object())->hide();
}

void TracksideCamera::onDisable() {
    // Emptying the list lets onLateFrame gather the canvases anew when the camera is next used.
    for (const Ref<Object>& canvas : std::exchange(putAway_, {}))
        if (canvas)
            canvas->show();
}

} // namespace rw
