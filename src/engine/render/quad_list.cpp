/*
 * Builds the quads of one view, in batches that share a texture and blending, and sorts those
 * batches from far to near. The functions for shadows, text, particles and sprites open a batch
 * with begin and then append to it with add, which writes to the last batch and therefore needs
 * one to exist. Vertices stay where they were written; sorting moves only the batches, which point
 * to their ranges. Pictures of text outlive a build and are kept until forgetUnusedText finds them
 * unused.
 */
#include "engine/render/quad_list.hpp"

#include "engine/render/stock_textures.hpp"
#include "engine/scene/object.hpp"

namespace rw {
namespace {

constexpr int kTextPixelHeight = 64;
constexpr int kTextDecalLayer = 3;
constexpr int kContactShadowDecalLayer = 6;
/// The soft rim of a contact shadow lies partly outside its size.
constexpr float kContactShadowSpread = 1.25f;
/// How far a contact shadow may dip into the ground, as a body rolls on its springs, and still show.
constexpr float kContactShadowDip = 0.09f; // m

bool isInView(const View& view, const Component& component, Vec3 centre, float radius) {
    return view.camera->layers.has(component.object().layer()) &&
           view.frustum.touches({centre - radius, centre + radius});
}

// Fog takes from the alpha instead of tinting, so a quad thins out into what lies behind it: at a
// fog of 0.25 an alpha of 0.8 becomes 0.6.
Color fogged(Color color, const View& view, Vec3 point) {
    return color.withAlpha(color.a * (1 - view.fogAt(point)));
}

} // namespace

void QuadList::build(const Scene& scene, const View& view, const Daylight& daylight) {
    clear();
    if (!view.floorHeight)
        addContactShadows(scene, view);
    for (const Text3D* text : Text3D::runningIn(scene))
        addText(*text, view);
    for (const ParticleSystem* system : ParticleSystem::runningIn(scene))
        addParticles(*system, view, daylight);
    addSprites(scene, view);
    // Batches are begun before their quads are tested against the view, so some may have stayed
    // empty.
    std::erase_if(batches, [](const Batch& batch) { return batch.vertexCount == 0; });
    // The infinite distance of contact shadows puts them first, and the 0 of additive sprites puts
    // those last. The first vertex settles ties in building order, since this sort is not stable
    // by itself.
    std::ranges::sort(batches, {}, [](const Batch& batch) { return std::pair(-batch.distance, batch.firstVertex); });
}

void QuadList::forgetUnusedText() {
    // The unused go before the flags are reset; the other way round, the whole cache would be
    // emptied.
    std::erase_if(lettering_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [text, lettering] : lettering_)
        lettering.used = false;
}

void QuadList::clear() {
    vertices.clear();
    batches.clear();
}

void QuadList::begin(Batch batch) {
    batch.firstVertex = std::uint32_t(vertices.size());
    batches.push_back(std::move(batch));
}

void QuadList::add(Vec3 centre, Vec3 across, Vec3 upward, Color color) {
    // Two triangles that share the diagonal from (0, 0) to (1, 1). Doubling and subtracting 1
    // turns uv into signs, so (0, 1) lies at centre - across + upward.
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)})
        vertices.push_back({centre + across * (2 * uv.x - 1) + upward * (2 * uv.y - 1), uv, color});
    batches.back().vertexCount += kQuadVertices;
}

