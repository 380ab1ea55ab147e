#pragma once

#include "engine/render/gl/placed_meshes.hpp"

namespace rw::gl {

/// The sun's shadows near the camera, in one map.
class ShadowPass {
public:
    ShadowPass(Device& device, const PlacedMeshes& meshes) : device_(device), meshes_(meshes) {}

    /// Draws the map for a view, and binds it. `reach` is how far ahead shadows are wanted, in metres.
    void draw(const View& view, Vec3 toSun, int mapSize, float reach);
    void switchOff() { radius_ = 0; }

    bool isOn() const { return radius_ > 0; }
    /// Whether any of a box lies where the map has shadows.
    bool covers(const Bounds& box) const { return isOn() && frustum_.touches(box); }
    /// From the world to the map's coordinates and depth, 0..1.
    Mat4 lookupMatrix() const;
    float texelSize() const { return 2 * radius_ / float(mapSize_); } ///< m
    int mapSize() const { return mapSize_; }

private:
    void aim(const View& view, Vec3 toSun, float reach);
    void drawCaster(const PlacedMesh& placed, const MeshPtr& mesh);
    void drawRun(const PlacedMesh& placed, const GpuMesh& mesh, Mesh::Part run, const Material& material);

    Device& device_;
    const PlacedMeshes& meshes_;
    Framebuffer map_;
    int mapSize_ = 1;
    float radius_ = 0; ///< m
    Mat4 projection_;
    Frustum frustum_;
};

} // namespace rw::gl
