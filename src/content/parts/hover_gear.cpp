/*
 * Turns a car into a hovercraft, with jets that come out of either its folded wheels or separate
 * pods. addWheelFolding gives a wheel the clips that lay it flat and raise it again; addHoverGear
 * sets up the controller, one thruster for each corner, the jets and a light. Both rely on
 * foldedHub(), so the jets of folding wheels start where the clips leave the wheels. Everything is
 * built at rest, with the engine off and the thrusters hidden, so that the car can still drive as
 * usual.
 */
#include "content/parts/hover_gear.hpp"

#include "content/parts/accessories.hpp"
#include "content/parts/part_motion.hpp"
#include "engine/core/assets.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/particles.hpp"
#include "vehicle/car/car_setup.hpp"

namespace rw::content {
namespace {

constexpr Color kJet = Color::hex(0x38c4ff);
constexpr float kRideHeight = 1.05f; ///< m; the thrusters' rest length
constexpr float kFoldTime = 0.9f;    ///< s

float sideOf(std::size_t corner) {
    // Even corners are on the left, at negative x. Corners 0 and 1 are in front, 2 and 3 at the
    // back.
    return corner % 2 == 0 ? -1.0f : 1.0f;
}

Vec3 foldedAngles(std::size_t corner) {
    // The sign differs by side so that both outer faces turn down: +90 degrees on the left, -90 on
    // the right.
    return {0, 0, -90 * sideOf(corner)};
}

/// The hub of a wheel that lies face down.
Vec3 foldedHub(CarSlot slot, std::size_t corner) {
    // 14 cm outwards and 10 cm down from the rolling place.
    return carDimensions(slot).hubs[corner] + Vec3(0.14f * sideOf(corner), -0.1f, 0);
}

/// The jet falls by its weight, and the throttle blows it backwards.
ParticleSettings jetSettings(float width) {
    // `width` scales the outlet and the particles together. At 110 a second and at most 0.25 s of
    // life about 28 exist at once, within the limit of 40.
    return {.material = makeMaterial({.shading = Shading::Unlit, .blend = Blend::Additive}),
            .maxParticles = 40,
            .playOnEnable = false,
            .rate = 110,
            .localSpace = true,
            .boxSize = Vec3(0.25f, 0, 0.25f) * width,
            .coneAngle = 0,
            .lifetime = {0.16f, 0.25f},
            .size = {width * 0.8f, width},
            .color = kJet.withAlpha(0.7f),
            .endTint = Color::hex(0x5060ff, 0.1f),
            .endScale = 0.3f,
            .gravity = 2.8f,
            .stretch = 0.04f};
}

void buildGroundSmoke(Object& root) {
    // The negative gravity lets the dust rise slowly, while the drag soon stops its outward rush.
    root.add<ParticleSystem>(ParticleSettings{.material = makeMaterial({.blend = Blend::Alpha}),
                                              .maxParticles = 20,
                                              .playOnEnable = false,
                                              .rate = 16,
                                              .coneAngle = 180,
                                              .lifetime = {0.5f, 0.9f},
                                              .speed = {1.5f, 3},
                                              .size = {0.35f, 0.5f},
                                              .spin = {-60, 60},
                                              .color = Color::hex(0xe6e4de, 0.3f),
                                              .endScale = 3,
                                              .gravity = -0.12f,
                                              .drag = 2});
}

void drawPod(MeshBuilder& b) {
    b.part(kMetalPart).color(Color::hex(0x5a5f69)).lathe({{0.15f, 0}, {0.17f, 0.02f}, {0.13f, 0.12f}}, 14);
    // A dark disc over the lower opening, of the same 0.15 m radius, makes the pod look hollow.
    b.part(kMattPart).color(Color::hex(0x0a0c10)).disc({}, -kUp, 0.15f, 14);
}

/// Two bands of light round a tyre; hidden.
void addGlowRings(Object& wheel, CarSlot slot) {
    const CarDimensions& car = carDimensions(slot);
    const MeshPtr rings = cached<Mesh>(format("parts/rings/{}", number(slot)), [&] {
        MeshBuilder b;
        b.color(lerp(kJet, kWhite, 0.25f)).mirrored([&] {
            // 4 mm clear of the tyre, so that the bands do not flicker against its tread.
            const float radius = car.wheelRadius + 0.004f;
            b.cone(kRight * 0.035f, kRight * 0.06f, radius, radius, 28, false);
        });
        return b.build();
    });
    Object& object = wheel.addChild("GlowRings");
    object.add<MeshRenderer>(rings, cars::sharedMaterial(cars::Coat::Glow)).castsShadow = false;
    object.hide();
}

/// Where the jet leaves the car.
Vec3 nozzleAt(CarSlot slot, std::size_t corner, bool foldsWheels) {
    const CarDimensions& car = carDimensions(slot);
    if (foldsWheels)
        return foldedHub(slot, corner) - kUp * (car.wheelWidth / 2 + 0.03f);
    const Vec3 hub = car.hubs[corner];
    // Pods sit further in than the wheels and towards the middle of the car: a front hub at z =
    // 1.3 with a radius of 0.33 puts the pod at 0.73, and a rear hub moves forward in the same
    // way.
    return {hub.x * 0.78f, car.body.min.y - 0.07f, hub.z - sign(hub.z) * (car.wheelRadius + 0.24f)};
}

} // namespace

Animator& addWheelFolding(Object& wheel, CarSlot slot, std::size_t corner, const PartStates& states) {
    using Channel = AnimationClip::Channel;
    // One description serves both directions. Unfolding swaps the end keys, so it starts exactly
    // where folding stops.
    const auto swing = [&](bool folding) {
        const auto between = [&](Vec3 rolling, Vec3 folded) {
            return std::vector<Keyframe<Vec3>>{{0, folding ? rolling : folded},
                                               {kFoldTime, folding ? folded : rolling}};
        };
        return clipOf(kFoldTime,
                      {{"", Channel::Position, between(carDimensions(slot).hubs[corner], foldedHub(slot, corner))},
                       {"", Channel::Rotation, between({}, foldedAngles(corner))},
                       {"GlowRings", Channel::Active, between(Vec3(0), Vec3(1))}});
    };
    // The clips reach the rings by the name "GlowRings" below the wheel, so they have to be there
    // for the last track to act on.
    addGlowRings(wheel, slot);
    auto& animator = wheel.add<Animator>();
    animator.addState("Rolling", nullptr);
    animator.addState(std::string(states.open), swing(true));
    animator.addState(std::string(states.close), swing(false));
    // Left off while the wheel rolls; it must be enabled before a state can move the wheel.
    animator.setEnabled(false);
    return animator;
}

Pelvo_HovercraftController& addHoverGear(Object& vehicle, const CarModel& model, CarSlot slot, bool foldsWheels) {
    auto& craft = vehicle.add<Pelvo_HovercraftController>();
    craft.engineRunning = false;
    // No stabilizing force until something raises these values, in keeping with the stopped
    // engine.
    craft.stabilizerConstant = craft.stabilizerDamperConstant = 0;
    craft.stableHeight = kRideHeight;
    craft.motorTorque = 10000;
    craft.steerTorque = 1700;
    craft.engineTorqueCurve = {{0, 1}, {120, 0.9f}, {250, 0.5f}};
    craft.maximumAngularVelocity = 7; // It holds on the road too.
    craft.thrusterGroundSmoke = std::make_shared<ObjectTemplate>(ObjectTemplate{"GroundSmoke", buildGroundSmoke});

    const CarDimensions& car = carDimensions(slot);
    const Vec3 centreOfMass = carSetup(slot).drive.centreOfMass;
    craft.COM = model.root->addChild("COM", centreOfMass);
    const Accessories accessories(model, slot);
    // Half the distance between the front and the rear hubs.
    const float halfBase = (car.hubs[0].z - car.hubs[2].z) / 2;
    for (std::size_t corner = 0; corner < car.hubs.size(); ++corner) {
        // The lift acts evenly about the centre of mass, wherever the nozzles are, so that the car flies level.
        const Vec3 hub = car.hubs[corner];
        // With hubs at z = 1.4 and -1.2 and the centre of mass at 0, the thrusters go to 1.3 and
        // -1.3 and have equal leverage.
        const Vec3 place{hub.x, hub.y, centreOfMass.z + sign(hub.z) * halfBase};
        // Turned so that its forward axis points down.
        Object& thruster = model.root->addChild("Thruster", place, euler(90, 0, 0));
        thruster.add<Pelvo_Thruster>().fuelInput = 0;
        thruster.hide();
        craft.stabilizerThrusters.emplace_back(thruster);

        // Undoes the thruster's turn, so that offsets below it can be given along the car's own
        // axes.
        Object& upright = thruster.addChild("Upright", {}, euler(-90, 0, 0));
        // Taken from the thruster's shifted place, so the visible jet still leaves at the real
        // nozzle.
        const Vec3 offset = nozzleAt(slot, corner, foldsWheels) - place;
        Object& nozzle =
            foldsWheels ? upright.addChild("Nozzle", offset) : accessories.addMesh(upright, "Pod", offset, drawPod);
        craft.thrusterParticles.emplace_back(nozzle.add<ParticleSystem>(jetSettings(foldsWheels ? 0.62f : 0.42f)));
        // A single light serves the whole car, so the other corners stop here. Code meant for
        // every corner belongs above this line.
        if (corner > 0)
            continue;
        // Subtracting `place` cancels the corner's position and puts the light under the middle of
        // the car.
        auto& glow = upright.addChild("Glow", Vec3(0, car.groundHeight - 0.1f, 0) - place).add<Light>();
        glow.color = kJet;
        glow.range = 5;
        glow.intensity = 0;
        craft.particleLights.emplace_back(glow);
    }
    return craft;
}

} // namespace rw::content
