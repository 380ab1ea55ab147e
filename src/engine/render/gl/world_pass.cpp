#include "engine/render/gl/world_pass.hpp"

#include <GLES3/gl3.h>

#include "engine/render/gl/view_uniforms.hpp"
#include "engine/scene/game.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/display.hpp"

namespace rw::gl {
namespace {

/// Of the quality's detail, for mirrors and floors.
constexpr float kSecondaryDetail = 0.5f;
/// Distant shadows of the moon would not be seen, and the lamps need the time.
constexpr float kLeastSunForFarShadows = 0.25f;
/// How far a polished floor reads its image from the pixel that it shades, in pixels of the image, and some to spare.
constexpr float kFloorSmear = 4;
/// Animated shaders see the time wrap, after so long that nobody notices, before a float gets too coarse.
constexpr double kTimePeriod = 10'000; // s

/// How far ahead the fine shadow map reaches, in metres.
float shadowReach(const Display& display, const Environment& environment, const Quality& quality) {
    // In thick air or a small room, the map's texels are better spent close by.
    const float usual = std::min(quality.shadowDistance, environment.fogEnd * 0.35f);
    const float wanted = display.shadowDistance.value_or(usual);
    // Much less would leave the next car without a shadow, and much more would blur those at hand.
    return wanted > 0 ? std::clamp(wanted, usual * 0.7f, usual * 2) : 0;
}

} // namespace

WorldPass::WorldPass(Device& device, QuadPass& quads) : device_(device), quads_(quads) {}

void WorldPass::changeScene() {
    needsWarmUp_ = true;
    shadows_.forgetScene();
}

void WorldPass::beginFrame(Scene& scene, const Quality& quality) {
    scene_ = &scene;
    environment_ = scene.shared<Environment>();
    daylight_ = Daylight(environment_);
    quality_ = quality;
    if (environment_.sunIntensity < kLeastSunForFarShadows)
        quality_.farShadowMapSize = 0;
    hasFloorImage_ = false;
    shadows_.switchOff();
    meshes_.gather(scene, device_.resources);
    setUniforms(nullptr);
    sky_.updateReflections(environment_);
}

void WorldPass::prepareMainView(const View& view) {
    const float reach = shadowReach(scene_->game().display(), environment_, quality_);
    if (quality_.shadowMapSize > 0 && reach > 0 && environment_.sunIntensity > 0)
        shadows_.draw(view, daylight_.toSun, quality_, reach);

    const std::optional<SurfacePass::PolishedFloor> floor =
        quality_.floorReflections ? surfaces_.findPolishedFloor(view) : std::nullopt;
    if (!floor)
        return;
    View image = view.mirroredInFloor(floor->height);
    image.size = glm::max(view.size / 2, 1);
    image.distanceScale /= kSecondaryDetail;
    // The image is drawn only where a floor may show it, and a little beyond, where a floor smears it from.
    const Vec2 margin = Vec2(kFloorSmear) / Vec2(image.size);
    const Vec2 from = glm::max(floor->area.min() - margin, Vec2(0)), to = glm::min(floor->area.max() + margin, Vec2(1));
    image.frustum = Frustum(glm::scale(Mat4(1), Vec3(1.0f / (to - from), 1)) *
                            glm::translate(Mat4(1), Vec3(-(from + to) + 1.0f, 0)) * image.viewProjection);
    floorImage_.reshape(Framebuffer::Kind::ColorAndDepth, image.size);
    floorImage_.bind();
    const Int2 corner = glm::floor(from * Vec2(image.size)), end = glm::ceil(to * Vec2(image.size));
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, end.x - corner.x, end.y - corner.y);
    draw(image, false);
    glDisable(GL_SCISSOR_TEST);
    device_.bind(Sampler::FloorImage, floorImage_.texture());
    hasFloorImage_ = true;
}

View WorldPass::viewOf(const Camera& camera, Int2 size) const {
    return {camera, environment_, size, quality_.detail * (camera.target ? kSecondaryDetail : 1)};
}

void WorldPass::draw(const View& view, bool isMain) {
    setUniforms(&view);
    surfaces_.prepare(*scene_, view, daylight_, quality_, isMain && hasFloorImage_);
    if (isMain && std::exchange(needsWarmUp_, false))
        surfaces_.warmUp(view);
    device_.clear(view.camera->background);
    for (const Surface& surface : surfaces_.opaque())
        surfaces_.draw(surface, view);
    if (!view.camera->background)
        sky_.draw(view, environment_);
    drawBlended(view);
    if (isMain)
        flares_.draw(*scene_, view);
}

/// Meshes and quads are sorted apart, and interleaved here.
void WorldPass::drawBlended(const View& view) {
    quadList_.build(*scene_, view, daylight_);
    quads_.upload(quadList_);
    std::span<const Surface> surfaces = surfaces_.laidOver();
    const auto drawSurfacesFrom = [&](float distance) {
        for (; !surfaces.empty() && surfaces.front().distance >= distance; surfaces = surfaces.subspan(1))
            surfaces_.draw(surfaces.front(), view);
    };
    for (const QuadList::Batch& batch : quadList_.batches) {
        drawSurfacesFrom(batch.distance);
        if (batch.texture != view.camera->target)
            quads_.draw(batch, view.viewProjection, DrawState::Depth::Test);
    }
    drawSurfacesFrom(0);
}

void WorldPass::setUniforms(const View* view) {
    const ShadowMap& shadow = shadows_.nearMap();
    // The far map may have been drawn for where the sun stood a little earlier, and so look a little another way.
    const Mat4 nearToFar = shadows_.farMap().lookupMatrix() * glm::inverse(shadow.lookupMatrix());
    ViewUniforms values{.shadowMatrix = shadow.lookupMatrix(),
                        .time = float(std::fmod(scene_->game().clock().time(), kTimePeriod)),
                        .toSun = daylight_.toSun,
                        .shadowLift = shadow.texelSize() * (quality_.softShadows ? 2.0f : 1.2f),
                        .sunLight = daylight_.sun,
                        .shadowTexel = 1 / float(shadow.settings().size),
                        .skyLight = daylight_.sky,
                        .exposure = environment_.exposure,
                        .groundLight = daylight_.ground,
                        .horizonColor = toVector(environment_.horizonColor),
                        .zenithColor = toVector(environment_.zenithColor),
                        .cloudCover = environment_.cloudCover,
                        .farShadowMatrix = nearToFar};
    if (view) {
        values.viewProjection = view->viewProjection;
        values.eye = view->eye;
        values.fogScale = view->fogScale;
        values.fogOffset = view->fogOffset;
        values.pixelSize = 1.0f / Vec2(view->size);
    }
    // A program's only block is bound to point 0 unless it is told otherwise.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniforms_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof values, &values, GL_STREAM_DRAW);
}

} // namespace rw::gl
