#pragma once

#include "engine/render/gl/shadow_pass.hpp"
#include "engine/render/lamps.hpp"
#include "engine/render/quality.hpp"

namespace rw::gl {

/// One part of a mesh, as one view draws it.
struct Surface {
    const PlacedMesh* placed = nullptr;
    const GpuMesh* mesh = nullptr;
    const Material* material = nullptr;
    Mesh::Part part;
    Variant variant;
    std::uint32_t lamps = 0; ///< Bits of the view's LampSet.
    bool isGround = false;
    /// Drawn in order after the sky, without writing depth: what is blended, and road paint.
    bool isLaidOver = false;
    float distance = 0;      ///< m; infinite for what is laid over the ground, under all else that is blended
    float across = 0;        ///< px; about how far it reaches across the picture
    std::uint64_t order = 0; ///< Among opaque surfaces.
};

/// Chooses, sorts and draws the meshes of one view.
class SurfacePass {
public:
    SurfacePass(Device& device, const PlacedMeshes& meshes, const ShadowPass& shadows)
        : device_(device), meshes_(meshes), shadows_(shadows) {}

    /// With `hasFloorImage`, polished floors show the texture bound as Sampler::FloorImage.
    void prepare(const Scene& scene, const View& view, const Daylight& daylight, const Quality& quality,
                 bool hasFloorImage);
    /// Near ones first.
    std::span<const Surface> opaque() const { return opaque_; }
    /// Far ones first.
    std::span<const Surface> laidOver() const { return laidOver_; }
    void draw(const Surface& surface, const View& view);
    /// Draws a triangle of every material in the scene, seen or not, spares included, so that its shader is compiled
    /// and its textures are painted now and not in the middle of a drive. The picture must be cleared afterwards.
    void warmUp(const View& view);

    /// A polished floor in a view: the height that it mirrors at, and the part of the view, 0..1 on both axes, where
    /// polished floors may show.
    struct PolishedFloor {
        float height = 0;
        Rect area;
    };
    std::optional<PolishedFloor> findPolishedFloor(const View& view);

private:
    void addParts(const PlacedMesh& placed, const MeshPtr& mesh, const View& view);
    Surface surfaceOf(const PlacedMesh& placed, const MeshPtr& mesh, std::size_t part, const Material& material,
                      const Bounds& bounds, const View& view);
    Variant variantOf(const Surface& surface, const View& view) const;
    void setMaterial(const Program& program, const Surface& surface);

    Device& device_;
    const PlacedMeshes& meshes_;
    const ShadowPass& shadows_;
    LampSet lamps_;
    Quality quality_;
    bool hasFloorImage_ = false;
    std::vector<Surface> opaque_, laidOver_;
};

} // namespace rw::gl
