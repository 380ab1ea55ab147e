/*
 * Assembles the motorbike that can be ridden: a physics body, the visual model on a part that
 * leans, and a BikeControl that is given its wheels, tuning, sounds and effects. The model is
 * built first, since the colliders, lights, flames and controller all refer to its parts. The
 * camera is a separate step that takes the finished bike and is hung beside it, not on it.
 */
#include "content/bike/motorbike.hpp"

#include "common/layers.hpp"
#include "common/tags.hpp"
#include "content/bike/rider.hpp"
#include "content/rig/chase_view.hpp"
#include "content/rig/tyre_effects.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/render/lighting.hpp"
#include "vehicle/bike/police_lights.hpp"

namespace rw::content {
namespace {

using Zorvik2::BikeControl;

/// It weighs what a car does, which the forces of its rules are made for. Its centre of mass is where the tyres push,
/// so that it neither dives nor rears by itself, and well back, so that first gear does not spin the wheel.
void tune(BikeControl& bike) {
    bike.bikeWheels.setting = {.Radius = bike::kWheelRadius, .Weight = 40, .Distance = 0.12f};
    Zorvik2::BikeSetting& setting = bike.bikeSetting;
    // The body's origin is kBikeRideHeight above the road, so this puts the centre of mass 12 cm
    // above it.
    setting.shiftCentre = {0, 0.12f - kBikeRideHeight, -0.28f};
    setting.springs = 110000;
    setting.dampers = 11000;
    setting.stiffness = 2;
    setting.bikePower = 112;
    setting.shiftPower = 220;
    setting.brakePower = 2700;
    setting.coastBrake = 330;
    // The first, negative ratio is reverse; the five after it fall from first gear to fifth.
    setting.gears = {-4, 5.2f, 4.2f, 3.4f, 2.7f, 2.2f};
    setting.LimitBackwardSpeed = 12;
    setting.maxSteerAngle = 18.5f;
    setting.maxTurn = 2.1f;
    setting.maxWheelie = 27;
    setting.speedWheelie = 45;
}

// Makes a sound come from its place in the world, and hands the source back so that the call can
// wrap the one that creates it.
AudioSource& carried(AudioSource& source) {
    source.spatialBlend = 1;
    source.minDistance = 8;
    return source;
}

void addSounds(BikeControl& bike) {
    Object& holder = bike.object().addChild("Sounds");
    const auto loop = [&](AudioClipPtr clip) -> AudioSource& {
        auto& source = holder.add<AudioSource>(std::move(clip));
        // The engine loops run from the start but at volume 0, so none is heard until its volume
        // is raised.
        source.loop = source.playOnEnable = true;
        source.volume = 0;
        return carried(source);
    };
    bike.bikeSounds = {.IdleEngine = loop(engineLayerClip(CarSlot::Patrol, 0)),
                       .LowEngine = loop(engineLoopClip(CarSlot::Patrol)),
                       .HighEngine = loop(engineLayerClip(CarSlot::Patrol, 5)),
                       .lowCrash = carried(addSound(holder, Sound::Crash1)),
                       .nitro = carried(addSound(holder, Sound::Nitro)),
                       .switchGear = carried(addSound(holder, Sound::GearLever))};
    bike.bikeSounds.lowCrash->volume = 0.5f;
}

ParticleSystem& addFlame(Object& model, float side) {
    // The constant is the right exhaust; a side of -1 reverses x for the left one. The half turn
    // about y points the flame backwards, and local space keeps it attached while the bike moves.
    return model.addChild("Flame", bike::kExhaust * Vec3(side, 1, 1), euler(-8, 180, 0))
        .add<ParticleSystem>(ParticleSettings{.material = makeMaterial({.blend = Blend::Additive}),
                                              .rate = 0,
                                              .localSpace = true,
                                              .coneAngle = 4,
                                              .lifetime = {0.14f, 0.24f},
                                              .speed = {2.5f, 4},
                                              .size = {0.22f, 0.3f},
                                              .color = Color::hex(0x6db8ff),
                                              .endTint = {1, 0.5f, 0.2f, 0},
                                              .endScale = 0.4f});
}

// Fills a fresh object each time the WheelParticle template is used, so it must not rely on
// anything of one particular bike.
void buildWheelEffect(Object& root) {
    root.addChild("Puffs", {0, -0.2f, 0}, euler(-90, 0, 0))
        .add<ParticleSystem>(ParticleSettings{.material = makeMaterial({.blend = Blend::Alpha}),
                                              .playOnEnable = false,
                                              .rate = 40,
                                              .coneAngle = 50,
                                              .lifetime = {0.5f, 0.9f},
                                              .size = {0.25f, 0.45f},
                                              .color = kWhite.withAlpha(0.25f),
                                              .endScale = 4,
                                              .drag = 1.5f});
    carried(addSound(root, Sound::Wind)).pitch = 1.8f;
}

void addEffects(BikeControl& bike, const BikeModel& model) {
    bike.bikeLights.brakeLights = model.brakeGlows;
    // The wheel effect is handed over as a template, while the two flames are made here at once,
    // left before right.
    bike.bikeParticles = {std::make_shared<const ObjectTemplate>(ObjectTemplate{"WheelParticle", buildWheelEffect}),
                          addFlame(*model.root, -1), addFlame(*model.root, 1)};
    // Only a circuit tells its surfaces apart: there the track has a tag, and the rest is grass and gravel.
    constexpr Color kSmoke = Color::hex(0xe8eaee, 0.25f), kDust = Color::hex(0xc9b48c, 0.35f);
    const bool circuit = bool(bike.scene().findByTag(tag::OutStreet));
    // The first entry has no tag and covers ordinary ground. On a circuit it is marked as grounded
    // and throws dust, and the tagged track gives smoke. Elsewhere nothing carries the tag, so the
    // first entry alone serves and gives smoke.
    bike.bikeSetting.hitGround = {{.grounded = circuit, .brakeColor = circuit ? kDust : kSmoke},
                                  {std::string(tag::OutStreet), false, kSmoke}};
    sceneTyreEffects(bike.scene());
    bike.addSkidmarks = [](Wheel& wheel, bool back) -> Script& { return addBikeSkidmarks(wheel, back); };
}

void addLights(Object& body, const BikeModel& model) {
    // Hangs on the body and not on MainBody, so the beam does not tilt when the bike leans.
    auto& beam = body.addChild("Headlight", {0, 0.3f, 1.1f}, euler(7, 0, 0)).add<Light>();
    beam.kind = Light::Kind::Spot;
    beam.color = Color::hex(0xfff4de);
    beam.intensity = 2;
    beam.range = 45;

    auto& police = body.add<PoliceLights>();
    police.RedLights = {model.redLamps};
    police.BlueLights = {model.blueLamps};
    police.policeAudioSource = carried(addSound(body, Sound::SirenWail));
    police.policeAudioSource->volume = 0.35f;
    // The first clip is the one that the source already holds.
    for (const Sound siren : {Sound::SirenWail, Sound::SirenYelp, Sound::SirenTwoTone, Sound::SirenWarble})
        police.policeAudioClips.push_back(soundClip(siren));
}

void addColliders(Object& body, const BikeModel& model) {
    // Low friction lets the bike slide along a wall instead of catching on it.
    constexpr PhysicsMaterial kGlancing{.staticFriction = 0.25f, .dynamicFriction = 0.25f};
    body.setLayer(layer::MainCar);
    body.add<Body>(BodySettings{.mass = 1400, .linearDrag = 0.01f});
    body.add<BoxCollider>(Vec3(0.72f, 0.8f, 2.1f), Vec3(0, 0.08f, 0)).setMaterial(kGlancing);
    for (Object* wheel : {&*model.frontWheel, &*model.backWheel}) {
        wheel->setLayer(layer::MainCarOne);
        // The wheels' boxes start disabled, so at first the one large box does all the colliding.
        wheel->add<BoxCollider>(Vec3(0.1f, 0.5f, 0.5f)).setEnabled(false);
    }
}

} // namespace

BikeControl& addMotorbike(Object& parent, const MotorbikeSettings& settings) {
    Object& body = parent.addChild(settings.name, settings.pose.position, settings.pose.rotation);
    // It leans and rears about the point where the back tyre meets the road.
    Object& mainBody = body.addChild("MainBody", {0, -kBikeRideHeight, bike::kBackHub.z});
    const BikeModel model = buildBikeModel(mainBody, settings.paint);
    // Cancels the offset of MainBody: -0.76 + 0.76 = 0, so the model stays centred on the body
    // although it leans about the back wheel.
    model.root->setLocalPosition({0, 0, -bike::kBackHub.z});
    body.addChild("Shadow", {0, -kBikeRideHeight, 0}).add<ContactShadow>().size = bike::kFootprint;
    addColliders(body, model);

    auto& bike = body.add<BikeControl>();
    bike.controlMode = Zorvik2::ControlMode::touch;
    // Wheels come first, then axles, front before back in both pairs.
    bike.bikeWheels.wheels = {model.frontWheel, model.backWheel, model.frontAxle, model.backAxle};
    bike.bikeSetting.MainBody = mainBody;
    bike.bikeSetting.bikeSteer = model.steering;
    // Both views are children of the model and so lean with it. The first is 1.38 m above the
    // road, just over the top of the screen at 1.37 m.
    bike.bikeSetting.cameraSwitchView = {model.root->addChild("ScreenView", {0, 1.38f, 0.14f}, euler(19, 0, 0)),
                                         model.root->addChild("FlankView", {1.0f, 1.05f, -2.3f}, euler(4, -5, 0))};
    tune(bike);
    addSounds(bike);
    addEffects(bike, model);
    addLights(body, model);
    addRider(bike, model);
    return bike;
}

// The camera becomes a sibling of the bike, so it does not inherit the bike's movement; the bike
// therefore needs a parent.
Zorvik2::BikeCamera& addBikeCamera(Object& bike) {
    Object& holder = bike.parent()->addChild("MainCamera");
    addViewCamera(holder).nearClip = 0.12f;
    auto& camera = holder.add<Zorvik2::BikeCamera>();
    // Now, and not when it starts: a button held as the bike appears reaches it in that frame.
    camera.follow(bike);
    camera.distance = 4.3f;
    camera.height = 0.45f;
    camera.Angle = 12;
    camera.smooth = 0.22f;
    // Only the default layer can block the view. The bike's own colliders are on other layers and
    // so do not count as obstacles.
    camera.lineOfSightMask = {layer::Default};
    return camera;
}

} // namespace rw::content
