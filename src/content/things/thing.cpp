/*
 * Builds scene objects from data nodes. addThing makes a child with its name, place and scale, has
 * furnish add what the node lists, and applies `hidden` at the end. furnish calls itself for a
 * model file and addThing for each part, so one node can become a whole tree of objects. Shapes
 * end up as a renderer and a collider, and states as the clips of an animator.
 */
#include "content/things/thing.hpp"

#include "common/layers.hpp"
#include "content/ground/surfaces.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particles.hpp"

namespace rw::content {
namespace {

struct ThingMaterials {
    std::vector<MaterialPtr> surfaces = makeSurfaceMaterials(false);
};

/// A ragged crest across u, with lace trailing behind it.
Color foamAt(Vec2 uv) {
    // Blends the noise with itself one tile over, so that both edges agree: at u = 0 and at u = 1
    // the result is the noise at 0, and the foam repeats without a seam.
    const auto noise = [&](float grain) {
        return lerp(perlinNoise(uv.x * grain, uv.y * grain), perlinNoise((uv.x - 1) * grain, uv.y * grain), uv.x);
    };
    // Distance behind the crest, negative in front of it. With noise at 0.5 the crest lies at v =
    // 0.8; the solid foam thins out from 0.03 to 0.12 behind it, and the lace is gone by 0.55, at
    // v = 0.25.
    const float behind = 0.8f + 0.25f * (noise(5) - 0.5f) - uv.y;
    const float lace = smoothStep(0.35f, 0.6f, noise(34)) * (1 - smoothStep(0, 0.55f, behind));
    return kWhite.withAlpha(smoothStep(0, 0.015f, behind) * std::max(1 - smoothStep(0.03f, 0.12f, behind), lace));
}

Color chevronAt(Vec2 uv) {
    // White covers 40% of each repeat, shifted by the distance from the middle: v from 0 to 0.4 at
    // u = 0.5, but from 0.5 to 0.9 at the edges.
    return wrap(uv.y + std::abs(uv.x - 0.5f), 1) < 0.4f ? kWhite : Color::hex(0x4a4a4a);
}

Color stripeAt(Vec2 uv) {
    return uv.x < 0.4f ? kWhite : Color::hex(0x4a4a4a);
}

Color dropsAt(Vec2 uv) {
    // The noise is finer across than along, 26 against 9, which draws the drops out along v. Alpha
    // runs from 0.25 to 0.95.
    return kWhite.withAlpha(0.25f + 0.7f * smoothStep(0.5f, 0.65f, perlinNoise(uv.x * 26, uv.y * 9)));
}

/// For a node that is not made of the shared surfaces. Its texture repeats every "tile" metres.
MaterialPtr specialMaterial(const Data& node) {
    struct Pattern {
        std::string_view name;
        Color (*shade)(Vec2);
        Blend blend;
    };
    static constexpr Pattern kPatterns[] = {{"foam", foamAt, Blend::Alpha},
                                            {"drops", dropsAt, Blend::Alpha},
                                            {"chevrons", chevronAt, Blend::Opaque},
                                            {"stripes", stripeAt, Blend::Opaque}};
    const auto name = node["material"].as<std::string>();
    if (name == "water")
        return makeMaterial({.shading = Shading::Water, .blend = Blend::Alpha, .smoothness = 0.9f});
    const auto pattern = std::ranges::find(kPatterns, name, &Pattern::name);
    if (pattern == std::end(kPatterns))
        node["material"].fail("is no material");
    // Tint and tile belong to the material, while the texture is keyed by the pattern's name
    // alone, so neither may influence the picture. The captured pointer leads into a static table
    // and stays valid whenever the generator runs.
    return makeMaterial(
        {.shading = Shading::Unlit,
         .blend = pattern->blend,
         .color = node.get("tint", kWhite),
         .texture = cachedTexture("things/" + name, [pattern] { return Bitmap::generate(Int2(128), pattern->shade); }),
         .textureScale = 1.0f / node.get("tile", Vec2(1))});
}

void addShapes(Object& thing, const Data& node) {
    MeshBuilder seen, solid;
    drawShapes(node["shapes"], seen, solid);
    // A node with nothing but unseen shapes ends up with a collider and no renderer.
    if (!solid.empty())
        thing.add<MeshCollider>(solid.share());
    if (seen.empty())
        return;
    const bool special = node.has("material");
    auto& renderer = thing.add<MeshRenderer>(seen.share(), special ? std::vector{specialMaterial(node)}
                                                                   : thing.scene().shared<ThingMaterials>().surfaces);
    renderer.castsShadow = !special;
    renderer.drawDistance = node.get("seenWithin", kInfinity);
}

/// A track's keys are [time, x, y, z], counted from where its part rests.
void addStates(Object& thing, const Data& states) {
    auto& animator = thing.add<Animator>();
    animator.addState({.name = "Rest"});
    for (const std::string& name : states.keys()) {
        AnimationClip clip{.length = 0};
        for (const Data& entry : states[name].items()) {
            // An entry either turns or moves its part; a part that does both needs two entries.
            const bool turns = entry.has("turn");
            AnimationClip::Track track{.path = entry["part"].as<std::string>(),
                                       .channel =
                                           turns ? AnimationClip::Channel::Rotation : AnimationClip::Channel::Position,
                                       .relative = true};
            for (const Data& key : entry[turns ? "turn" : "move"].items()) {
                const auto figure = [&](std::size_t index) { return key.at(index).as<float>(); };
                track.keys.push_back({figure(0), {figure(1), figure(2), figure(3)}});
                // The clip lasts until the latest key of its tracks: ends at 1.5 s and 2 s give 2
                // s.
                clip.length = std::max(clip.length, figure(0));
            }
            clip.tracks.push_back(std::move(track));
        }
        // Only the first entry's speedBy is read, and it holds for the whole state.
        animator.addState({.name = name,
                           .clip = std::make_shared<const AnimationClip>(std::move(clip)),
                           .speedParameter = states[name].at(0).get("speedBy", std::string())});
    }
}

void addParticles(Object& thing, const Data& data) {
    const auto range = [&](std::string_view key) {
        // The figure given is the upper end, and the lower is 60% of it: a life of 2 gives 1.2 to
        // 2.
        const float most = data[key].as<float>();
        return ParticleSettings::Range{0.6f * most, most};
    };
    thing.add<ParticleSystem>(
        ParticleSettings{.material = makeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha}),
                         .playOnEnable = !data.get("waits", false),
                         .looping = !data.has("duration"),
                         .duration = data.get("duration", 1.0f),
                         .rate = data["rate"].as<float>(),
                         .localSpace = data.get("local", false),
                         .boxSize = data.get("box", Vec3()),
                         .coneAngle = data.get("cone", 10.0f),
                         .lifetime = range("life"),
                         .speed = range("speed"),
                         .size = range("size"),
                         .color = data["color"].as<Color>(),
                         .endTint = data.get("endTint", kWhite.withAlpha(0)),
                         .endScale = data.get("grows", 1.0f),
                         .gravity = data.get("gravity", 0.0f)});
}

