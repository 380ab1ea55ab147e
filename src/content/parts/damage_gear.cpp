/*
 * Equips a model to show a crash: cracked and shattered glass, shards, smoke, airbags and sparks,
 * gathered in a ShatterPart and a VehicleDamage. The glass pictures are computed pixel by pixel
 * from a single pattern, splinterAt(), which cracked() and shattered() colour in their own ways,
 * so the cracks of the first stage stay in place in the second. addVehicleDamage is the entry
 * point; it gives sparks and repair settings to every model and adds the dents and glass only for
 * slots that take damage. Particle effects are built idle and wait to be played.
 */
#include "content/parts/damage_gear.hpp"

#include "content/parts/accessories.hpp"
#include "content/parts/part_motion.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/core/assets.hpp"
#include "engine/render/particles.hpp"

namespace rw::content {
namespace {

constexpr float kCrackTile = 1.4f; ///< m of glass that one picture of cracks covers
// One pixel covers 1.4 / 512 m, about 2.7 mm, which is close to the width at which a crack fades
// out.
constexpr int kCrackPixels = 512;

/// The splinters of a pane that was struck once.
struct Splinter {
    float toCrack; ///< m to the nearest crack
    float reach;   ///< m from where the pane was struck
    float luck;    ///< 0..1, the same all over the splinter
};

float luckOf(int ray, int ring) {
    // Seeded by the numbers of the splinter and not drawn from a running generator, because every
    // pixel of a splinter has to get the same value. A negative sum wraps round in the unsigned
    // seed, which is well defined.
    return Random(std::uint64_t(ray * 7919 + ring * 104729 + 17)).value();
}

/// Cracks run out from the middle, and rings of straight ones join them, further and further apart.
Splinter splinterAt(Vec2 uv) {
    constexpr int kRays = 31;
    // Metres from the blow, which is at the middle of the picture; the range is -0.7 to 0.7.
    const Vec2 place = (uv - 0.5f) * kCrackTile;
    const float reach = length(place) + 1e-4f;
    // Bends the cracks. Dividing by the distance keeps the sideways drift in metres much the same
    // along a crack, below 2.5 cm, where a fixed angle would make it swing ever wider.
    const float wander = (perlinNoise(place.x * 7 + 20, place.y * 7 + 20) - 0.5f) * 0.05f / (reach + 0.08f);
    const float angle = std::atan2(place.y, place.x) + wander;
    // The sines space the rays unevenly. Their whole-number frequencies let the pattern close
    // after a full turn, and their combined slope stays below 1 (0.33 + 0.42 = 0.75), so the order
    // of the rays is never reversed. The result counts sectors from 0 to 31.
    const float turns =
        wrap((angle + 0.11f * std::sin(3 * angle) + 0.06f * std::sin(7 * angle)) / (2 * kPi), 1) * kRays;
    const int ray = int(turns);
    // `across` runs from -0.5 to 0.5 over the sector, with the cracks at both ends. At across =
    // 0.3 and a reach of 0.5 m, the nearer one is 0.2 * 0.203 * 0.5, about 2 cm away.
    const float across = turns - float(ray) - 0.5f, arc = 2 * kPi / kRays;
    const float toRay = (0.5f - std::abs(across)) * arc * reach;

    constexpr float kRingsPerFold = 6.5f;
    // Tilts the joining cracks by a different amount in each sector, up to about 9% of their
    // distance at the edges.
    const float slant = 1 + (luckOf(ray, -1) - 0.5f) * 0.35f * across;
    // The cosine projects the point on the sector's middle line, which makes the rings straight
    // pieces and not arcs. The logarithm spreads them outwards: before the random shift, 0.1 m is
    // at ring 12.6 and 0.5 m at ring 22.3. The shift of up to one ring keeps neighbouring sectors
    // from lining up.
    const float rings = std::log(reach * std::cos(across * arc) * slant * 60 + 1) * kRingsPerFold + luckOf(ray, 0);
    const int ring = int(std::round(rings));
    // A ring piece is left out more often further from the blow: about half are missing at 0.45 m,
    // and none is drawn beyond 0.91 m. Ring numbers stay below 30, so the offsets 100 and 200
    // never draw the same luck twice.
    const bool joined = luckOf(ray, ring + 100) > reach * 1.1f;
    // Turns the fraction of a ring back into metres, as rings lie about reach / 6.5 apart: 0.2 of
    // a ring at 0.5 m is 15 mm.
    const float toRing = joined ? std::abs(rings - float(ring)) * reach / kRingsPerFold : kInfinity;
    // Cut off here and not rounded, because a splinter fills the space between two rings, whereas
    // the crack lies on the nearest one.
    return {std::min(toRay, toRing), reach, luckOf(ray, int(rings) + 200)};
}

Color cracked(const Splinter& splinter) {
    constexpr Color kPane = Color::hex(0x16202a, 0.42f), kCrack = Color::hex(0xf2f8ff, 0.92f);
    // Solid up to half a millimetre from the crack and gone at 3 mm.
    const float line = 1 - smoothStep(0.0005f, 0.003f, splinter.toCrack);
    // Glass crushed to white round the blow, fading out by 0.3 m, and stronger in some splinters
    // than in others.
    const float crushed = (1 - smoothStep(0.02f, 0.3f, splinter.reach)) * (0.15f + 0.5f * splinter.luck);
    return lerp(kPane, kCrack, std::max(line * (1 - 0.55f * splinter.reach), crushed));
}

Color shattered(const Splinter& splinter) {
    // Within 0.25 m of the blow the limit is zero or less, so practically everything falls out. At
    // 0.54 m about half the splinters are left, and beyond 0.84 m the pane holds together.
    const bool fallenOut = splinter.luck > (splinter.reach - 0.25f) * 1.7f;
    if (fallenOut)
        return kClear;
    const Color frosted = Color::hex(0xb8d0da, 0.2f + 0.4f * splinter.luck);
    // Splinters have opaque white edges, 1 mm wide, that fade into their frosted faces by 4 mm.
    return lerp(kWhite, frosted, smoothStep(0.001f, 0.004f, splinter.toCrack));
}

MaterialPtr brokenGlass(std::string_view name, Color (*shade)(const Splinter&), Vec2 struckAt, Shading shading) {
    // The picture is stored by name and is the same for every car. What differs is the offset
    // below, so each call makes its own material.
    const auto paint = [shade] {
        return Bitmap::generate(Int2(kCrackPixels), [shade](Vec2 uv) { return shade(splinterAt(uv)); });
    };
    return makeMaterial({.name = std::string(name),
                         .shading = shading,
                         .blend = Blend::Alpha,
                         .texture = paintedAhead(format("parts/{}", name), paint),
                         .textureScale = Vec2(1 / kCrackTile),
                         .textureOffset = 0.5f - struckAt / kCrackTile,
                         .smoothness = shading == Shading::Glass ? 1.0f : 0.0f,
                         .emission = Color::hex(0x4c5258), // Cracks catch the light, also in the cabin's shade.
                         .twoSided = true});
}

Bitmap paintShard() {
    return Bitmap::fromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="32" height="32">
        <path d="M4 6L29 2L17 30z" fill="#fff"/></svg>)",
                           {32, 32});
}

