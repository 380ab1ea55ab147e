/*
 * Building blocks that the regions share: trigger volumes, readers that turn plan entries into
 * rectangles and paths, and makers of tunnels, shores, water, portals and suns. Those that take a
 * `Scenery` only add to it and leave `finish` to the caller, while `addPiece` fills and finishes
 * one of its own. Those that make an object return it, so that the caller can hide it or wire it
 * to a trigger.
 */
#include "content/regions/region_kit.hpp"

#include "common/layers.hpp"
#include "content/ground/landscape.hpp"
#include "content/ground/paving.hpp"
#include "content/props/gift.hpp"
#include "content/props/trees.hpp"
#include "content/roads/streets.hpp"

namespace rw::content {
namespace {

constexpr float kVolumeHeight = 400; // m, half of it below the ground
constexpr float kPortalRadius = 4.2f;
constexpr Color kStone = Color::hex(0xcfc6b4);

/// From the foot of the left wall to that of the right one.
Outline boreArch(const BoreSize& size, float margin) {
    constexpr int kPieces = 10;
    constexpr float kWall = 3.4f;
    const float half = size.halfWidth + margin;
    Outline arch{{-half, -0.5f}};
    // Eleven points from wall top to wall top, with the crown at the sixth, where the sine is 1
    // and the height is `size.height + margin`. With the two feet the arch has 13 points, and
    // `arch[1]` is the top of the left wall.
    for (int i = 0; i <= kPieces; ++i) {
        const float angle = kPi * float(i) / kPieces;
        arch.emplace_back(-half * std::cos(angle), kWall + (size.height + margin - kWall) * std::sin(angle));
    }
    arch.emplace_back(half, -0.5f);
    return arch;
}

/// The band between two lines that both run from left to right.
Outline between(Outline outer, const Outline& inner) {
    // The inner line is appended backwards, so the outline goes out along one and returns along
    // the other without crossing itself.
    outer.insert(outer.end(), inner.rbegin(), inner.rend());
    return outer;
}

} // namespace

Object& addVolume(Object& parent, std::string name, const Spot& foot, Vec3 size) {
    Object& volume = parent.addChild(std::move(name), foot.position, foot.pose().rotation);
    volume.setLayer(layer::Checker);
    // `foot` is the middle of the underside, so the box is raised by half its height.
    volume.add<BoxCollider>(size, kUp * (size.y / 2)).setTrigger(true);
    return volume;
}

Object& addVolume(Object& parent, std::string name, const Rect& area) {
    // Starting 200 m down, the volume reaches as far above the ground as below it and catches a
    // car at whatever height the terrain puts it.
    return addVolume(parent, std::move(name), {onGround(area.centre(), -kVolumeHeight / 2)},
                     {area.width, kVolumeHeight, area.height});
}

Rect areaOf(const Data& plan, std::string_view name) {
    return PlanItem::rectOf(plan["areas"][name]);
}

Path pathOf(const Data& plan, std::string_view name) {
    return PlanItem(plan, plan["paths"][name], {}, 0).path();
}

// A piece has its own object and scenery so that it can be shown or hidden as a whole. Its spots
// are dropped on return.
Object& addPiece(Object& parent, const Data& plan, const std::string& list, bool night) {
    Object& piece = parent.addChild(list);
    Scenery scenery(piece, {.night = night});
    MapSpots spots(list);
    layOutItems(scenery, plan, list, spots);
    scenery.finish();
    return piece;
}

void addGifts(Object& parent, const Data& plan) {
    // Each gift is made in the scene and then parented with its local pose kept, so the plan's
    // position counts from `parent`.
    for (const Data& entry : plan["gifts"].items())
        addGift(parent.scene(), entry["gift"].as<std::string>(), PlanItem(plan, entry, {}, 0).spot().position)
            .setParent(&parent, Object::Keep::LocalPose);
}

Object& addPortalCurtain(Object& parent, const Spot& foot, Color color) {
    constexpr int kSides = 16, kRings = 6;
    Object& portal = addVolume(parent, "Portal", foot, {1.6f * kPortalRadius, kPortalRadius, 1});
    MeshBuilder curtain;
    curtain.grid(kSides + 1, kRings + 1, [](int side, int ring) {
        // A half disc: ring 0 is its centre, where all 17 points meet, and ring 6 its rim. Every
        // other ring is 0.15 more opaque, which draws bands; the rim reaches 0.95.
        const float angle = kPi * float(side) / kSides, share = float(ring) / kRings;
        return MeshBuilder::GridPoint{Vec3(std::cos(angle), std::sin(angle), 0) * (kPortalRadius * share),
                                      {},
                                      kWhite.withAlpha(lerp(0.2f, 0.8f, share) + (ring % 2 == 0 ? 0.15f : 0))};
    });
    portal
        .add<MeshRenderer>(
            curtain.share(),
            makeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha, .color = color, .twoSided = true}))
        .castsShadow = false;
    return portal;
}