void furnish(Object& thing, const Data& node) {
    // The model comes first, and the node's own entries are added on top. Name, place, scale and
    // `hidden` are read from the node that names the model, not from the model's file.
    if (node.has("model"))
        furnish(thing, Data::load(format("models/{}.json", node["model"].as<std::string>())));
    if (node.has("shapes"))
        addShapes(thing, node);
    if (node.has("parts"))
        for (const Data& part : node["parts"].items())
            addThing(thing, part);
    if (node.has("states"))
        addStates(thing, node["states"]);
    if (node.has("particles"))
        addParticles(thing, node["particles"]);
    if (node.has("trigger")) {
        const auto size = node["trigger"].as<Vec3>();
        // Raised by half its height, the box stands on the thing's origin: a height of 3 m spans 0
        // to 3.
        thing.add<BoxCollider>(size, kUp * (size.y / 2)).setTrigger(true);
        thing.setLayer(layer::Checker);
    }
}

} // namespace

Object& addThing(Object& parent, const Data& node) {
    Object& thing = parent.addChild(node.get("name", std::string("Thing")), node.get("at", Vec3()),
                                    euler(node.get("turn", Vec3())));
    thing.setLocalScale(Vec3(node.get("scale", 1.0f)));
    furnish(thing, node);
    // Comes last, so that a hidden thing is fully furnished before it is switched off.
    thing.setActive(!node.get("hidden", false));
    return thing;
}

} // namespace rw::content