ParticleSystem& addShards(Object& parent, Vec3 place, int count, ParticleSettings::Range size) {
    const Material glass{
        .shading = Shading::Unlit, .blend = Blend::Alpha, .texture = cachedTexture("parts/shard", paintShard)};
    // The turn of -90 degrees points the cone upwards. With no rate and no loop, each play throws
    // a single burst of `count` shards.
    return parent.addChild("Shards", place, euler(-90, 0, 0))
        .add<ParticleSystem>(ParticleSettings{.material = makeMaterial(glass),
                                              .playOnEnable = false,
                                              .looping = false,
                                              .rate = 0,
                                              .burst = count,
                                              .boxSize = {1.3f, 1.2f, 0.2f},
                                              .coneAngle = 75,
                                              .lifetime = {0.7f, 1.1f},
                                              .speed = {1.5f, 4.5f},
                                              .size = size,
                                              .spin = {-720, 720},
                                              .color = Color::hex(0xd8f0f8, 0.9f),
                                              .endTint = kWhite.withAlpha(0.6f),
                                              .gravity = 1});
}

ParticleSystem& addSmoke(Object& parent, Vec3 place) {
    // Loops until it is stopped. At 12 a second and up to 2.2 s of life about 26 puffs exist at
    // once, within the limit of 32.
    return parent.addChild("Smoke", place, euler(-90, 0, 0))
        .add<ParticleSystem>(ParticleSettings{.material = makeMaterial({.blend = Blend::Alpha}),
                                              .maxParticles = 32,
                                              .playOnEnable = false,
                                              .rate = 12,
                                              .boxSize = {0.6f, 0.2f, 0},
                                              .lifetime = {1.4f, 2.2f},
                                              .speed = {0.6f, 1.1f},
                                              .size = {0.25f, 0.4f},
                                              .spin = {-30, 30},
                                              .color = Color::hex(0x8c8f94, 0.5f),
                                              .endScale = 4});
}

