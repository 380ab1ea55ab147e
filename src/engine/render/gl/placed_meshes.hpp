#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/device.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/view.hpp"

namespace rw::gl {

/// A mesh renderer where it stands in this frame.
struct PlacedMesh {
    const MeshRenderer* renderer = nullptr;
    const Mat4* matrix = nullptr;
    Bounds bounds; ///< In the world.
    Layer layer{};
    std::uint32_t firstBone = 0, boneCount = 0;

    /// The level of detail that a view takes; null if it takes none.
    const MeshPtr* meshFor(const View& view) const;
    const Material& materialOf(std::size_t part) const;
    /// In the world.
    Bounds boundsOf(const GpuMesh& mesh, std::size_t part) const;
    bool isMirrored() const { return glm::determinant(Mat3(*matrix)) < 0; }
    bool isSkinned(const GpuMesh& mesh) const { return boneCount > 0 && mesh.skin != 0; }
};

/// All that a frame's passes choose from.
class PlacedMeshes {
public:
    void gather(const Scene& scene, Resources& resources);
    std::span<const PlacedMesh> all() const { return meshes_; }
    /// Sets the uniforms of placement.glsl.
    void place(const Program& program, const PlacedMesh& placed) const;

private:
    std::vector<PlacedMesh> meshes_;
    std::vector<Mat4> bones_;
};

/// Whether what lies behind shows through.
bool isBlended(const Material& material);

} // namespace rw::gl
