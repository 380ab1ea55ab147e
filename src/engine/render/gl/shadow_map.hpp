#pragma once

#include "engine/render/gl/placed_meshes.hpp"

namespace rw::gl {

/// The depth, as the sun sees it, of what stands round a point.
class ShadowMap {
public:
    struct Settings {
        int size = 1;     ///< px
        float radius = 1; ///< m
        int bias = 0;     ///< Decal layers by which casters are pushed away, so that a surface does not shade itself.
    };

    ShadowMap(Device& device, const PlacedMeshes& meshes) : device_(&device), meshes_(&meshes) {}

    /// Aims it, binds it for drawing and clears it.
    void begin(Vec3 centre, Vec3 toSun, const Settings& settings);
    /// Binds it again, to go on drawing.
    void resume() const { picture_.bind(); }
    bool reaches(const Bounds& box) const { return frustum_.touches(box); }
    /// Draws the renderer's shadow mesh if it has one, otherwise `shown`.
    void drawCaster(const PlacedMesh& placed, const MeshPtr& shown);

    /// From the world to the map's coordinates and depth, 0..1.
    Mat4 lookupMatrix() const;
    float texelSize() const { return 2 * settings_.radius / float(settings_.size); } ///< m
    const Settings& settings() const { return settings_; }
    unsigned texture() const { return picture_.texture(); }

private:
    void drawRun(const PlacedMesh& placed, const GpuMesh& mesh, Mesh::Part run, const Material& material);

    Device* device_;
    const PlacedMeshes* meshes_;
    Framebuffer picture_;
    Settings settings_;
    Mat4 projection_;
    Frustum frustum_;
};

} // namespace rw::gl
