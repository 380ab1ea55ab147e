/*
 * Draws lamp flares as additive quads, faded by whether a tiny quad at each lamp passes the depth
 * test. draw() first runs updateSightings(), which reads the queries of the frame before and
 * settles which flares are in view. Then probe() issues this frame's queries, and last the visible
 * flares go out as one batch. Both steps refill `list_`, so the probes must be drawn before the
 * flares are gathered.
 */
#include "engine/render/gl/flare_pass.hpp"

#include <GLES3/gl3.h>

#include "engine/render/stock_textures.hpp"
#include "engine/scene/game.hpp"
#include "engine/scene/scene.hpp"

namespace rw::gl {
namespace {

constexpr float kFadeTime = 0.12f;  // s
constexpr float kProbeLead = 0.15f; // m in front of the point, to clear the lamp that it sits in
constexpr float kProbePixels = 2;

bool wasSeen(unsigned query) {
    GLuint passed = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &passed);
    return passed != 0;
}

/// The length, at a point, that spans that share of the picture's height.
float spanAt(const View& view, Vec3 point, float share) {
    // For a perspective view, w is the distance along the view axis, and the picture is 2w /
    // projection[1][1] high there. With w = 10 and projection[1][1] = 1 that is 20, so a share of
    // 0.1 spans 2.
    return 2 * share * (view.viewProjection * Vec4(point, 1)).w / view.projection[1][1];
}

} // namespace

void FlarePass::draw(const Scene& scene, const View& view) {
    static const TexturePtr texture = stock::flare();
    updateSightings(scene, view);
    if (sightings_.empty())
        return;
    probe(view);

    list_.clear();
    list_.begin({.texture = texture, .additive = true});
    for (Sighting& sighting : sightings_) {
        // A new sighting has no earlier answer, so it reads the query that probe() has just issued
        // and starts fully on or off instead of fading in.
        if (std::exchange(sighting.isNew, false))
            sighting.visibility = wasSeen(sighting.query) ? 1 : 0;
        const Flare& flare = *sighting.flare;
        const Vec3 point = flare.object().position();
        const float radius = spanAt(view, point, flare.size * std::sqrt(flare.brightness)) / 2;
        const float alpha = flare.color.a * clamp01(flare.brightness) * sighting.visibility * (1 - view.fogAt(point));
        if (alpha > 0)
            list_.add(point, view.right * radius, view.up * radius, flare.color.withAlpha(alpha));
    }
    quads_.upload(list_);
    quads_.draw(list_.batches.front(), view.viewProjection, DrawState::Depth::Ignore);
}

void FlarePass::updateSightings(const Scene& scene, const View& view) {
    const Clock& clock = scene.game().clock();
    if (std::exchange(lastFrame_, clock.frame()) + 1 != clock.frame())
        sightings_.clear(); // Frames went undrawn, so the answers are stale.
    for (Sighting& sighting : sightings_) {
        // At 0.03 s a frame the step is 0.25, so a full fade takes four frames.
        sighting.visibility =
            moveTowards(sighting.visibility, wasSeen(sighting.query) ? 1.0f : 0.0f, clock.realDeltaTime() / kFadeTime);
        sighting.inView = false;
    }
    for (const Flare* flare : Flare::runningIn(scene)) {
        const Vec3 point = flare->object().position();
        if (flare->brightness <= 0 || !view.camera->layers.has(flare->object().layer()) ||
            !view.frustum.touches({point, point}))
            continue;
        const auto known = std::ranges::find(sightings_, flare, [](const Sighting& s) { return s.flare.get(); });
        (known == sightings_.end() ? sightings_.emplace_back(Sighting{flare}) : *known).inView = true;
    }
    // Flares that were not found again go here, and their queries with them, before draw() looks
    // at any flare.
    std::erase_if(sightings_, [](const Sighting& sighting) { return !sighting.inView; });
}

void FlarePass::probe(const View& view) {
    list_.clear();
    for (const Sighting& sighting : sightings_) {
        const Vec3 point = moveTowards(sighting.flare->object().position(), view.eye, kProbeLead);
        const float radius = spanAt(view, point, kProbePixels / float(view.size.y));
        // One batch for each sighting, so that batch i belongs to query i below.
        list_.begin({});
        list_.add(point, view.right * radius, view.up * radius, kClear);
    }
    quads_.upload(list_);
    for (std::size_t i = 0; i < sightings_.size(); ++i) {
        glBeginQuery(GL_ANY_SAMPLES_PASSED, sightings_[i].query);
        quads_.draw(list_.batches[i], view.viewProjection, DrawState::Depth::Test);
        glEndQuery(GL_ANY_SAMPLES_PASSED);
    }
}

} // namespace rw::gl
