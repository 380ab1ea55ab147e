/*
 * Builds a car's extra parts from meshes drawn in code and hangs most of them under one root
 * object on the road. Their places come from the car's shape record, through its deck, sill and
 * canopy, so the same code fits bodies of different form. Apart from the tail sweep, meshes go
 * through addMesh, which caches the geometry by shape and name and makes new objects for each
 * call. Panels are built at their open place and then sunk by rising(). The other parts come back
 * hidden, except the tail sweep, which hangs on the lamp and copies its mesh.
 */
#include "content/parts/accessories.hpp"

#include "content/parts/part_motion.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/core/assets.hpp"
#include "engine/render/particles.hpp"
#include "vehicle/parts/lighting_effects.hpp"

namespace rw::content {
namespace {

using cars::Coat;

constexpr Color kCarbon = Color::hex(0x17181b), kGunmetal = Color::hex(0x4a4e56), kPolished = Color::hex(0xdfe3e8);
constexpr Color kPoliceRed = Color::hex(0xff2a2a), kPoliceBlue = Color::hex(0x2a6bff);
constexpr std::array kNeonColors{Color::hex(0x19d8ff), Color::hex(0xff35c8), Color::hex(0x4dff5e), Color::hex(0xff8a1e),
                                 Color::hex(0x8f5bff)};

Object& hidden(Object& object) {
    object.hide();
    return object;
}

MaterialPtr glowing(Color color, TexturePtr texture = {}) {
    return makeMaterial({.shading = Shading::Unlit,
                         .blend = Blend::Additive,
                         .color = color,
                         .texture = std::move(texture),
                         .decalLayer = 6});
}

void addHalo(Object& parent, Vec3 position, Color color, Vec2 size) {
    auto& halo = parent.addChild("Halo", position).add<SpriteRenderer>();
    halo.color = color;
    halo.size = size;
}

/// Something that rises out of the bodywork.
CarPanel rising(Object& object, float height) {
    // The object arrives at its open place and is sunk here by `height`. The closed position must
    // be read after this move: a gun placed at 0.9 with a height of 0.24 closes at 0.66, and the
    // offset brings it back to 0.9.
    object.setLocalPosition(object.localPosition() - kUp * height);
    return {.object = object, .openOffset = kUp * height, .closedPosition = object.localPosition()};
}

/// Bright along a rounded outline, and fading outwards.
Bitmap paintNeonPool() {
    return Bitmap::generate({64, 128}, [](Vec2 uv) {
        // Zero inside a rectangle of 0.34 by 0.6 of the picture, so the middle is fully bright.
        // The factor 1.65 makes both borders reach the fade's end together: 0.5 - 0.17 = 0.33
        // across and (0.5 - 0.3) * 1.65 = 0.33 along. The quad therefore shows no hard edge.
        const float outside = length(glm::max(glm::abs(uv - 0.5f) - Vec2(0.17f, 0.3f), 0.0f) * Vec2(1, 1.65f));
        const float glow = 1 - smoothStep(0, 0.33f, outside);
        return kWhite.withAlpha(glow * glow * 0.55f + glow * 0.45f);
    });
}

// Draws one pod about its own origin; the caller shifts and mirrors it. Part and colour stay set
// until changed, so the barrels and the cartridges also land in the metal part.
void drawGunPod(MeshBuilder& b) {
    b.part(kMattPart).color(kCarbon).bevelledBox({0, -0.04f, -0.08f}, {0.1f, 0.24f, 0.2f}, 0.015f);
    b.part(kPaintPart).color(kWhite).bevelledBox({0, 0.165f, -0.08f}, {0.17f, 0.025f, 0.36f}, 0.01f);
    b.part(kMetalPart).color(kGunmetal).bevelledBox({0, 0.1f, -0.08f}, {0.14f, 0.12f, 0.3f}, 0.02f);
    // Two clamps round the barrels. Their radius of 0.05 encloses the bundle, which reaches 0.03 +
    // 0.011 = 0.041 from the axis.
    for (const float z : {0.2f, 0.42f})
        b.cylinder({0, 0.1f, z}, {0, 0.1f, z + 0.025f}, 0.05f, 10);
    b.color(kPolished);
    for (int barrel = 0; barrel < 6; ++barrel) {
        // Six barrels, 60 degrees apart on a circle of 3 cm; the first lies at x = 0.03 and the
        // fourth at x = -0.03.
        const Vec3 at = Vec3(0, 0.1f, 0) + euler(0, 0, 60.0f * float(barrel)) * kRight * 0.03f;
        b.cylinder(at, at + kForward * 0.5f, 0.011f, 6);
    }
    b.color(Color::hex(0xd9a441));
    for (int round = 0; round < 6; ++round) {
        // The belt hangs from y = 0.12 down to -0.005, and the sine sways it by up to 12 mm so
        // that it does not look like a ruler.
        const Vec3 at{0.085f + 0.012f * std::sin(0.6f * float(round)), 0.12f - 0.025f * float(round), -0.13f};
        b.cylinder(at, at + kForward * 0.1f, 0.011f, 5);
    }
}

void addMuzzle(Object& fire, Vec3 position) {
    Object& muzzle = fire.addChild("Muzzle", position);
    muzzle.add<ParticleSystem>(ParticleSettings{.material = glowing(kWhite),
                                                .rate = 26,
                                                .localSpace = true,
                                                .lifetime = {0.03f, 0.05f},
                                                .speed = {2, 5},
                                                .size = {0.4f, 0.65f},
                                                .color = Color::hex(0xffc45a),
                                                .endTint = Color::hex(0xff5010, 0.6f)});
    // At 70 to 80 m/s for half a second a tracer flies 35 to 40 m before it goes out.
    muzzle.addChild("Tracers").add<ParticleSystem>(ParticleSettings{.material = glowing(kWhite),
                                                                    .rate = 12,
                                                                    .localSpace = true,
                                                                    .coneAngle = 0.8f,
                                                                    .lifetime = {0.5f, 0.5f},
                                                                    .speed = {70, 80},
                                                                    .size = {0.13f, 0.13f},
                                                                    .color = Color::hex(0xffd27a),
                                                                    .endTint = kWhite,
                                                                    .stretch = 0.025f});
}

/// Two quick flashes, starting at that share of the round.
AnimationClip::Track flashes(std::string path, float start, float round) {
    // The track starts dark, then goes on, off, on, off. For a round of 0.8 s, red is lit from
    // 0.008 to 0.168 and from 0.216 to 0.384; blue, with a start of 0.5, follows from 0.408 to
    // 0.784, so the two never overlap. The extra 0.01 keeps the first flash off the key at time 0,
    // which would otherwise share its time when start is 0.
    AnimationClip::Track track{std::move(path), AnimationClip::Channel::Active, {{0, Vec3(0)}}, Interpolation::Step};
    for (int edge = 0; edge < 4; ++edge)
        track.keys.push_back(
            {(start + 0.01f + std::array{0.0f, 0.2f, 0.26f, 0.47f}[std::size_t(edge)]) * round, Vec3(edge % 2 == 0)});
    return track;
}

} // namespace

// Keeps a reference to the model, which must outlive this object. The surfaces are built from
// shape_, so shape_ has to stay declared before them. Every construction adds another
// "Accessories" child to the model.
Accessories::Accessories(const CarModel& model, CarSlot slot)
    : model_(model), shape_(cars::carShape(slot)), body_(shape_), seating_(shape_),
      root_(model.root->addChild("Accessories", kUp * shape_.ground)) {}

Object& Accessories::addMesh(Object& parent, std::string name, Vec3 position,
                             const std::function<void(MeshBuilder&)>& draw) const {
    // `draw` runs only when the cache has no mesh for this shape and name. It may depend on the
    // shape but not on the single car, and two different meshes of one shape need different names,
    // as with "DoorLedL" and "DoorLedR".
    const MeshPtr mesh = cached<Mesh>(format("parts/{}/{}", shape_.name, name), [&] {
        MeshBuilder builder;
        draw(builder);
        return builder.build();
    });
    const MaterialSlot& paint = model_.paint.front();
    // The order must match Coats, since a part's number picks its material. The paint is whatever
    // the model's first paint slot holds at this moment, so that slot has to exist. The list is
    // then cut to the number of parts in the mesh.
    std::vector materials{cars::sharedMaterial(Coat::Matt), cars::sharedMaterial(Coat::Metal),
                          cars::sharedMaterial(Coat::Glow), paint.renderer->materials[paint.index],
                          cars::sharedMaterial(Coat::Glass)};
    materials.resize(mesh->partCount());
    Object& object = parent.addChild(std::move(name), position);
    object.add<MeshRenderer>(mesh, std::move(materials)).castsShadow = false;
    return object;
}

Vec3 Accessories::wellFloor(const cars::LidShape& lid) const {
    constexpr float kDepth = 0.2f; // m
    // Measured from the lower end of the lid, so that a sloping deck does not lift the floor: with
    // ends at 0.9 and 0.8 it lies at 0.6.
    return {0, std::min(onDeck(0, lid.span.x).y, onDeck(0, lid.span.y).y) - kDepth, (lid.span.x + lid.span.y) / 2};
}

CarPanel Accessories::addRollHoops() const {
    constexpr float kHeight = 0.21f; // m
    const auto draw = [&](MeshBuilder& b) {
        b.mirrored([&] {
            const auto seat = b.at({-seating_.hip.x, 0, 0});
            b.part(kMetalPart).color(kPolished);
            b.tube({{-0.17f, -0.1f, 0},
                    {-0.15f, 0.1f, 0},
                    {-0.12f, 0.16f, 0},
                    {-0.06f, 0.185f, 0},
                    {0.06f, 0.185f, 0},
                    {0.12f, 0.16f, 0},
                    {0.15f, 0.1f, 0},
                    {0.17f, -0.1f, 0}},
                   0.022f, 8);
        });
    };
    // The hoops top out at 0.185 + 0.022 = 0.207 m, so sinking them by 0.27 leaves about 6 cm of
    // cover. Their feet start 0.1 m below the deck and stay buried when the hoops are up.
    return rising(addMesh(root_, "RollHoops", onDeck(0, seating_.bulkhead - 0.1f), draw), kHeight + 0.06f);
}

CarPanel Accessories::addWindDeflector() const {
    constexpr float kHeight = 0.17f, kHalfWidth = 0.17f; // m
    const auto draw = [&](MeshBuilder& b) {
        b.part(kMattPart).color(kCarbon);
        b.tube({{-kHalfWidth, 0, 0}, {-kHalfWidth, kHeight, 0}, {kHalfWidth, kHeight, 0}, {kHalfWidth, 0, 0}}, 0.008f);
        b.part(kGlassPart).color(kWhite).box({0, kHeight / 2, 0}, {2 * kHalfWidth, kHeight, 0.004f});
    };
    // It stands 6 cm in front of the roll hoops, more than the two tube radii together (0.022 +
    // 0.008), so both can rise without touching.
    return rising(addMesh(root_, "WindDeflector", onDeck(0, seating_.bulkhead - 0.04f), draw), kHeight + 0.03f);
}

CarPanel Accessories::addGun() const {
    constexpr float kSide = 0.5f; // m
    // The deck height is taken out at the pod, 0.5 m from the middle, but x is then set to zero
    // because the mesh itself carries both pods.
    const Vec3 place = onDeck(kSide, shape_.wheels.axles.x - 0.1f) * Vec3(0, 1, 1);
    Object& gun = hidden(addMesh(root_, "Gun", place, [](MeshBuilder& b) {
        b.mirrored([&] {
            const auto pod = b.at({kSide, 0, 0});
            drawGunPod(b);
        });
    }));
    // Hidden separately from the gun, so that bringing out the gun does not start the shooting.
    Object& fire = hidden(gun.addChild("Fire"));
    // On the barrels' axis and 8 cm ahead of their ends at z = 0.5.
    for (const float side : {-kSide, kSide})
        addMuzzle(fire, {side, 0.1f, 0.58f});
    // It sits on "Fire" itself, so showing that object starts the sound, and the loop runs on
    // while it is shown.
    AudioSource& rattle = addSound(fire, Sound::Backfire);
    rattle.loop = rattle.playOnEnable = true;
    rattle.pitch = 3;
    rattle.volume = 0.6f;
    return rising(gun, 0.24f);
}

Object& Accessories::addNeon() const {
    const cars::BodyShape& body = shape_.body;
    Object& neon = hidden(root_.addChild("NeonObject"));
    auto& colors = neon.add<NeonColor>();
    colors.colors.assign(kNeonColors.begin(), kNeonColors.end());
    // The order is that of the mesh parts below: the tubes are part 0 and the pool of light on the
    // road is part 1.
    colors.materials = {makeMaterial({.shading = Shading::Unlit, .color = kNeonColors[0]}),
                        glowing(kNeonColors[0], cachedTexture("parts/neon", paintNeonPool, {.repeat = false}))};

    const auto draw = [&](MeshBuilder& b) {
        // The side tubes stop 5 cm short of the wheel arches. axles.x is the front axle and
        // axles.y the rear: with a front axle at 1.3 and an arch radius of 0.35 the tube ends at
        // 0.9.
        const float arch = body_.archRadius() + 0.05f, y = body.sill(0) - 0.005f;
        const float front = shape_.wheels.axles.x - arch, rear = shape_.wheels.axles.y + arch;
        b.mirrored([&] {
            b.cylinder({body.halfWidth(front) - 0.03f, y, front}, {body.halfWidth(rear) - 0.03f, y, rear}, 0.016f, 6);
        });
        for (const float z : {body.nose.z - 0.2f, body.tail.z + 0.16f})
            b.cylinder({-0.55f, body.sill(z) - 0.01f, z}, {0.55f, body.sill(z) - 0.01f, z}, 0.016f, 6);
        // The pool reaches 1.05 m past the sides and 0.9 m past both ends. The root lies on the
        // road, so y = 0.04 floats it just above the surface.
        const float x = body.halfWidth(0) + 1.05f, nose = body.nose.z + 0.9f, tail = body.tail.z - 0.9f;
        b.part(1).quad({-x, 0.04f, tail}, {-x, 0.04f, nose}, {x, 0.04f, nose}, {x, 0.04f, tail}, {0, 0, 1, 1});
    };
    // Replaces the shared coats that addMesh gave it. The renderer and NeonColor now hold the same
    // two materials, so a colour set through one shows in the other.
    addMesh(neon, "Tubes", {}, draw).get<MeshRenderer>()->materials = colors.materials;

    colors.light = neon.addChild("Light", kUp * 0.25f).add<Light>();
    colors.light->color = kNeonColors[0];
    colors.light->range = 4;
    colors.light->intensity = 2;
    return neon;
}

Object& Accessories::addLightBar() const {
    constexpr float kRound = 0.8f; // s
    // On the roll bar, which stays when the roof comes off.
    Object& bar = hidden(addMesh(root_, "Lobject", cars::CanopySurface(shape_).top(1.97f, 0), [](MeshBuilder& b) {
        b.part(kMattPart).color(kCarbon).bevelledBox({0, 0.035f, 0}, {0.92f, 0.025f, 0.17f}, 0.01f);
        b.mirrored([&] { b.box({0.34f, -0.01f, 0}, {0.05f, 0.08f, 0.12f}); });
        b.part(kMetalPart).color(kPolished).bevelledBox({0, 0.075f, 0}, {0.14f, 0.06f, 0.15f}, 0.012f);
        // The lenses in their unlit state, darkened; they stay visible between the flashes.
        b.color(kPoliceRed.shaded(0.6f)).bevelledBox({-0.26f, 0.08f, 0}, {0.37f, 0.07f, 0.15f}, 0.025f);
        b.color(kPoliceBlue.shaded(0.6f)).bevelledBox({0.26f, 0.08f, 0}, {0.37f, 0.07f, 0.15f}, 0.025f);
    }));
    for (const auto& [name, x, color] : {std::tuple("Red", -0.26f, kPoliceRed), {"Blue", 0.26f, kPoliceBlue}}) {
        // Slightly larger than the lens at the same centre (0.38 against 0.37 m wide), so a lit
        // lamp covers the dark one completely instead of flickering with it.
        Object& flash = addMesh(bar, name, {x, 0.08f, 0}, [tint = color](MeshBuilder& b) {
            b.part(kGlowPart).color(lerp(tint, kWhite, 0.2f)).bevelledBox({}, {0.38f, 0.078f, 0.158f}, 0.025f);
        });
        addHalo(flash, {}, color, {1.5f, 0.9f});
    }
    // The tracks find their lamps by the child names "Red" and "Blue", so a renamed lamp would
    // stop flashing.
    bar.add<Animator>().addState("Flash",
                                 clipOf(kRound, {flashes("Red", 0, kRound), flashes("Blue", 0.5f, kRound)}, true));
    return bar;
}

Object& Accessories::addEngineDressing() const {
    // The shape must have a bonnet, as it is dereferenced unchecked.
    Object& engine = addMesh(root_, "engineobj", wellFloor(*shape_.bonnet), [](MeshBuilder& b) {
        b.part(kMattPart).color(kCarbon).bevelledBox({0, 0.175f, 0}, {0.2f, 0.04f, 0.42f}, 0.015f);
        b.mirrored([&] {
            // The cover's top is at 0.175 + 0.02 = 0.195, exactly where the underside of this 4 mm
            // strip begins.
            b.part(kGlowPart).color(Color::hex(0xffa030)).box({0.06f, 0.197f, 0}, {0.012f, 0.004f, 0.34f});
            b.part(kMetalPart).color(kPolished).ellipsoid({0.36f, 0.13f, -0.22f}, {0.05f, 0.075f, 0.075f}, 10);
            b.color(Color::hex(0xe0b050));
            b.tube({{0.36f, 0.18f, -0.22f}, {0.33f, 0.21f, -0.27f}, {0.16f, 0.2f, -0.29f}, {0.05f, 0.17f, -0.2f}},
                   0.026f, 8);
            // Runs to x = 0, where it meets its mirror image to make one brace across the bay.
            b.color(kPolished).cylinder({0.42f, 0.24f, 0.32f}, {0, 0.22f, 0.24f}, 0.012f, 6);
        });
    });
    return hidden(engine);
}

Object& Accessories::addLuggage() const {
    // Needs a shape with a trunk. The straps are 4 mm taller than the cases and so show on top of
    // them.
    return hidden(addMesh(root_, "TrunkIn", wellFloor(*shape_.trunk), [](MeshBuilder& b) {
        b.mirrored([&] {
            b.color(Color::hex(0xb06a32)).bevelledBox({0.18f, 0.085f, 0}, {0.32f, 0.17f, 0.42f}, 0.03f);
            b.color(Color::hex(0x3a2414));
            for (const float z : {-0.11f, 0.11f})
                b.box({0.18f, 0.087f, z}, {0.3f, 0.174f, 0.03f});
        });
    }));
}

Object& Accessories::addLidLamp(const CarPanel& lid) const {
    const Bounds& bounds = lid.object->get<MeshRenderer>()->mesh->bounds;
    const float z = bounds.centre().z, hinge = shape_.trunk->span.x;
    // The place is in the lid's own space, whose origin is taken to be on the deck at the hinge.
    // With a deck of 0.95 at the hinge and 0.90 at the lamp, y is -0.05 - 0.022 = -0.072, just
    // under the skin.
    const Vec3 place{0, onDeck(0, hinge + z).y - onDeck(0, hinge).y - 0.022f, z};
    return hidden(addMesh(*lid.object, "TrunkOutIn", place, [](MeshBuilder& b) {
        b.part(kGlowPart).color(Color::hex(0xfff4dc)).box({}, {0.3f, 0.012f, 0.03f});
    }));
}

Object& Accessories::addDoorLed(const CarPanel& door) const {
    const Bounds& bounds = door.object->get<MeshRenderer>()->mesh->bounds;
    const bool left = door.side == CarPanel::Side::Left;
    // Along the lower edge, which is the highest once the door is up.
    const Vec3 place{left ? bounds.min.x + 0.07f : bounds.max.x - 0.07f, bounds.min.y - 0.004f,
                     bounds.centre().z + 0.08f};
    constexpr Color kLed = Color::hex(0x5fe6ff);
    // The strip is 68% of the door's length, so its mesh differs with the door; the two names keep
    // left and right apart in the cache.
    Object& led = addMesh(*door.object, left ? "DoorLedL" : "DoorLedR", place, [&](MeshBuilder& b) {
        b.part(kGlowPart).color(kLed).box({}, {0.07f, 0.02f, bounds.size().z * 0.68f});
    });
    for (const float z : {-0.3f, 0.0f, 0.3f})
        addHalo(led, kForward * z, kLed.withAlpha(0.4f), Vec2(0.5f));
    return hidden(led);
}

void Accessories::addTailSweep() const {
    Object& lamp = *model_.lamps.tail;
    const MeshPtr strip = cached<Mesh>(format("parts/{}/sweep", shape_.name), [&] {
        // A copy, so the lamp's own mesh keeps its texture coordinates.
        Mesh mesh = *lamp.get<MeshRenderer>()->mesh;
        for (std::size_t i = 0; i < mesh.positions.size(); ++i)
            mesh.uvs[i] = {std::abs(mesh.positions[i].x) / mesh.bounds.max.x, 0};
        mesh.colors.clear();
        // Without parts, the one glowing material covers the whole strip.
        mesh.parts.clear();
        return mesh;
    });
    const auto paint = [] {
        return Bitmap::generate(
            {128, 1}, [](Vec2 uv) { return kWhite.withAlpha(1 - smoothStep(0, 0.03f, std::abs(uv.x - 0.05f))); });
    };
    Object& sweep = lamp.addChild("TailSweep");
    // Not repeated, so the band cannot come in again at the other end. It is only about 8 of the
    // 128 pixels wide, and mipmaps would smear it away at a distance.
    const TexturePtr band = cachedTexture("parts/sweep", paint, {.repeat = false, .mipmaps = false});
    sweep.add<MeshRenderer>(strip, glowing(Color::hex(0xffc8a0), band)).castsShadow = false;
    sweep.add<TailLightAni>();
}

} // namespace rw::content
