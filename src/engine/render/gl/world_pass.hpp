#pragma once

#include "engine/render/gl/flare_pass.hpp"
#include "engine/render/gl/sky_pass.hpp"
#include "engine/render/gl/surface_pass.hpp"

namespace rw::gl {

/// Draws the views of one frame, by running the other passes in their order.
class WorldPass {
public:
    WorldPass(Device& device, QuadPass& quads);

    /// Gathers the scene and paints its reflection map. Like the next, it leaves another framebuffer bound.
    void beginFrame(Scene& scene, const Quality& quality);
    /// Draws the shadow map, which all views of the frame share, and the floor's image for this view.
    void prepareMainView(const View& view);
    View viewOf(const Camera& camera, Int2 size) const;
    /// Into the viewport of the bound framebuffer.
    void draw(const View& view, bool isMain);
    /// Forgets the last scene, and has the next main view compile and paint what the new one needs.
    void changeScene();
    void forgetUnusedText() { quadList_.forgetUnusedText(); }

private:
    void setUniforms(const View* view);
    void drawBlended(const View& view);

    Device& device_;
    QuadPass& quads_;
    PlacedMeshes meshes_;
    ShadowPass shadows_{device_, meshes_};
    SurfacePass surfaces_{device_, meshes_, shadows_};
    SkyPass sky_{device_};
    FlarePass flares_{quads_};
    QuadList quadList_;
    Handle uniforms_{Handle::Kind::Buffer};
    Framebuffer floorImage_;
    bool needsWarmUp_ = false;

    // Of the current frame.
    Scene* scene_ = nullptr;
    Environment environment_;
    Daylight daylight_{environment_};
    Quality quality_;
    bool hasFloorImage_ = false;
};

} // namespace rw::gl