void addBore(Scenery& scenery, const Path& axis, const BoreSize& size) {
    // A wider bore spreads the mound's shoulders apart, and a higher one lifts it.
    Outline mound{{-27, -3}, {-22, 3}, {-16, 8.5f}, {-8, 12}, {0, 13}, {8, 12}, {16, 8.5f}, {22, 3}, {27, -3}};
    for (Vec2& point : mound) {
        // The sign of x moves each side outwards and leaves the crown at 0. A bore 3 m wider to
        // each side takes the foot from 27 to 30 m.
        point.x += float((point.x > 0) - (point.x < 0)) * (size.halfWidth - kBoreHalfWidth);
        // The feet stay in the ground and the top takes the whole lift: for a bore 2 m higher, the
        // points at 12 and 13 m rise by 2 m, the one at 3 m by 0.7 m.
        point.y += (size.height - kBoreHeight) * smoothStep(-3, 12, point.y);
    }
    const Outline arch = boreArch(size, 0);
    MeshBuilder mesh;
    mesh.part(surface::Grass).color(grassColor(inPlan(axis.at(0).position))).sweep(axis, mound, Edges::Smooth);
    // The vault runs from the top of the right wall to that of the left one; tiles line the walls below it.
    mesh.part(surface::Concrete)
        .color(Color::hex(0xb9b4ab))
        .sweep(axis, {arch.rbegin() + 1, arch.rend() - 1}, Edges::Smooth);
    lineTunnelWalls(mesh, axis, size.halfWidth, {arch.front().y, arch[1].y});
    for (const PathPoint& mouth : {axis.at(0), axis.at(axis.length())}) {
        const auto placed = mesh.at(mouth.position, mouth.heading());
        // The stone face fills the mound's outline around an opening half a metre larger than the
        // bore. The white collar covers that gap, reaches 5 cm into the bore and stands out 0.4 m
        // on either side of the face.
        mesh.color(kStone).extrude(between(mound, boreArch(size, 0.5f)), -0.5f, 0.5f);
        mesh.color(hue::White).extrude(between(boreArch(size, 1), boreArch(size, -0.05f)), -0.9f, 0.9f);
        for (std::size_t i = 0; i + 1 < mound.size(); ++i)
            mesh.beam({mound[i], 0}, {mound[i + 1], 0}, {1.6f, 0.6f});
    }
    // Taken before the lamps join the mesh, so they are drawn below but nothing collides with
    // them.
    scenery.addSolid(mesh);
    for (const PathPoint& point : axis.slice(3, axis.length() - 3).every(6))
        for (const float side : {-1.0f, 1.0f}) {
            const auto placed =
                mesh.at(point.beside(side * size.halfWidth * 0.375f) + kUp * (size.height - 0.6f), point.heading());
            mesh.part(surface::Glow).color(Color::hex(0xffd58a)).box({}, {0.5f, 0.14f, 2.6f});
        }
    scenery.add(mesh, Role::Structure);
    // Half a walk in from the wall, so that the pavement's outer edge meets it.
    for (const float side : {-1.0f, 1.0f})
        addPavement(scenery, axis.offset(side * (size.halfWidth - kBoreWalk / 2)), kBoreWalk, hue::Concrete);
    // Rows on both shoulders and the crown. They use the adjusted mound, so they follow the bore's
    // size.
    for (const PathPoint& point : axis.slice(5, axis.length() - 5).every(13))
        for (const Vec2& foot : {mound[2], mound[4], mound[6]})
            plantTree(scenery, Tree::Pine, point.beside(foot.x + scenery.random().range(-1, 1)) + kUp * (foot.y - 0.8f),
                      1, TreeDetail::Street);
}

void addShore(Scenery& scenery, const Rect& basin) {
    MeshBuilder rocks;
    rocks.part(surface::Concrete).color(Color::hex(0xb8ad98)).sweep(Path::around(basin), {{0, -0.02f}, {16, -12}});
    scenery.add(rocks, Role::Backdrop);
}

Object& addWaterSheet(Object& parent, std::string name, Vec3 origin, const Outline& outline) {
    MeshBuilder sheet;
    // The outline is in the parent's coordinates, so the origin's plan position is taken off: with
    // an origin at x = 2343, a corner at 2400 is stored as 57. The height comes from the object
    // alone.
    sheet.translate(-onGround(inPlan(origin))).floor(outline);
    Object& water = parent.addChild(std::move(name), origin);
    water
        .add<MeshRenderer>(
            sheet.share(),
            makeMaterial({.shading = Shading::Water, .color = Color::hex(0x2a86b8), .smoothness = 0.85f}))
        .castsShadow = false;
    return water;
}

void addSunLamp(DayCycle& cycle, const Environment& daylight) {
    // The lamp hangs below the cycle's own object and so belongs to it; it must exist before its
    // daylight is set.
    cycle.sunLight = cycle.object().addChild("Sun").add<SunLamp>();
    cycle.sunLight->daylight = daylight;
}

Object& addFixedSun(Object& parent, const Environment& daylight) {
    Object& sun = parent.addChild("citysun");
    sun.add<FixedSun>().daylight = daylight;
    return sun;
}

} // namespace rw::content