ParticleSystem& addSparks(Object& parent) {
    const Material glow{.shading = Shading::Unlit, .blend = Blend::Additive};
    // One play gives the burst of 50 and another 160 * 0.2 = 32 in the time that follows.
    return parent.addChild("Sparks").add<ParticleSystem>(ParticleSettings{.material = makeMaterial(glow),
                                                                          .playOnEnable = false,
                                                                          .looping = false,
                                                                          .duration = 0.2f,
                                                                          .rate = 160,
                                                                          .burst = 50,
                                                                          .boxSize = {0.3f, 0.2f, 0.1f},
                                                                          .coneAngle = 95,
                                                                          .lifetime = {0.3f, 0.75f},
                                                                          .speed = {3, 10},
                                                                          .size = {0.05f, 0.1f},
                                                                          .color = Color::hex(0xffd070),
                                                                          .endTint = Color::hex(0xff5010, 0.4f),
                                                                          .endScale = 0.5f,
                                                                          .gravity = 0.8f,
                                                                          .stretch = 0.035f});
}

/// They burst out when shown, and then sag far enough for the driver to see over them.
Object& addAirbags(const Accessories& accessories, const cars::Seating& seating) {
    const auto draw = [](MeshBuilder& b) {
        b.rotate(euler(-90, 0, 0)).color(Color::hex(0xf1efe8));
        b.lathe({{0.05f, 0},
                 {0.17f, 0.03f},
                 {0.215f, 0.085f},
                 {0.22f, 0.11f},
                 {0.2f, 0.16f},
                 {0.13f, 0.205f},
                 {0.06f, 0.21f},
                 {0, 0.2f}},
                18);
        b.edit(0, [](Vec3& position, Vec3& normal, Vec2&, Color& color) {
            // Nine pleats round the bag. They grow with the distance from its axis, to nearly 9 mm
            // at the widest point, and vanish in the middle, where the angle has no meaning. The
            // same value darkens the folds.
            const float pleat = std::sin(9 * std::atan2(position.y, position.x) + 0.8f) * length(Vec2(position));
            position += normal * (pleat * 0.04f);
            color = color.shaded(0.95f + pleat * 0.22f);
        });
    };
    Object& airbags = accessories.root().addChild("Airbag");
    std::vector<AnimationClip::Track> tracks;
    for (const auto& [name, side] : {std::pair("DriverBag", 1.0f), {"PassengerBag", -1.0f}}) {
        // The passenger's bag mirrors the steering wheel's place and sits 0.1 m further forward.
        // The name is also the path by which the clip finds the bag.
        const Vec3 place = seating.steeringWheel.position * Vec3(side, 1, 1) + kForward * (side < 0 ? 0.1f : 0);
        accessories.addMesh(airbags, name, place, draw).setLocalRotation(seating.steeringWheel.rotation);
        // Shoots past full size at 0.08 s, settles at 0.25 s, holds until 1.5 s and has gone limp
        // by 4 s.
        tracks.push_back(
            {name,
             AnimationClip::Channel::Scale,
             {{0, Vec3(0.1f)}, {0.08f, Vec3(1.2f)}, {0.25f, Vec3(1)}, {1.5f, Vec3(1)}, {4, {0.85f, 0.7f, 0.5f}}}});
    }
    // Without a path this track moves the parent, so both bags sink by 9 cm while they go limp.
    tracks.push_back({.keys = {{1.5f, {}}, {4, -kUp * 0.09f}}});
    airbags.add<Animator>().addState("Inflate", clipOf(4, std::move(tracks)));
    airbags.hide();
    return airbags;
}

} // namespace

