/*
 * Copies meshes and materials before a caller changes them, picks a mesh by distance and supplies
 * the matrices of a skinned mesh. bind stores one inverse matrix per bone, which
 * appendBoneMatrices later joins with that bone's present pose, so the two lists must keep the
 * same length and order.
 */
#include "engine/render/mesh_renderer.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"

namespace rw {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : mesh(std::move(mesh)), materials{std::move(material)} {}

MeshRenderer::MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials)
    : mesh(std::move(mesh)), materials(std::move(materials)) {}

Material& MeshRenderer::ownMaterial(std::size_t index) {
    MaterialPtr& material = materials.at(index);
    // An empty pointer has a use count of 0, so it too gets a new material here, a default one.
    if (material.use_count() != 1)
        material = makeMaterial(material ? *material : Material{});
    return *material;
}

Mesh& MeshRenderer::ownMesh() {
    // The comparison notices that another mesh has been assigned since, which is then copied in
    // turn.
    if (!mesh || mesh != ownMesh_) {
        ownMesh_ = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
        mesh = ownMesh_;
    }
    return *ownMesh_;
}

const MeshPtr& MeshRenderer::meshAt(float distance) const {
    const MeshPtr* chosen = &mesh;
    // The last level reached wins, hence the nearest-first order: with levels from 20 and 50 m, 60
    // m takes the second.
    for (const DetailLevel& level : detailLevels)
        if (distance >= level.fromDistance)
            chosen = &level.mesh;
    return *chosen;
}

void SkinnedMeshRenderer::bind(std::vector<Ref<Object>> bones) {
    if (bones.size() > kMaxBones)
        throw std::invalid_argument(
            format("{} has {} bones; {} is the most", object().path(), bones.size(), kMaxBones));
    bones_ = std::move(bones);
    meshToBone_.clear();
    for (const Ref<Object>& bone : bones_)
        meshToBone_.push_back(glm::inverse(bone->matrix()) * object().matrix());
}

void SkinnedMeshRenderer::appendBoneMatrices(std::vector<Mat4>& matrices) const {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        matrices.push_back(bones_[i] ? bones_[i]->matrix() * meshToBone_[i] : object().matrix());
}

} // namespace rw
