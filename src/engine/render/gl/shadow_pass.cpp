/*
 * Keeps two shadow maps for one sun. The near map is redrawn in full by each draw(); the far one
 * is built up in nextFar_ over several frames and swapped into far_ once pendingFar_ is empty, so
 * that surfaces keep sampling the last finished map. farKey_ and farCentre_ describe the latest
 * build and decide when another begins.
 */
#include "engine/render/gl/shadow_pass.hpp"

#include "engine/scene/object.hpp"

namespace rw::gl {
namespace {

/// How far below the camera shadows are expected to fall.
constexpr float kReceiverDrop = 12; // m

constexpr float kFarRadius = 230;         // m
constexpr float kFarRecentreAfter = 25;   // m
constexpr float kFarDetailDistance = 120; // m; casters are drawn as they look from this far
constexpr int kFarTrianglesPerFrame = 5000;
/// A sun that moves with the time of day turns the coarse map's shadows a little in every update. They are drawn
/// again a little at a time once it has turned so far, and all at once if it jumps further.
const float kFarSunTurn = std::cos(radians(0.5f)), kFarSunJump = std::cos(radians(5.0f));

bool castsFar(const PlacedMesh& placed) {
    const MeshRenderer& renderer = *placed.renderer;
    return renderer.isStatic && renderer.castsShadow && renderer.drawDistance >= kFarDetailDistance;
}

} // namespace

void ShadowPass::draw(const View& view, Vec3 toSun, const Quality& quality, float reach) {
    isOn_ = true;
    drawNear(view, toSun, quality.shadowMapSize, reach);
    if (quality.farShadowMapSize > 0)
        updateFar(view, toSun, quality.farShadowMapSize);
}

void ShadowPass::drawNear(const View& view, Vec3 toSun, int size, float reach) {
    // A reach of 100 m puts the centre 45 m ahead with a radius of 60 m, so the map covers from 15
    // m behind the eye to 105 m ahead.
    near_.begin(view.eye + view.forward * (reach * 0.45f), toSun, {.size = size, .radius = reach * 0.6f, .bias = 3});
    for (const PlacedMesh& placed : meshes_.all()) {
        if (!placed.renderer->castsShadow || !near_.reaches(placed.bounds))
            continue;
        const float drop = std::max(placed.bounds.max.y - view.eye.y, 0.0f) + kReceiverDrop;
        // The box is swept along its shadow, so a caster out of view still counts if its shadow
        // falls into it. A top 15 m above the eye gives a drop of 27 m; at toSun.y = 0.5 the sweep
        // is 54 m. The floor of 0.1 keeps a low sun from stretching it without end.
        const bool shadowInView = view.frustum.touches(placed.bounds, -toSun * (drop / std::max(toSun.y, 0.1f)));
        if (const MeshPtr* mesh = shadowInView ? placed.meshFor(view) : nullptr)
            near_.drawCaster(placed, *mesh);
    }
    device_.bind(Sampler::ShadowMap, near_.texture());
}

void ShadowPass::updateFar(const View& view, Vec3 toSun, int size) {
    const FarKey key{toSun, size, std::ranges::count_if(meshes_.all(), castsFar)};
    if (key.casters == 0)
        return;
    const float moved = distance(view.eye, farCentre_);
    const float sunTurn = farKey_ ? dot(farKey_->toSun, key.toSun) : -1;
    // sunTurn is a cosine, so a smaller value is a larger turn. Past 115 m of movement the old map
    // is replaced at once, without a budget.
    const bool isUseless = !farKey_ || farKey_->size != key.size || farKey_->casters != key.casters ||
                           sunTurn < kFarSunJump || moved > kFarRadius / 2;
    // Smaller changes wait until the running build is done, or a fast camera would restart it
    // again and again and it would never be finished.
    const bool restart = isUseless || (pendingFar_.empty() && (moved > kFarRecentreAfter || sunTurn < kFarSunTurn));
    if (restart) {
        farKey_ = key;
        farCentre_ = view.eye;
        nextFar_.begin(farCentre_, toSun, {.size = size, .radius = kFarRadius, .bias = 5});
        pendingFar_.clear();
        for (const PlacedMesh& placed : meshes_.all())
            if (castsFar(placed) && nextFar_.reaches(placed.bounds) && view.camera->layers.has(placed.layer))
                pendingFar_.emplace_back(placed.renderer);
    }
    // A restart that queues nothing still has to swap in its cleared map.
    if (restart || !pendingFar_.empty())
        drawPendingFar(isUseless ? std::numeric_limits<int>::max() : kFarTrianglesPerFrame);
    // Bound after the drawing, since a swap may just have changed which texture far_ holds.
    device_.bind(Sampler::FarShadowMap, far_.texture());
    hasFarMap_ = true;
}

void ShadowPass::drawPendingFar(int triangleBudget) {
    nextFar_.resume();
    const int before = device_.stats.triangles;
    // The budget is checked before each caster, so the last may overrun it: with 4900 of 5000
    // spent, a mesh of 3000 triangles is still drawn whole.
    for (; !pendingFar_.empty() && device_.stats.triangles - before < triangleBudget; pendingFar_.pop_back()) {
        // Frames may pass between queueing and drawing, so the renderer can be gone by now; such
        // an entry is simply dropped.
        const MeshRenderer* renderer = pendingFar_.back().get();
        if (!renderer || !renderer->meshAt(kFarDetailDistance))
            continue;
        const Mat4& matrix = renderer->object().matrix();
        nextFar_.drawCaster({renderer, &matrix, renderer->mesh->bounds.transformed(matrix)},
                            renderer->meshAt(kFarDetailDistance));
    }
    // The whole map changes places, so its texture, projection and settings stay together.
    if (pendingFar_.empty())
        std::swap(far_, nextFar_);
}

} // namespace rw::gl