void QuadList::addContactShadows(const Scene& scene, const View& view) {
    static const TexturePtr texture = stock::contactShadow();
    begin({.texture = texture, .decalLayer = kContactShadowDecalLayer, .distance = kInfinity});
    for (const ContactShadow* shadow : ContactShadow::runningIn(scene)) {
        // Columns 0 and 2 are the object's x and z axes with its scale, and column 3 is its
        // position.
        const Mat4& matrix = shadow->object().matrix();
        const Vec3 centre = matrix[3];
        const Vec3 across = Vec3(matrix[0]) * (shadow->size.x * kContactShadowSpread / 2);
        const Vec3 along = Vec3(matrix[2]) * (shadow->size.y * kContactShadowSpread / 2);
        const float eyeHeight = dot(view.eye - centre, shadow->object().up());
        // An eye level with the patch or below it sees nothing, and the test also keeps the
        // division by eyeHeight from meeting zero.
        if (eyeHeight <= 0 || !isInView(view, *shadow, centre, length(across + along)))
            continue;
        // Shrinking it towards the eye lifts it without moving it in the picture.
        const float kept = 1 - std::min(kContactShadowDip / eyeHeight, 0.2f);
        // With the eye 1.8 m above, kept is 1 - 0.09 / 1.8 = 0.95, which lifts the centre by 0.09
        // m. The half sides shrink by the same factor, so the patch covers the same part of the
        // picture. Below 0.45 m the limit of 0.2 takes over.
        add(lerp(view.eye, centre, kept), across * kept, along * kept,
            fogged(kBlack.withAlpha(shadow->strength), view, centre));
    }
}

void QuadList::addText(const Text3D& text, const View& view) {
    const Mat4& matrix = text.object().matrix();
    const Vec3 centre = matrix[3];
    const Vec3 upward = Vec3(matrix[1]) * (text.height / 2);
    const bool fromBehind = dot(centre - view.eye, Vec3(matrix[2])) <= 0;
    // Allows for characters as wide as the text is high.
    const float radius = length(upward) * float(text.text.size());
    // Leaving before the lookup means that a text out of view neither has a picture made nor
    // counts as used.
    if (text.text.empty() || fromBehind || !isInView(view, text, centre, radius) ||
        view.pixelsAcross({centre, centre + glm::abs(upward)}) < 1)
        return;

    Lettering& lettering = lettering_[text.text];
    lettering.used = true;
    // The key is the words alone, so texts of different colours share one white picture, which the
    // vertex colour tints.
    if (!lettering.texture)
        lettering.texture = std::make_shared<Texture>(Bitmap::fromText(text.text, kTextPixelHeight, kWhite),
                                                      TextureSettings{.repeat = false});
    const Vec2 size = glm::max(lettering.texture->size(), 1);
    begin({.texture = lettering.texture, .decalLayer = kTextDecalLayer, .distance = distance(view.eye, centre)});
    // The width follows the picture's proportions: 256 by 64 pixels at a height of 0.1 m give 0.4
    // m.
    add(centre, Vec3(matrix[0]) * (text.height / 2 * size.x / size.y), upward, fogged(text.color, view, centre));
}

void QuadList::addParticles(const ParticleSystem& system, const View& view, const Daylight& daylight) {
    static const TexturePtr puff = stock::puff(), glow = stock::glow();
    static const Material plain;
    if (system.particles().empty())
        return;
    const ParticleSettings& settings = system.settings;
    const Material& material = settings.material ? *settings.material : plain;
    const bool additive = material.blend == Blend::Additive;
    Color tint = material.color * material.getColor("_TintColor");
    // Lit particles take the daylight on level ground as one tint for the whole system, limited to
    // 1. The square root turns a light of 0.25 into a factor of 0.5.
    if (!additive && material.shading != Shading::Unlit) {
        const Vec3 light = glm::sqrt(glm::min(daylight.onLevelGround(), 1.0f));
        tint = tint * Color{light.x, light.y, light.z, 1};
    }
    const Mat4 toWorld = settings.localSpace ? system.object().matrix() : Mat4(1);

    // The system is sorted as a whole by its last particle, which is the newest, because emission
    // appends and removal keeps the order.
    begin({.texture = material.texture ? material.texture : (additive ? glow : puff),
           .additive = additive,
           .distance = distance(view.eye, Vec3(toWorld * Vec4(system.particles().back().position, 1)))});
    for (const Particle& particle : system.particles()) {
        // A lifetime of 0 counts as the end of life, which also avoids dividing by it.
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const Vec3 centre = toWorld * Vec4(particle.position, 1);
        const float radius = particle.size * lerp(1.0f, settings.endScale, life) / 2;
        // One that is about to swallow the camera fades: it would blind the player, and fill the most pixels.
        const float nearFade = smoothStep(radius, radius * 3, distance(view.eye, centre));
        Color color = fogged(particle.color * tint * lerp(kWhite, settings.endTint, life), view, centre);
        color.a *= nearFade;
        // Half the trail goes to either side of the centre: 10 m/s with a stretch of 0.02 s gives
        // 0.1 m each way.
        const Vec3 trail = Mat3(toWorld) * particle.velocity * (settings.stretch / 2);
        // A square's corner lies about 1.42 radii from its centre, hence the factor of 1.5.
        if (color.a < 0.004f || !isInView(view, system, centre, radius * 1.5f + length(trail)))
            continue;

        // The cross product is zero without a trail or when it points straight at the eye. The
        // test below relies on normalized keeping that zero; such a particle faces the camera and
        // shows its rotation instead.
        const Vec3 sideways = normalized(cross(trail, centre - view.eye));
        if (sideways != Vec3(0)) {
            add(centre, sideways * radius, trail + normalized(cross(centre - view.eye, sideways)) * radius, color);
        } else {
            const float c = std::cos(radians(particle.rotation)) * radius,
                        s = std::sin(radians(particle.rotation)) * radius;
            add(centre, view.right * c + view.up * s, view.up * c - view.right * s, color);
        }
    }
}

