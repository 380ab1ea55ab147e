/*
 * Draws the depth of shadow casters as the sun sees them into a square map. begin() derives the
 * projection and the culling frustum from a centre and the sun's direction; drawCaster() culls
 * parts and hands joined index ranges to drawRun(), which draws with that same projection. So
 * begin() comes before drawing, culling and lookups.
 */
#include "engine/render/gl/shadow_map.hpp"

#include <glm/ext/matrix_clip_space.hpp>

namespace rw::gl {
namespace {

/// How far towards the sun a tower may stand and still shade the street.
constexpr float kCasterReach = 140; // m

bool castsShadow(const Material& material) {
    return !isBlended(material) && material.decalLayer <= 0 && material.shading != Shading::Water;
}

bool isCutOut(const Material& material) {
    return material.blend == Blend::Cutout && material.texture;
}

} // namespace

void ShadowMap::begin(Vec3 centre, Vec3 toSun, const Settings& settings) {
    settings_ = settings;
    // Clamped before texelSize() is called below, or the snapping would not match the map's real
    // texels.
    settings_.size = std::min(settings.size, device_->capabilities.maxTextureSize);
    // Within about 8 degrees of the vertical, kUp would run nearly along the line of sight and
    // leave the rotation ill defined.
    const Quat toLight = conjugate(lookRotation(-toSun, std::abs(toSun.y) > 0.99f ? kForward : kUp));
    // The map has a fixed size and moves by whole texels, so the edges of shadows do not crawl.
    const Vec3 middle = glm::round(toLight * centre / texelSize()) * texelSize();
    const float radius = settings.radius;
    // Depth grows away from the sun. With a radius of 60 m it runs from 200 m on the sun's side of
    // the middle to 120 m beyond it.
    projection_ = glm::orthoLH_NO(middle.x - radius, middle.x + radius, middle.y - radius, middle.y + radius,
                                  middle.z - radius - kCasterReach, middle.z + 2 * radius) *
                  glm::mat4_cast(toLight);
    frustum_ = Frustum(projection_);

    picture_.reshape(Framebuffer::Kind::Shadow, Int2(settings_.size));
    picture_.bind();
    device_->clear({});
}

Mat4 ShadowMap::lookupMatrix() const {
    return composeMatrix(Vec3(0.5f), {}, Vec3(0.5f)) * projection_;
}

void ShadowMap::drawCaster(const PlacedMesh& placed, const MeshPtr& shown) {
    static const Material solid;
    const MeshPtr& mesh = placed.renderer->shadowMesh ? placed.renderer->shadowMesh : shown;
    const GpuMesh& copy = device_->resources.mesh(mesh);
    // A shadow mesh of 1 part cannot be matched to 3 materials, so it is drawn as plain solid.
    const bool plainStandIn =
        mesh == placed.renderer->shadowMesh && mesh->partCount() < placed.renderer->materials.size();

    // Neighbouring parts go in one draw, since here their materials hardly matter.
    Mesh::Part run;
    const Material* runMaterial = &solid;
    for (std::size_t p = 0; p < mesh->partCount(); ++p) {
        const Material& material = plainStandIn ? solid : placed.materialOf(p);
        const Mesh::Part part = mesh->part(p);
        if (part.indexCount == 0 || !castsShadow(material) || !frustum_.touches(placed.boundsOf(copy, p)))
            continue;
        // Indices 0 to 299 and 300 to 499 join into one draw of 500. A skipped part leaves a gap,
        // which starts a new run. Cutouts stay alone, as each needs its own texture.
        if (part.firstIndex != run.firstIndex + run.indexCount || isCutOut(material) || isCutOut(*runMaterial)) {
            drawRun(placed, copy, run, *runMaterial);
            run = {part.firstIndex, 0};
        }
        // One two-sided part makes the whole run two-sided, or its back faces would be culled.
        if (run.indexCount == 0 || material.twoSided)
            runMaterial = &material;
        run.indexCount += part.indexCount;
    }
    drawRun(placed, copy, run, *runMaterial);
}

void ShadowMap::drawRun(const PlacedMesh& placed, const GpuMesh& mesh, Mesh::Part run, const Material& material) {
    if (run.indexCount == 0)
        return;
    const Program& program = device_->shaders.use(
        {Shader::Shadow, (placed.isSkinned(mesh) ? kSkin : 0u) | (isCutOut(material) ? kCutout : 0u)});
    program.set(Uniform::Projection, projection_);
    meshes_->place(program, placed);
    if (isCutOut(material)) {
        device_->bind(Sampler::Texture, material.texture);
        program.set(Uniform::UvTransform, Vec4(material.textureScale, material.textureOffset));
    }
    device_->apply({.depth = DrawState::Depth::TestAndWrite,
                    .twoSided = material.twoSided,
                    .flipped = placed.isMirrored(),
                    .decalLayer = -settings_.bias});
    device_->drawIndexed(mesh.layout, run.firstIndex, run.indexCount);
}

} // namespace rw::gl
