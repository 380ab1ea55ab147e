#include "content/rig/fittings.hpp"

#include <utility>

#include "content/geometry/mesh_builder.hpp"
#include "content/parts/part_motion.hpp"
#include "content/screens/driving_screen.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/core/assets.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particles.hpp"

namespace rw::content {
namespace {

using Track = AnimationClip::Track;

/// The hot core, which adds light to whatever is behind it.
ParticleSettings flameSettings(Flame kind) {
    const bool nitro = kind == Flame::Nitro;
    return {.material = makeMaterial({.shading = Shading::Unlit, .blend = Blend::Additive}),
            .maxParticles = 48,
            .rate = 180,
            .burst = 4,
            .localSpace = true,
            .coneAngle = nitro ? 3.0f : 12.0f,
            .lifetime = {0.08f, 0.16f},
            .speed = {nitro ? 4.0f : 2.0f, nitro ? 7.0f : 4.0f},
            .size = {0.2f, 0.3f},
            .color = Color::hex(nitro ? 0x5aa0ff : 0xffa63c),
            .endTint = Color::hex(nitro ? 0xff70c0 : 0xff3008, 0),
            .endScale = 0.4f};
}

/// The tongue of fire round it, which covers what is behind it and so keeps its colour in sunlight.
ParticleSettings tongueSettings(Flame kind) {
    const bool nitro = kind == Flame::Nitro;
    ParticleSettings tongue = flameSettings(kind);
    tongue.material = makeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha});
    tongue.lifetime = {0.12f, 0.22f};
    tongue.size = {0.26f, 0.42f};
    tongue.color = Color::hex(nitro ? 0x2f6bff : 0xff8a1a, 0.7f);
    tongue.endTint = nitro ? Color{3, 0.7f, 1, 0} : Color::hex(0xff6020, 0);
    tongue.endScale = 0.7f;
    return tongue;
}

} // namespace

Object& addFlames(Object& parent, const CarDimensions& car, Flame kind) {
    Object& flames = parent.addChild(kind == Flame::Nitro ? "Nitro" : "Backfire");
    flames.hide();
    for (const ParticleSettings& settings : {tongueSettings(kind), flameSettings(kind)})
        for (const Vec3& exhaust : car.exhausts)
            flames.addChild("Flame", exhaust, euler(0, 180, 0)).add<ParticleSystem>(settings);
    if (kind == Flame::Nitro)
        addSound(flames, Sound::Nitro).playOnEnable = true;
    return flames;
}

std::vector<Ref<Light>> addHeadlightBeams(Object& parent, const CarDimensions& car) {
    std::vector<Ref<Light>> beams;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 lamp{side * car.body.max.x * 0.7f, car.groundHeight + 0.7f, car.body.max.z};
        auto& beam = parent.addChild(side < 0 ? "headlightL" : "headlightR", lamp, euler(4, 0, 0)).add<Light>();
        beam.kind = Light::Kind::Spot;
        beam.color = Color::hex(0xfff3dd);
        beam.spotAngle = 58;
        beam.setEnabled(false);
        beams.emplace_back(beam);
    }
    return beams;
}

Object& addSignalGlow(Object& parent, std::initializer_list<Vec3> places) {
    Object& glow = parent.addChild("SignalGlow");
    glow.hide();
    for (const Vec3& place : places) {
        auto& halo = glow.addChild("Lens_flare", place).add<SpriteRenderer>();
        halo.color = Color::hex(0xff9a1e, 0.7f);
        halo.size = {0.5f, 0.5f};
    }
    return glow;
}

Object& addDialNeedle(Object& speedDisplay, float side) {
    constexpr float kDialOffset = 0.0914f; // m from the figures to the middle of either dial
    const MeshPtr mesh = cached<Mesh>("rig/needle", [] {
        MeshBuilder b;
        b.color(Color::hex(0xff5a3c)).cone({0, -0.008f, 0}, {0, 0.041f, 0}, 0.0024f, 0.0009f, 4);
        b.color(Color::hex(0x2c4058)).cylinder({0, 0, -0.003f}, {}, 0.007f, 12);
        return b.build();
    });
    Object& needle = speedDisplay.addChild("DialNeedle", {side * kDialOffset, 0, 0});
    needle.add<MeshRenderer>(mesh, makeMaterial({.shading = Shading::Unlit})).castsShadow = false;
    return needle;
}

Object& addReversingView(Object& parent, const CarDimensions& car, Object& screen) {
    constexpr Vec2 kSize{208, 117};
    const Vec3 aboveThePlate{0, car.groundHeight + 0.9f, car.body.min.z - 0.02f};
    auto& camera = parent.addChild("BackCamera", aboveThePlate, euler(26, 180, 0)).add<Camera>();
    camera.target = Texture::renderTarget(Int2(kSize * 1.5f));
    camera.fieldOfView = 70;
    camera.nearClip = 0.1f;
    camera.farClip = 120;

    const Placement place = Placement::at(ui::kBottomRight, {-216, 106}, kSize);
    Object& view = *addMirror(screen, place, camera.target).object().parent();
    view.setName("MustangBackCamera");
    // Guide lines along the path of the tyres.
    for (const float side : {-1.0f, 1.0f}) {
        const Placement line = Placement::at(ui::kBottom, {side * 50, -2}, {3, 70});
        addImage(view, "Guide", line, {}, theme::kCaution).object().setLocalEulerAngles({0, 0, side * 28});
    }
    view.hide();
    return view;
}

Object& addSpoilerMount(CarModel& model) {
    CarPanel& spoiler = *std::ranges::find(model.panels, CarPanel::Kind::Spoiler, &CarPanel::kind);
    Object& mount = spoiler.object->parent()->addChild("SpoilerMount", std::exchange(spoiler.closedPosition, {}));
    spoiler.object->setParent(&mount, Object::Keep::LocalPose);
    spoiler.pose(0);
    return mount;
}

Animator& addAirBrake(Object& mount, const CarSetup::AirBrake& states) {
    constexpr float kTime = 0.35f;     // s
    constexpr Vec3 kUpright{45, 0, 0}; // Degrees
    const auto tilt = [&](Vec3 from, Vec3 to) {
        return clipOf(kTime, {Track{.channel = AnimationClip::Channel::Rotation, .keys = {{0, from}, {kTime, to}}}});
    };
    auto& animator = mount.add<Animator>();
    animator.addState("Still", nullptr);
    animator.addState(states.up, tilt({}, kUpright));
    animator.addState(states.down, tilt(kUpright, {}));
    return animator;
}

} // namespace rw::content