void QuadList::addSprites(const Scene& scene, const View& view) {
    static const TexturePtr glow = stock::glow();
    sprites_.clear();
    for (const SpriteRenderer* sprite : SpriteRenderer::runningIn(scene)) {
        const Mat4& matrix = sprite->object().matrix();
        if (sprite->color.a > 0 && isInView(view, *sprite, matrix[3], length(sprite->size) * length(matrix[0])))
            sprites_.push_back(sprite);
    }
    const auto kindOf = [](const SpriteRenderer* s) {
        return std::pair(s->blend, s->texture ? s->texture->id().value : 0);
    };
    const auto distanceOf = [&](const SpriteRenderer* s) { return distance(view.eye, s->object().position()); };
    // Sorting by kind first brings sprites of one blend and texture together, so that they can
    // share a batch; within a kind the farthest comes first.
    std::ranges::sort(sprites_, {}, [&](const SpriteRenderer* s) { return std::pair(kindOf(s), -distanceOf(s)); });

    const SpriteRenderer* previous = nullptr;
    for (const SpriteRenderer* sprite : sprites_) {
        const bool additive = sprite->blend == Blend::Additive;
        // Additive light sums to the same in any order, so its distance can be 0. Another batch
        // takes the distance of its first sprite, the farthest.
        if (!previous || kindOf(previous) != kindOf(sprite))
            begin({.texture = sprite->texture ? sprite->texture : glow,
                   .additive = additive,
                   .decalLayer = kTextDecalLayer,
                   .distance = additive ? 0 : distanceOf(sprite)});
        previous = sprite;

        const Mat4& matrix = sprite->object().matrix();
        const Vec3 centre = matrix[3];
        const Vec3 across = Vec3(matrix[0]) * (sprite->size.x / 2), upward = Vec3(matrix[1]) * (sprite->size.y / 2);
        const Color color = fogged(sprite->color, view, centre);
        if (!sprite->facesCamera) {
            add(centre, across, upward, color);
            continue;
        }
        // Brought a little towards the eye, so that the lamp's own housing does not slice through its glow.
        const float kept = 1 - std::min(length(upward) * 0.6f / std::max(distanceOf(sprite), 0.01f), 0.3f);
        // A half height of 0.5 m seen from 10 m gives 0.97, a shift of 0.3 m. Scaling the sides
        // alike keeps the size in the picture, and the shift stops at 0.3 of the distance.
        add(lerp(view.eye, centre, kept), view.right * (length(across) * kept), view.up * (length(upward) * kept),
            color);
    }
}

} // namespace rw