ShatterPart& addGlassAndAirbags(const CarModel& model, CarSlot slot) {
    const cars::CarShape& shape = cars::carShape(slot);
    // Lives only for this call; the objects that it adds stay in the model.
    const Accessories accessories(model, slot);
    Object& root = accessories.root();
    auto& glass = root.add<ShatterPart>();
    for (const MaterialSlot& pane : model.glass)
        glass.panes.push_back({pane.renderer, pane.index});

    const cars::CanopySurface canopy(shape);
    // Across and along the car, the same axes as the panes' texture coordinates. The blow falls
    // slightly to one side, at the height of the windscreen.
    const Vec2 struckAt{-0.08f, canopy.top(0.5f, 0).z};
    glass.brokenMaterialBefore = cars::sharedMaterial(cars::Coat::Glass);
    glass.brokenMaterialPre = brokenGlass("CrackedGlass", cracked, struckAt, Shading::Glass);
    // Slots from Pulse on get no shattered stage, and the cracked one is their last.
    if (slot < CarSlot::Pulse)
        glass.brokenMaterial = brokenGlass("ShatteredGlass", shattered, struckAt, Shading::Lit);
    // Has to follow the making of both materials, since it copies what the fields hold now.
    for (const MaterialSlot& pane : model.glass)
        pane.renderer->spareMaterials.insert(pane.renderer->spareMaterials.end(),
                                             {glass.brokenMaterialPre, glass.brokenMaterial});

    // Few large pieces in front, many small ones further back and 15 cm below the roof.
    glass.shatterParticles = addShards(root, canopy.top(0.6f, 0), 60, {0.05f, 0.13f});
    glass.shatterParticles2 = addShards(root, canopy.top(1.6f, 0) - kUp * 0.15f, 140, {0.02f, 0.05f});
    const float engine = shape.wheels.axles.x + 0.2f;
    glass.smokeParticles = addSmoke(root, {0, cars::BodySurface(shape).deckHeight(0, engine), engine});
    glass.shatterSnd = addSound(root, Sound::Glass);
    glass.Airbag = addAirbags(accessories, cars::Seating(shape));
    return glass;
}

std::vector<Ref<MeshRenderer>> bodyworkOf(const CarModel& model) {
    std::vector<Ref<MeshRenderer>> renderers = model.root->getAllInTree<MeshRenderer>(Search::All);
    // Wheels, calipers, cabin and cockpit keep their form. Whatever else hangs on the model at
    // this moment is included, accessories too.
    std::erase_if(renderers, [&](const Ref<MeshRenderer>& renderer) {
        const auto holds = [&](const Ref<Object>& part) { return renderer->object().isInside(*part); };
        return std::ranges::any_of(model.wheels, holds) || std::ranges::any_of(model.calipers, holds) ||
               holds(model.cabin) || holds(model.cockpit);
    });
    return renderers;
}

VehicleDamage& addVehicleDamage(Object& vehicle, const CarModel& model, CarSlot slot) {
    auto& damage = vehicle.add<VehicleDamage>();
    damage.sparks = addSparks(*model.root);
    damage.RepairSound = addSound(*model.root, Sound::Repair);
    damage.repairKey = kRepairKey;
    damage.multiplier = 0.75f;
    damage.damageRadius = 1.25f;
    damage.maxDisplacement = 0.34f;
    damage.maxVertexFracture = 0.03f;
    damage.vertexRepairRate = 0.13f;
    if (takesDamage(slot)) {
        // Collected before the next line adds the airbags to the model, or they would be dented
        // along with the panels.
        damage.meshes = bodyworkOf(model);
        damage.Shatt = addGlassAndAirbags(model, slot);
    }
    return damage;
}

} // namespace rw::content
