/*
 * Makes the two forms a player's vehicle takes in an online race. fitForOnlineRace adds a step to
 * the settings of a whole rig, and so must be called before defineOnlineRig takes those settings
 * over. The template then looks at the identity each time it builds: a local one gets the whole
 * rig, the others go to buildRemoteRig. Both forms pass through addNetworkParts, which gives them
 * the same streams in the same order.
 */
#include "content/online/online_rig.hpp"

#include "common/layers.hpp"
#include "common/palette.hpp"
#include "content/bike/motorbike.hpp"
#include "content/bike/rider.hpp"
#include "content/cars/car_model.hpp"
#include "content/geometry/mesh_builder.hpp"
#include "content/online/star.hpp"
#include "content/race/course.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/core/utf8.hpp"
#include "engine/physics/collider.hpp"
#include "multiplayer/online/online_rig.hpp"
#include "multiplayer/online/online_standings.hpp"
#include "multiplayer/online/stars.hpp"
#include "multiplayer/track/grid_start.hpp"
#include "vehicle/car/car_setup.hpp"
#include "vehicle/car/rig_identity.hpp"
#include "world/navigator/map.hpp"

namespace rw::content {
namespace {

constexpr float kLabelHeight = 1.25f;  // m above the origin of most vehicles
constexpr float kLetterHeight = 0.42f; // m

/// What both kinds of copy have. `moved` carries the pose; `fittings` is on the vehicle.
SecondPlayerChk& addNetworkParts(Object& root, Object& moved, Object& fittings) {
    // The view must be on the root already, and so must a child called "Car". fitForOnlineRace
    // sees to the view itself; a remote copy has to arrive with one.
    net::NetworkView& view = *root.get<net::NetworkView>();
    root.add<LumeqViewOn>().myView2 = moved.add<net::TransformSync>(view);
    root.add<SyncData>(view);
    root.child("Car")->add<TagNameChange>();
    fittings.setTag(tag::PlayerCar);

    // Both sensors come from the same builder and differ in the component added to them. They are
    // made on every copy and then listed in ownerOnly.
    Object& sensor = addCheckpointSensor(fittings);
    sensor.add<ChkTriggerMP>();
    Object& finish = addCheckpointSensor(fittings);
    finish.setName("RaceFinishCollider");
    finish.add<RaceFinishColliderMP>().box = finish.get<BoxCollider>();

    auto& check = root.add<SecondPlayerChk>();
    check.ScoreText = addStarPopup(fittings, kLabelHeight);
    check.ownerOnly = {sensor, finish};
    return check;
}

/// A dark ground for a name, with a tip that points down at the vehicle.
MeshPtr plateFor(std::string_view name) {
    // Half the plate's width. Each character adds 0.105 m, or about 0.18 m from U+1100 on, where
    // the wide scripts begin: "Ab12" gives 0.16 + 4 * 0.105 = 0.58, a plate of 1.16 m. The name is
    // decoded first so that characters are counted and not bytes. With an empty name the plate is
    // still wider than its tip.
    float half = 0.16f; // m
    for (const char32_t character : decodeUtf8(name))
        half += kLetterHeight * (character < 0x1100 ? 0.25f : 0.42f);
    MeshBuilder b;
    b.panel({0, 0.4f, 0.05f}, {2 * half, 0.5f}).triangle({0, 0, 0.05f}, {-0.14f, 0.15f, 0.05f}, {0.14f, 0.15f, 0.05f});
    return b.share();
}

// The vehicle must already hang below the object with the NetworkView, since the owner's nickname
// is found through the parents. It only sets the plate's width; the text itself is left to the
// holder of the returned label.
Text3D& addNameLabel(Object& vehicle) {
    Object& holder = vehicle.addChild("labelposition", kUp * kLabelHeight);
    auto& billboard = holder.add<Brellix::UIBillboard>();
    billboard.scaleWithDistance = true;
    billboard.scaleMultiplier = 3.4f;
    billboard.leastScale = 0.8f;
    const MeshPtr plate = plateFor(vehicle.getInParents<net::NetworkView>()->owner()->nickname);
    holder.add<MeshRenderer>(plate, makeMaterial({.shading = Shading::Unlit, .color = Color::hex(0x131b27)}))
        .castsShadow = false;
    auto& label = holder.addChild("label", kUp * 0.4f).add<Text3D>();
    label.height = kLetterHeight;
    return label;
}

// The car is shifted so that its own height groundHeight comes to the level of the root. Wheels 0
// and 1 steer, and the wheelbase is the distance in z from hub 0 to hub 2.
void fitCar(RemoteVehicle& vehicle, CarSlot slot, std::optional<Color> paint) {
    Object& car = vehicle.object();
    const CarDimensions& size = carDimensions(slot);
    const CarModel model = buildCarModel(car, slot, CarDetail::Traffic, paint);
    car.setLocalPosition(-kUp * size.groundHeight);
    car.add<BoxCollider>(carSetup(slot).mounts.boxSize, carSetup(slot).mounts.boxCentre);
    vehicle.steeredWheels = {model.wheels[0], model.wheels[1]};
    vehicle.otherWheels = {model.wheels[2], model.wheels[3]};
    vehicle.wheelRadius = size.wheelRadius;
    vehicle.wheelbase = size.hubs[0].z - size.hubs[2].z;
    vehicle.brakeLamps = model.lamps.brake;
}

void fitBike(RemoteVehicle& vehicle, std::optional<Color> paint) {
    Object& car = vehicle.object();
    car.setLocalPosition(kUp * kBikeRideHeight);
    car.add<BoxCollider>(Vec3(bike::kFootprint.x, 1, bike::kFootprint.y), kUp * 0.1f);
    // Lowered by as much as the car was raised, so the leaning part has its origin at the root's
    // level and tilts about that, not about the middle of the body.
    vehicle.leaning = car.addChild("Bike1", -kUp * kBikeRideHeight);
    const BikeModel model = buildBikeModel(*vehicle.leaning, paint);
    addStillRider(model);
    vehicle.otherWheels = {model.frontWheel, model.backWheel};
    vehicle.wheelRadius = bike::kWheelRadius;
}

/// No cockpit, cameras, wheels or driver: eight of those would be too much to draw and to simulate.
void buildRemoteRig(Object& root) {
    const RigIdentity identity = rigIdentity(root);
    Object& car = root.addChild("Car");
    car.setLayer(layer::Opponent);
    // Kinematic, because the pose comes from the TransformSync and not from forces.
    car.add<Body>(BodySettings{.kinematic = true});
    addNetworkParts(root, car, car.addChild("Fittings")).label = addNameLabel(car);

    auto& vehicle = car.add<RemoteVehicle>();
    // addNetworkParts has put it on the car, so this can't come earlier.
    vehicle.motion = car.get<net::TransformSync>();
    // Paint 0 stands for no choice and leaves the model its own colour, as does a vehicle that
    // can't be painted.
    const auto paint =
        identity.paint != 0 && isPaintable(identity.slot) ? std::optional(kPalette[identity.paint]) : std::nullopt;
    if (isMotorbike(identity.slot))
        fitBike(vehicle, paint);
    else
        fitCar(vehicle, identity.slot, paint);
    // The collider is made by fitBike or fitCar, so this comes after them.
    car.get<BoxCollider>()->setMaterial({.staticFriction = 0.1f, .dynamicFriction = 0.1f});

    AudioSource& engine =
        *(vehicle.engine = car.add<AudioSource>(isElectric(identity.slot) ? soundClip(Sound::ElectricMotor)
                                                                          : engineLoopClip(identity.slot)));
    engine.loop = engine.playOnEnable = true;
    engine.spatialBlend = 1;
    engine.volume = 0.4f;
    engine.maxDistance = 60;
}

} // namespace

void fitForOnlineRace(RigSettings& settings, ui::Text& placeDisplay) {
    settings.extend = [before = std::move(settings.extend), place = Ref(placeDisplay)](const Rig& rig) {
        // Before the earlier hook, so that what it adds can already find the view.
        rig.root->getOrAdd<net::NetworkView>();
        if (before)
            before(rig);
        // The start hands the fittings to the motorbike, if that is what is ridden.
        Object& fittings = rig.car->object().addChild("Fittings");
        auto& start = rig.root->add<GridStart>(*rig.cockpit);
        start.sensor = fittings;
        start.standing = false;
        // The fittings carry the pose as well as the sensors here. What is sent therefore follows
        // whichever vehicle they are handed to.
        addNetworkParts(*rig.root, fittings, fittings);
        // Set only on the player's own rig; remote copies have no display for the place.
        rig.root->get<SyncData>()->PositionDisplay = place;
    };
}

TemplatePtr defineOnlineRig(Scene& scene, RigSettings settings) {
    // The whole rig is defined once, here, and built only for a local identity. The identity must
    // therefore be known by the time the template builds.
    const auto build = [own = defineRig(scene, std::move(settings))](Object& root) {
        if (rigIdentity(root).local)
            own->build(root);
        else
            buildRemoteRig(root);
    };
    return scene.defineTemplate(std::string(Orlandex::Wayloom::Map::kOnlineRig), build);
}

} // namespace rw::content
