#include "content/rig/wiper_model.hpp"

#include "cockpit/wipers.hpp"
#include "content/cars/car_surface.hpp"
#include "content/geometry/mesh_builder.hpp"
#include "engine/core/assets.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "vehicle/car/car_setup.hpp"

namespace rw::content {
namespace {

constexpr float kFullArm = 0.64f;   ///< m
constexpr float kArmSpacing = 0.8f; ///< Of an arm's length.
constexpr float kSweepAngle = 85;   ///< Degrees
constexpr int kSweepKeys = 16;

/// Points on a model's windscreen, in the rig's space.
class Windscreen {
public:
    explicit Windscreen(const cars::CarShape& shape)
        : surface_(shape), road_(0, shape.ground, 0), foot_(shape.canopy.windscreen.x),
          length_(distance(surface_.top(0, 0), surface_.top(1, 0))) {}

    /// Both in metres: across from the middle, and up the glass from its foot.
    Vec3 at(Vec2 place) const {
        const float stage = std::min(foot_ + place.y / length_, 1.0f);
        const float share = std::min(std::abs(place.x) / surface_.top(stage, 1).x, 1.0f);
        return road_ + surface_.top(stage, share) * Vec3(sign(place.x), 1, 1);
    }

    /// The angles of an arm along x whose tip touches the glass, `sweep` degrees up from its rest.
    Vec3 armAngles(Vec2 pivot, float length, float sweep) const {
        const Vec2 direction{std::cos(radians(sweep)), std::sin(radians(sweep))};
        const Vec3 along = normalized(at(pivot + direction * length) - at(pivot));
        const Vec2 middle = pivot + direction * length / 2.0f;
        const Vec3 normal = cross(at(middle + Vec2(0.05f, 0)) - at(middle), at(middle + Vec2(0, 0.05f)) - at(middle));
        const Vec3 angles = eulerAngles(lookRotation(cross(along, normal), normal));
        // About 0, so that neighbouring keys never lie a whole turn apart.
        return {deltaAngle(0, angles.x), deltaAngle(0, angles.y), deltaAngle(0, angles.z)};
    }

private:
    cars::CanopySurface surface_;
    Vec3 road_;
    float foot_;   ///< The stage at which the glass begins.
    float length_; ///< m
};

/// One unit long, along x from its pivot, a little above glass that lies in the xz plane.
Mesh buildArm() {
    MeshBuilder b;
    b.color(Color::hex(0x24272b)).cylinder({0, -0.02f, 0}, {0, 0.06f, 0}, 0.022f, 8);
    b.beam({0, 0.05f, 0}, {0.6f, 0.055f, 0.01f}, {0.014f, 0.01f});
    b.color(Color::hex(0x121315)).beam({0.22f, 0.035f, 0}, {1, 0.03f, 0}, {0.01f, 0.02f});
    return b.build();
}

Mesh buildLaser() {
    return MeshBuilder().beam({0, 0.03f, 0}, {1, 0.03f, 0}, {0.012f, 0.012f}).build();
}

struct Sweepers {
    int count;
    MeshPtr mesh;
    MaterialPtr material;
    bool endless;
};

Animator& addSweepers(Object& parent, CarSlot slot, const Sweepers& sweepers) {
    const CarSetup::Wipers& setup = carSetup(slot).wipers;
    const Windscreen glass(cars::carShape(slot));
    const float length = kFullArm * setup.size / 100;
    Object& group = parent.addChild("WiperObj");
    AnimationClip clip{.length = Wipers::kSweepTime, .loop = sweepers.endless};
    for (int i = 0; i < sweepers.count; ++i) {
        const Vec2 pivot{setup.pivot.x - kArmSpacing * length * float(i), 0.02f};
        Object& arm = group.addChild(format("Arm{}", i + 1), glass.at(pivot), euler(glass.armAngles(pivot, length, 0)));
        arm.setLocalScale(Vec3(length));
        arm.add<MeshRenderer>(sweepers.mesh, sweepers.material).castsShadow = false;

        AnimationClip::Track track{arm.name(), AnimationClip::Channel::Rotation, {}, Interpolation::Linear};
        for (int key = 0; key <= kSweepKeys; ++key) {
            const float share = float(key) / kSweepKeys;
            const float sweep = kSweepAngle * (1 - std::cos(2 * kPi * share)) / 2;
            track.keys.push_back({share * clip.length, glass.armAngles(pivot, length, sweep)});
        }
        clip.tracks.push_back(std::move(track));
    }
    auto& animator = group.add<Animator>();
    if (!sweepers.endless)
        animator.addState("Parked", nullptr);
    animator.addState(std::string(Wipers::kSweepState), std::make_shared<AnimationClip>(std::move(clip)));
    return animator;
}

} // namespace

Animator& addWiperArms(Object& parent, CarSlot slot) {
    const MeshPtr arm = cached<Mesh>("rig/wiper", buildArm);
    return addSweepers(parent, slot, {carSetup(slot).wipers.count, arm, makeMaterial({.smoothness = 0.3f}), false});
}

Object& addLaserWipers(Object& parent, CarSlot slot) {
    const MaterialPtr light = makeMaterial({.shading = Shading::Unlit, .color = Color::hex(0x38c8ff)});
    Object& lasers = addSweepers(parent, slot, {2, cached<Mesh>("rig/laser", buildLaser), light, true}).object();
    lasers.hide();
    return lasers;
}

} // namespace rw::content
