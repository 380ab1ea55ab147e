/*
 * Lists the renderers that have something to draw, with their bones and world bounds, for the
 * passes to choose from. gather() rebuilds the list, and each entry points at its object's matrix
 * and at a range of the shared `bones_`, so entries last only until the next gather().
 */
#include "engine/render/gl/placed_meshes.hpp"

#include "engine/scene/object.hpp"

namespace rw::gl {
namespace {

/// Anything smaller than this is left out; views of less detail leave out more.
constexpr float kLeastPixels = 2;

} // namespace

const MeshPtr* PlacedMesh::meshFor(const View& view) const {
    // The threshold grows with the view's distance scale: at 1.5, a mesh under 3 pixels is
    // dropped.
    if (!view.camera->layers.has(layer) || view.pixelsAcross(bounds) < kLeastPixels * view.distanceScale)
        return nullptr;
    const float distance = view.detailDistance(bounds);
    const MeshPtr& mesh = renderer->meshAt(distance);
    return distance <= renderer->drawDistance && mesh && !mesh->indices.empty() ? &mesh : nullptr;
}

const Material& PlacedMesh::materialOf(std::size_t part) const {
    static const Material plain;
    const std::vector<MaterialPtr>& materials = renderer->materials;
    // Parts beyond the list share its last material: with two materials, part 5 takes the second.
    // An empty list or a null entry gives the plain one.
    const Material* material = materials.empty() ? nullptr : materials[std::min(part, materials.size() - 1)].get();
    return material ? *material : plain;
}

Bounds PlacedMesh::boundsOf(const GpuMesh& mesh, std::size_t part) const {
    // Part bounds are measured in the modelled pose, so a mesh with bones falls back on its
    // widened whole.
    return mesh.partBounds.size() == 1 || boneCount > 0 ? bounds : mesh.partBounds[part].transformed(*matrix);
}

void PlacedMeshes::gather(const Scene& scene, Resources& resources) {
    meshes_.clear();
    bones_.clear();
    for (const MeshRenderer* renderer : MeshRenderer::runningIn(scene)) {
        const MeshPtr& mesh = renderer->mesh;
        if (!mesh || mesh->indices.empty())
            continue;
        const Object& object = renderer->object();
        PlacedMesh& placed =
            meshes_.emplace_back(PlacedMesh{.renderer = renderer, .matrix = &object.matrix(), .layer = object.layer()});
        // If 10 matrices are there already and this renderer appends 24, its range starts at 10
        // and counts 24. A count of 0 marks a rigid mesh.
        placed.firstBone = std::uint32_t(bones_.size());
        renderer->appendBoneMatrices(bones_);
        placed.boneCount = std::uint32_t(bones_.size()) - placed.firstBone;

        // Without bounds of its own the mesh is uploaded here, if it was not yet, because the
        // upload measures it.
        const Bounds& modelled = mesh->bounds.empty() ? resources.mesh(mesh).bounds : mesh->bounds;
        placed.bounds = modelled.transformed(placed.boneCount > 0 ? bones_[placed.firstBone] : *placed.matrix);
        if (placed.boneCount > 0) {
            // Room for limbs that reach out of the modelled pose.
            const float slack = length(placed.bounds.size()) * 0.4f;
            placed.bounds = {placed.bounds.min - slack, placed.bounds.max + slack};
        }
    }
}

void PlacedMeshes::place(const Program& program, const PlacedMesh& placed) const {
    program.set(Uniform::Model, *placed.matrix);
    if (placed.boneCount > 0)
        program.set(Uniform::Bones, std::span(bones_).subspan(placed.firstBone, placed.boneCount));
}

bool isBlended(const Material& material) {
    // Glass at full alpha counts as opaque.
    return material.blend == Blend::Alpha || material.blend == Blend::Additive ||
           (material.shading == Shading::Glass && material.color.a < 1);
}

} // namespace rw::gl
