#include "engine/render/gl/shadow_pass.hpp"

#include <glm/ext/matrix_clip_space.hpp>

namespace rw::gl {
namespace {

/// How far towards the sun a tower may stand and still shade the street.
constexpr float kCasterReach = 140; // m
/// How far below the camera shadows are expected to fall.
constexpr float kReceiverDrop = 12; // m
/// Pushes casters away from the sun, so that a surface does not shade itself.
constexpr int kBiasLayers = -2;

bool castsShadow(const Material& material) {
    return !isBlended(material) && material.decalLayer <= 0 && material.shading != Shading::Water;
}

bool isCutOut(const Material& material) {
    return material.blend == Blend::Cutout && material.texture;
}

} // namespace

void ShadowPass::draw(const View& view, Vec3 toSun, int mapSize, float reach) {
    mapSize_ = std::min(mapSize, device_.capabilities.maxTextureSize);
    aim(view, toSun, reach);
    map_.reshape(Framebuffer::Kind::Shadow, Int2(mapSize_));
    map_.bind();
    device_.clear({});
    for (const PlacedMesh& placed : meshes_.all()) {
        if (!placed.renderer->castsShadow || !frustum_.touches(placed.bounds))
            continue;
        const float drop = std::max(placed.bounds.max.y - view.eye.y, 0.0f) + kReceiverDrop;
        const bool shadowInView = view.frustum.touches(placed.bounds, -toSun * (drop / std::max(toSun.y, 0.1f)));
        if (const MeshPtr* mesh = shadowInView ? placed.meshFor(view) : nullptr)
            drawCaster(placed, placed.renderer->shadowMesh ? placed.renderer->shadowMesh : *mesh);
    }
    device_.bind(Sampler::ShadowMap, map_.texture());
}

Mat4 ShadowPass::lookupMatrix() const {
    return composeMatrix(Vec3(0.5f), {}, Vec3(0.5f)) * projection_;
}

void ShadowPass::aim(const View& view, Vec3 toSun, float reach) {
    radius_ = reach * 0.6f;
    const Quat toLight = conjugate(lookRotation(-toSun, std::abs(toSun.y) > 0.99f ? kForward : kUp));
    // The map has a fixed size and moves by whole texels, so the edges of shadows do not crawl.
    const Vec3 centre = glm::round(toLight * (view.eye + view.forward * (reach * 0.45f)) / texelSize()) * texelSize();
    projection_ = glm::orthoLH_NO(centre.x - radius_, centre.x + radius_, centre.y - radius_, centre.y + radius_,
                                  centre.z - radius_ - kCasterReach, centre.z + 2 * radius_) *
                  glm::mat4_cast(toLight);
    frustum_ = Frustum(projection_);
}

void ShadowPass::drawCaster(const PlacedMesh& placed, const MeshPtr& mesh) {
    static const Material solid;
    const GpuMesh& copy = device_.resources.mesh(mesh);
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
        if (part.firstIndex != run.firstIndex + run.indexCount || isCutOut(material) || isCutOut(*runMaterial)) {
            drawRun(placed, copy, run, *runMaterial);
            run = {part.firstIndex, 0};
        }
        if (run.indexCount == 0 || material.twoSided)
            runMaterial = &material;
        run.indexCount += part.indexCount;
    }
    drawRun(placed, copy, run, *runMaterial);
}

void ShadowPass::drawRun(const PlacedMesh& placed, const GpuMesh& mesh, Mesh::Part run, const Material& material) {
    if (run.indexCount == 0)
        return;
    const Program& program = device_.shaders.use(
        {Shader::Shadow, (placed.isSkinned(mesh) ? kSkin : 0u) | (isCutOut(material) ? kCutout : 0u)});
    program.set(Uniform::Projection, projection_);
    meshes_.place(program, placed);
    if (isCutOut(material)) {
        device_.bind(Sampler::Texture, material.texture);
        program.set(Uniform::UvTransform, Vec4(material.textureScale, material.textureOffset));
    }
    device_.apply({.depth = DrawState::Depth::TestAndWrite,
                   .twoSided = material.twoSided,
                   .flipped = placed.isMirrored(),
                   .decalLayer = kBiasLayers});
    device_.drawIndexed(mesh.layout, run.firstIndex, run.indexCount);
}

} // namespace rw::gl
