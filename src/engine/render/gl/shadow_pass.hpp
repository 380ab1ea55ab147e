#pragma once

#include "engine/render/gl/shadow_map.hpp"
#include "engine/render/quality.hpp"

namespace rw::gl {

/// The sun's shadows. A fine map near the camera is drawn every frame. Beyond it a coarse one holds the static scenery
/// alone; that is drawn anew only when the camera has moved on or the sun has turned, and then a little in each frame.
class ShadowPass {
public:
    ShadowPass(Device& device, const PlacedMeshes& meshes) : device_(device), meshes_(meshes) {}

    /// Draws the maps for a view, and binds them. `reach` is how far ahead fine shadows are wanted, in metres.
    void draw(const View& view, Vec3 toSun, const Quality& quality, float reach);
    void switchOff() { isOn_ = hasFarMap_ = false; }
    void forgetScene() { farKey_.reset(); }

    bool isOn() const { return isOn_; }
    bool hasFarMap() const { return hasFarMap_; }
    const ShadowMap& nearMap() const { return near_; }
    const ShadowMap& farMap() const { return far_; }

private:
    /// What the far map was drawn for. When its size or casters change, it is wrong and not merely off centre.
    struct FarKey {
        Vec3 toSun;
        int size = 0;
        std::ptrdiff_t casters = 0;
    };

    void drawNear(const View& view, Vec3 toSun, int size, float reach);
    void updateFar(const View& view, Vec3 toSun, int size);
    void drawPendingFar(int triangleBudget);

    Device& device_;
    const PlacedMeshes& meshes_;
    ShadowMap near_{device_, meshes_}, far_{device_, meshes_}, nextFar_{device_, meshes_};
    bool isOn_ = false, hasFarMap_ = false;
    std::optional<FarKey> farKey_;
    Vec3 farCentre_;
    std::vector<Ref<const MeshRenderer>> pendingFar_; ///< What `nextFar_` still lacks.
};

} // namespace rw::gl
