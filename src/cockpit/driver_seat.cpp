/*
 * Moves the driver between the seat and the street, and keeps the hands on the steering wheel. A
 * scene starts with the driver seated or walking up to the door, and both ways end in
 * PersonChange. getOut and getIn are opposites: they swap the car's interface and camera for those
 * of the walking driver. onFoot changes at once on getting out, while PersonOutChk follows after a
 * delay, when the driver can be controlled.
 */
#include "cockpit/driver_seat.hpp"

#include "cockpit/camera_views.hpp"
#include "cockpit/car_door.hpp"
#include "cockpit/horn.hpp"
#include "engine/services/display.hpp"
#include "vehicle/car/car_controle_script_android.hpp"
#include "vehicle/car/steering_wheel.hpp"
#include "vehicle/fuel/fuel_tank.hpp"
#include "vehicle/fuel/interaction_car.hpp"
#include "world/traffic/follower.hpp"
#include "world/walking/cgui.hpp"
#include "world/walking/character.hpp"
#include "world/walking/character_camera.hpp"
#include "world/walking/character_interaction.hpp"

namespace rw {
namespace {

constexpr float kReachDoorTime = 1.2f, kSeatedTime = 3.4f; // s after the start
constexpr float kOutTime = 2.5f;                           // s after the press
constexpr float kShadowDistance = 8;                       // m

float doorTime(CarSlot slot) {
    // The comparison relies on the order of CarSlot: Zephyr to Pulse take 3 s, the others 2.
    return slot >= CarSlot::Zephyr && slot <= CarSlot::Pulse ? 3 : 2;
}

} // namespace

void DriverSeat::onStart() {
    if (driver && startsSeated)
        PersonChange();
    else if (driver)
        walkUp();
}

// The car's own cameras and interface are on throughout.
void DriverSeat::walkUp() {
    CarInPerson->hide();
    PauseBTn->hide();
    driver->placeAt(approach->pose());
    driver->object().show();
    // Without the player's control, the driver heads for moveTarget alone.
    driver->canControl = false;
    driver->moveTarget = door->interactionStartCollider->object().position();
    after(kReachDoorTime, "Interact", [this] {
        driver->StartGoToInteraction(door);
        driver->interaction->arrive();
    });
    // Both delays count from the start, so 2.2 s remain between reaching the door and sitting,
    // longer than the 2 s of a door swing.
    after(kSeatedTime, "PersonChange", &DriverSeat::PersonChange);
}

void DriverSeat::PersonChange() {
    sitDown();
    PauseBTn->show();
    cockpit().PersonBtnOn = true;
}

// Shared by the start of a scene and getIn, so it must work whether or not the driver has been
// walking.
void DriverSeat::sitDown() {
    driver->setPresent(false);
    driver->interaction->settleIn(*door);
    door->carry(*driver);
    // The driver may be seated in mid-swing, and the door must not stay ajar.
    door->frontLeftDoor->stop();
    CarInPerson->show();
}

void DriverSeat::getOut() {
    GearSwich& cockpit = this->cockpit();
    // Comes before the early returns, so the horn falls silent in every case.
    cockpit.parts.horn->BBangMiddle->stop();
    // In a licence test, getting out is a fault: it costs a penalty and the driver stays in the
    // car.
    if (isLicenceTest(cockpit.SceneChk)) {
        cockpit.gamjumwin(Penalty::GotOut);
        return cockpit.silkyuck->play();
    }
    if (!driver || cockpit.onFoot)
        return;
    // Set at once, so that a second press during the animation returns above.
    cockpit.onFoot = true;
    keepAttendantAside(true);
    // Their keys will not be heard when they come up.
    car().brakeexit();
    car().accelexit();
    // Must precede switchOff, whose mirrors depend on whether CanvasCar is active.
    cockpit.CanvasCar->hide();
    cockpit.showNavigator(false);
    cockpit.parts.views->switchOff();
    display().shadowDistance = kShadowDistance;

    CarInPerson->hide();
    // Withheld until PoutChk, 2.5 s after the press.
    driver->gui->controlsOffered = false;
    driver->cameraController->GetCarEnterAni();
    driver->setPresent(true);
    driver->InterruptInteraction();
    after(kOutTime, "PoutChk", &DriverSeat::PoutChk);
    if (const Ref<CarDistanceLink> follower = scene().findComponent<CarDistanceLink>())
        follower->trdPerson();
}

void DriverSeat::PoutChk() {
    // From here on, the closing sound of the door also calls CarChk.
    cockpit().PersonOutChk = true;
    driver->gui->controlsOffered = true;
}

void DriverSeat::getIn() {
    GearSwich& cockpit = this->cockpit();
    cockpit.onFoot = cockpit.PersonOutChk = false;
    keepAttendantAside(false);
    sitDown();
    // Shown before select, so that the mirrors of the chosen view come back with it.
    cockpit.CanvasCar->show();
    cockpit.showNavigator(cockpit.NaviActive);
    // The roadside view is not resumed; the chase view replaces it.
    cockpit.parts.views->select(cockpit.SWCameraV == CameraView::Roadside ? CameraView::Chase : cockpit.SWCameraV);
    if (const Ref<CarDistanceLink> follower = scene().findComponent<CarDistanceLink>())
        follower->CarChk();
}

// The driver on foot walks through him, and cannot push him off his post.
void DriverSeat::keepAttendantAside(bool aside) {
    if (const Ref<FuelTank>& tank = car().parts.tank; tank && tank->GasWorker)
        tank->GasWorker->setSolid(!aside);
}

// DoorChk flips immediately, while DoorIkChk marks the time that the movement takes. The exit
// button is hidden for that time.
void DriverSeat::flipDoor() {
    GearSwich& cockpit = this->cockpit();
    cockpit.DoorChk = !cockpit.DoorChk;
    cockpit.DoorIkChk = true;
    cockpit.showExitButton(false);
    // A second flip during the movement starts the wait afresh instead of letting the earlier call
    // end it too soon.
    cancelCalls("DoorInvoke");
    after(doorTime(cockpit.SaveData2), "DoorInvoke", [&cockpit] {
        cockpit.DoorIkChk = false;
        // Judged when the door has finished moving, as the lever may have been shifted meanwhile.
        cockpit.showExitButton(cockpit.DoorChk && cockpit.lever() == Lever::P && !cockpit.safeswnum);
    });
}

// side is -1 or 1. With the wheel straight, the hands mirror each other, 12 degrees off the
// horizontal. Turning the wheel carries both around the hub the same way. The result lies a hand's
// length behind the rim, because the arm is solved to the wrist and not to the grip.
Vec3 SteeringHands::wrist(float side, float wheelAngle) const {
    constexpr float kHandLength = 0.07f; // m
    const Vec3 grip = euler(0, 0, side * 12 - wheelAngle) * kRight * side * radius;
    return hub.position + hub.rotation * (grip - kForward * kHandLength);
}

void SteeringHands::onLateFrame() {
    constexpr float kFurthest = 70; // Degrees
    const float angle = std::clamp(wheel->wheelAngle, -kFurthest, kFurthest);
    // Skips the solving while the clamped angle is unchanged. From 90 to 120 degrees both clamp to
    // 70, so the hands rest while the wheel turns on.
    if (std::exchange(angle_, angle) == angle)
        return;
    // The first arm gets side -1 and the second 1, so the order of arms matters. The elbow is
    // aimed outwards and below the upper arm.
    for (float side = -1; const Limb& arm : arms) {
        const Vec3 elbow = arm.upper->position() + object().toWorldDirection({side * 0.3f, -0.6f, 0});
        solveTwoBone(arm, object().toWorldPoint(wrist(side, angle)), elbow);
        side = 1;
    }
}

} // namespace rw
