/*
 * Assembles a gift from a beacon, a turning present and a trigger. Both meshes are cached and
 * colourless, so gifts of different kinds share them and differ in their materials. The root
 * stands on the ground and holds the collider and the Gift behaviour, while its children carry
 * what is seen.
 */
#include "content/props/gift.hpp"

#include "common/layers.hpp"
#include "content/geometry/mesh_builder.hpp"
#include "engine/core/assets.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "shell/cameras/motions.hpp"
#include "shell/unlocks/gifts.hpp"

namespace rw::content {
namespace {

constexpr float kReach = 3.2f; // m across the trigger

/// Part 0 is the paper, part 1 the ribbon.
Mesh presentMesh() {
    MeshBuilder b;
    b.bevelledBox({}, {1.2f, 1.0f, 1.2f}, 0.04f).bevelledBox({0, 0.5f, 0}, {1.32f, 0.26f, 1.32f}, 0.04f);
    b.part(1).sphere({0, 0.7f, 0}, 0.14f);
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        auto side = b.at({}, yaw);
        // A quarter of the ribbon, from the middle out to z = 0.62 where the paper ends at 0.6.
        // The second box does the same for the lid, 0.68 against 0.66, so the ribbon shows on the
        // outside.
        b.box({0, 0, 0.31f}, {0.24f, 1.02f, 0.62f}).box({0, 0.5f, 0.34f}, {0.24f, 0.29f, 0.68f});
        // Stretching x by 2.2 flattens the round tube into a band. Point 12 is at 360 degrees and
        // repeats point 0, which closes the loop.
        auto loop = b.at({0, 0.82f, 0.3f}, euler(-30, 0, 0), {2.2f, 1, 1});
        std::vector<Vec3> points;
        for (int i = 0; i <= 12; ++i)
            points.push_back(euler(30.0f * float(i), 0, 0) * Vec3(0, 0.15f, 0) * Vec3(1, 1, 1.9f));
        b.tube(points, 0.045f);
    }
    return b.build();
}

/// A pool of light on the ground and a column that fades into the sky.
Mesh beaconMesh() {
    struct Ring {
        float radius, height, alpha;
    };
    constexpr int kSides = 20;
    MeshBuilder b;
    const auto addRings = [&](const std::vector<Ring>& rings) {
        // The extra column repeats the first at 360 degrees, so the ring has no gap. Alpha is set
        // for each ring and blends between them, which is what makes the fades.
        b.grid(kSides + 1, int(rings.size()), [&](int column, int row) {
            const Ring& ring = rings[std::size_t(row)];
            const Vec3 position = euler(0, 360.0f * float(column) / kSides, 0) * Vec3(0, ring.height, ring.radius);
            return MeshBuilder::GridPoint{position, {}, kWhite.withAlpha(ring.alpha)};
        });
    };
    // Flat rings, 5 cm above the ground: a faint pool, a full band from 1.6 to 1.75 m, then a fade
    // to nothing at 1.8.
    addRings({{0.6f, 0.05f, 0}, {1.55f, 0.05f, 0.35f}, {1.6f, 0.05f, 1}, {1.75f, 0.05f, 1}, {1.8f, 0.05f, 0}});
    addRings({{1.6f, 0.05f, 0.35f}, {1.6f, 0.9f, 0}});
    addRings({{0.35f, 2.4f, 0}, {0.5f, 5, 0.4f}, {0.7f, 45, 0}});
    return b.build();
}

} // namespace

Object& addGift(Scene& scene, std::string_view className, Vec3 ground) {
    const GiftKind& kind = giftKind(className);
    const bool hover = kind.grants == GiftKind::Grants::Hover;
    const Color paper = Color::hex(hover ? 0x1c6fe0 : 0xd8222e), glow = Color::hex(hover ? 0x6fe0ff : 0xffc53d);

    Object& gift = scene.addObject(std::string(className), ground);
    gift.addChild("Beacon")
        .add<MeshRenderer>(
            cached<Mesh>("gift/beacon", beaconMesh),
            makeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha, .color = glow, .twoSided = true}))
        .castsShadow = false;

    Object& spindle = gift.addChild("Spindle", {0, 1.4f, 0});
    auto& spin = spindle.add<RotateChildren>();
    spin.minSpeed = 0.8f;
    spin.maxSpeed = 1.2f;
    // Spin and rocking are driven from different objects, so neither overwrites the other's
    // rotation. The present starts at -9 degrees and has +9 as its target.
    Object& present = spindle.addChild("Turning").addChild("Present", {}, euler(0, 0, -9));
    present.add<RotateYoyo>().targetAngle = {0, 0, 9};
    present.add<MeshRenderer>(
        cached<Mesh>("gift/present", presentMesh),
        std::vector{makeMaterial({.color = paper, .smoothness = 0.6f, .emission = paper, .emissionStrength = 0.25f}),
                    makeMaterial({.color = glow, .smoothness = 0.7f, .emission = glow, .emissionStrength = 0.4f})});

    gift.setLayer(layer::Checker);
    // Raising the centre by half the size stands the cube on the ground, from 0 to 3.2 m.
    gift.add<BoxCollider>(Vec3(kReach), Vec3(0, kReach / 2, 0)).setTrigger(true);
    gift.add<Gift>(kind);
    return gift;
}

} // namespace rw::content
