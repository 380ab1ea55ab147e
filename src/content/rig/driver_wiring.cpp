#include "content/rig/driver_wiring.hpp"

#include "cockpit/camera_views.hpp"
#include "cockpit/car_door.hpp"
#include "cockpit/driver_seat.hpp"
#include "common/layers.hpp"
#include "content/people/action_clips.hpp"
#include "content/sounds/sounds.hpp"
#include "content/walking/walker.hpp"
#include "engine/core/assets.hpp"
#include "engine/render/camera.hpp"
#include "vehicle/fuel/interaction_car.hpp"
#include "vehicle/parts/part_toggle.hpp"
#include "world/walking/character_camera.hpp"

namespace rw::content {
namespace {

constexpr float kApproach = 1.9f; // m walked as a drive begins

struct Driver {
    std::string_view look;
    float seatedSize; ///< Cabins are tight: in the seat a figure is this much of its size on foot.
};
constexpr Driver kMan{"man", 0.85f}, kWoman{"woman", 0.9f};

SeatedPose addSeatedDriver(DriverSeat& seat, const Rig& rig, const CarModel& model, Vec3 hips, const Driver& driver) {
    Object& car = rig.car->object();
    seat.CarInPerson = car.addChild("CarInPerson");
    Object& shown = seat.CarInPerson->addChild("CarInActive");
    rig.cockpit->parts.views->outsideOnly = shown;
    const Person person = buildPerson(shown, driver.look);
    person.root->setLocalScale(person.root->localScale() * driver.seatedSize);
    person.skin->castsShadow = false;

    auto& hands = shown.add<SteeringHands>();
    hands.wheel = rig.car->imt3;
    hands.hub = {model.root->toLocalPoint(model.steeringWheel->position()),
                 conjugate(model.root->rotation()) * model.steeringWheel->rotation()};
    hands.arms = {person.arm(Side::Left), person.arm(Side::Right)};
    // Forward on the cushion, if that is what it takes to reach the wheel.
    hips.z = std::max(hips.z, hands.hub.position.z - 0.5f);
    const SeatedPose pose{.hips = hips,
                          .recline = 10,
                          .wrists = {hands.wrist(-1, 0), hands.wrist(1, 0)},
                          .ankles = {hips + Vec3(-0.1f, -0.08f, 0.64f), hips + Vec3(0.1f, -0.08f, 0.64f)}};
    content::seat(person, pose);
    return pose;
}

BoardingPath boardingPath(const CarDimensions& size, const SeatedPose& seated) {
    const float side = size.body.min.x, ground = size.groundHeight;
    const Pose stand = size.doorHingedAtRear ? Pose{{side - 0.5f, ground, size.doorFront + 0.3f}, euler(0, 140, 0)}
                                             : Pose{{side - 0.45f, ground, size.doorRear - 0.3f}, euler(0, 15, 0)};
    const float doorway = size.doorHingedAtRear ? seated.hips.z : std::min(seated.hips.z, size.doorFront - 0.6f);
    return {stand, {side - 0.22f, ground, doorway}, seated};
}

void addBoardingClips(Animator& animator, const BoardingPath& path, const std::string& key) {
    const auto clip = [&](std::string_view name, AnimationClip (*make)(const BoardingPath&, Doorway), Doorway doorway) {
        return cached<AnimationClip>(format("{}/{}", key, name), [&] { return make(path, doorway); });
    };
    using namespace boarding;
    // Each car has clips of its own, as low as its seat is.
    for (const std::string_view trigger : {kInUpright, kInLow})
        addAction(animator, trigger, clip(kInUpright, getInClip, Doorway::Shut), 0.15f, true);
    addAction(animator, kInNoDoor, clip(kInNoDoor, getInClip, Doorway::Open), 0.15f, true);
    addAction(animator, kOut, clip(kOut, getOutClip, Doorway::Shut), 0, false);
    addAction(animator, kOutNoDoor, clip(kOutNoDoor, getOutClip, Doorway::Open), 0, false);
}

InteractionCar& addDoor(const Rig& rig, const CarModel& model, const BoardingPath& path) {
    Object& car = rig.car->object();
    // On the driver's side alone, from where the walk to the door is clear.
    Object& trigger = car.addChild(std::string(InteractiveObject::kTrigger), path.stand.position + kUp * 0.8f);
    trigger.setLayer(layer::Usable);
    auto& door = trigger.add<InteractionCar>();
    door.bc = trigger.add<BoxCollider>(Vec3(2, 1.6f, 5), Vec3(-0.8f, 0, 0.4f));
    door.bc->setTrigger(true);
    door.imt2 = rig.cockpit;
    door.description = "foot.get_in";
    door.isInterruptable = true;
    door.interactionStartCollider = addStandingPoint(car, path.stand);
    door.cameraCenter = car.addChild("CameraCenter", path.stand.position + kUp * 1.35f).add<CameraOrbitCenterInfo>();
    door.cameraCenter->offsets = {.closeOffset = {}, .normalOffset = {0, 0, -4.2f}};

    const auto panel = std::ranges::find_if(model.panels, [](const CarPanel& candidate) {
        return candidate.kind == CarPanel::Kind::Door && candidate.side == CarPanel::Side::Left;
    });
    auto& swing = trigger.add<CarDoor>();
    swing.imt = rig.cockpit;
    swing.pose = [moved = *panel](float openness) { moved.pose(openness); };
    swing.source = trigger.add<AudioSource>();
    swing.doorOpenSound = soundClip(Sound::DoorOpen);
    swing.doorCloseSound = soundClip(Sound::DoorClose);
    door.frontLeftDoor = swing;
    return door;
}

void addPauseButton(const Rig& rig, Object& canvas) {
    ui::Button& pause = addIconButton(canvas, "pausePerson",
                                      Placement::at(ui::kTopLeft, {theme::kMargin, -theme::kMargin}, kSwitchSize),
                                      "pause", Key::Escape);
    pause.onClick.subscribe(*rig.cockpit, &GearSwich::pausePerson);
}

void addWalkingDriver(DriverSeat& seat, const Rig& rig, const CarModel& model, CarSlot slot, const Driver& driver,
                      const SeatedPose& seated) {
    const Walker walker = addWalker(*rig.root, "Character", driver.look);
    Character& character = *walker.character;
    addPauseButton(rig, handToPlayer(walker));
    character.setPresent(false);
    character.cameraController->object().get<Camera>()->farClip = rig.cockpit->parts.views->DownCamera->farClip;

    BoardingPath path = boardingPath(carDimensions(slot), seated);
    path.figureScale = walker.person.root->localScale().y;
    path.seatedSize = driver.seatedSize;
    addBoardingClips(*character.animator, path, format("boarding/{}/{}", number(slot), driver.look));
    // Along the car, so that the first steps do not lead into it.
    const float standYaw = eulerAngles(path.stand.rotation).y;
    character.cameraController->openingAngles.x = deltaAngle(standYaw, standYaw < 90 ? 0 : 180);

    seat.driver = character;
    seat.door = addDoor(rig, model, path);
    seat.approach = rig.car->object().addChild(
        "PersonPosition", path.stand.position - path.stand.rotation * kForward * kApproach, path.stand.rotation);
    seat.PauseBTn = rig.screen.pause->object();
}

} // namespace

void fitDriver(const Rig& rig, const CarModel& model, CarSlot slot) {
    const Preferences& prefs = rig.root->scene().game().prefs();
    const Driver& driver = prefs.getInt(pref::PersonActive) == 1 ? kWoman : kMan;
    auto& seat = rig.add(&CockpitParts::seat);
    const SeatedPose seated = addSeatedDriver(seat, rig, model, carDimensions(slot).driverHip, driver);
    rig.screen.getOut->onClick.subscribe(*rig.cockpit, &GearSwich::PersonChk);

    const Mode mode = storedMode(prefs);
    seat.startsSeated = rig.startsSeated;
    if (hasWalkingDriver(slot) && !isLicenceTest(mode) && !rigIdentity(*rig.root).online)
        addWalkingDriver(seat, rig, model, slot, driver, seated);
    rig.cockpit->beltchk = seat.startsSeated || !seat.driver;
    if (const Ref<SianOpen> roof = model.root->getInTree<SianOpen>(Search::All)) {
        roof->Person = seat.CarInPerson;
        roof->OutPerson = seat.driver ? &seat.driver->object() : nullptr;
    }
}

} // namespace rw::content
