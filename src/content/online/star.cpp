/*
 * Builds the stars to be collected in a race and the popup that shows a vehicle's count. addStars
 * makes a spawner with a network view, a child for each point and a template, which buildStar
 * fills whenever a star is made from it. addStarPopup is separate and is called for each vehicle;
 * it shares only the star's mesh, through the cache.
 */
#include "content/online/star.hpp"

#include "common/layers.hpp"
#include "content/geometry/mesh_builder.hpp"
#include "content/sounds/sounds.hpp"
#include "content/ui/theme.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/assets.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "multiplayer/online/online_finish.hpp"
#include "multiplayer/online/stars.hpp"
#include "world/navigator/map.hpp"

namespace rw::content {
namespace {

constexpr Color kGold = Color::hex(0xffc21a);

/// 2 m across, facing -z, with light and dark facets.
Mesh starMesh() {
    // Ten points, 36 degrees apart, with radius 1 and 0.45 in turn, make five tips. The last
    // triangle uses rim(10), a full turn, which meets rim(0) and closes the shape.
    const auto rim = [](int i) { return euler(0, 0, -36.0f * float(i)) * kUp * (i % 2 ? 0.45f : 1.0f); };
    MeshBuilder b;
    for (int i = 0; i < 10; ++i)
        b.color(i % 2 ? Color::hex(0xffe27a) : Color::hex(0xffae12)).triangle({0, 0, -0.25f}, rim(i), rim(i + 1));
    return b.build();
}

/// A column that fades into the sky.
Mesh beamMesh() {
    constexpr int kSides = 10;
    // The three arrays go together, one entry to a ring. The first two rings are a pool of light
    // that fades within 0.1 m of height. Alpha 0 from 0.1 to 2.6 m leaves the space round the star
    // clear, and the column proper runs from 4 m up to nothing at 60 m.
    constexpr float kHeights[] = {0, 0.1f, 2.6f, 4, 60}, kRadii[] = {1.7f, 0.2f, 0.2f, 0.3f, 0.6f};
    constexpr float kAlphas[] = {0.55f, 0, 0, 0.5f, 0};
    MeshBuilder b;
    // One column more than there are sides: the first and last both lie at the same bearing, 0 and
    // 360 degrees, and close the tube. The extra 0.04 m keeps the lowest ring from flickering
    // against the ground.
    b.grid(kSides + 1, int(std::size(kHeights)), [&](int column, int row) {
        const Vec3 position = bearing(360.0f * float(column) / kSides) * kRadii[row] + kUp * (kHeights[row] + 0.04f);
        return MeshBuilder::GridPoint{position, {}, kGold.withAlpha(kAlphas[row])};
    });
    return b.build();
}

void addStarShape(Object& object) {
    object
        .add<MeshRenderer>(cached<Mesh>("online/star", starMesh),
                           makeMaterial({.shading = Shading::Unlit, .twoSided = true}))
        .castsShadow = false;
}

void buildStar(Object& root) {
    root.setLayer(layer::OpponentZone); // Which every player's car meets.
    // Raised by half its height, so the box stands on the ground that the spawn point marks.
    root.add<BoxCollider>(Vec3(3), kUp * 1.5f).setTrigger(true);
    auto& star = root.add<Brellix::Collectible>();
    star.appearClip = soundClip(Sound::Notice);
    star.touchClip = soundClip(Sound::ColorWheel);
    star.useClip = soundClip(Sound::Pickup);

    Object& face = root.addChild("Face", kUp * 1.5f);
    addStarShape(face);
    auto& billboard = face.add<Brellix::UIBillboard>();
    billboard.scaleWithDistance = true;
    billboard.scaleMultiplier = 1.4f;
    billboard.leastScale = 1;
    root.addChild("Beam")
        .add<MeshRenderer>(cached<Mesh>("online/beam", beamMesh),
                           makeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha, .twoSided = true}))
        .castsShadow = false;
    Object& spark = root.addChild("Spark", kUp * 4.0f);
    spark.add<PointAni>().Waynum = PointAni::Way::Rising;
    auto& glow = spark.add<SpriteRenderer>();
    glow.color = kGold;
    glow.size = {3, 6};

    // Each star uses the same mapId, unlike the cars' templates, which have one each.
    auto& icon = root.add<Orlandex::Wayloom::ObjectToDrawOnMap>();
    icon.mapId = "IconFlag";
    icon.icon = ui::Sprite::icon("star").tinted(kGold);
}

AnimationClipPtr popClip() {
    AnimationClip clip{.length = 0.5f};
    // Grows from a fifth to one and a half times the size, then settles at 1, so the text is left
    // at its normal size when the clip ends.
    clip.tracks.push_back(
        {.channel = AnimationClip::Channel::Scale, .keys = {{0, Vec3(0.2f)}, {0.25f, Vec3(1.5f)}, {0.5f, Vec3(1)}}});
    return std::make_shared<const AnimationClip>(std::move(clip));
}

} // namespace

void addStars(Scene& scene, std::uint8_t viewSerial, std::span<const Vec3> points) {
    Object& object = scene.addObject("ObjectSpawner");
    auto& spawner = object.add<Brellix::ObjectSpawner>(object.add<net::NetworkView>(viewSerial));
    spawner.prefab = scene.defineTemplate("StarPickup", buildStar);
    // With no points the spawner exists all the same, with an empty list.
    for (const Vec3& point : points)
        spawner.spawnPoints.emplace_back(object.addChild("StarPoint", point));
}

Text3D& addStarPopup(Object& vehicle, float height) {
    Object& popup = vehicle.addChild("Star", kUp * height);
    // Hidden at once, so nothing is seen until the popup is shown.
    popup.hide();
    popup.add<Brellix::UIBillboard>();
    Object& shape = popup.addChild("Shape", -kRight * 0.35f);
    // The mesh is 2 m across, so this makes it 0.6 m. It ends just left of the middle, and the
    // count has the right side.
    shape.setLocalScale(Vec3(0.3f));
    addStarShape(shape);
    Object& count = popup.addChild("ScoreText", kRight * 0.4f);
    // The animator is on the count alone; the star beside it keeps its size while the number pops.
    count.add<Animator>().addState("Animation", popClip());
    auto& text = count.add<Text3D>();
    text.height = 0.55f;
    popup.add<AutoOff>().ScoreText = text;
    return text;
}

} // namespace rw::content
