#pragma once

#include <optional>

#include "engine/render/listed.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/layers.hpp"

namespace rw {

/// Looks along its object's z axis. Cameras with a target draw first; then those of the screen, by rising `depth`. A
/// camera that a later one covers wholly is skipped, and so is one whose target nothing showed in the last frame.
class Camera final : public Listed<Camera> {
public:
    float fieldOfView = 60; ///< Degrees, vertical.
    float nearClip = 0.3f;  ///< m
    float farClip = 600;    ///< m; the fog closes before it
    /// If set, the view is parallel and this is half its height.
    std::optional<float> orthographicSize; ///< m
    int depth = 0;
    Rect viewport{0, 0, 1, 1}; ///< Shares of the screen, from the bottom left.
    LayerMask layers = LayerMask::all();
    /// Drawn behind everything in place of the sky.
    std::optional<Color> background;
    /// From Texture::renderTarget. Such views are cheaper: no shadow pass of their own, coarser detail.
    TexturePtr target;
    /// Flips left and right, for mirrors.
    bool mirrored = false;

    /// Pixels from the bottom left; z is the distance ahead of the camera, negative behind it.
    Vec3 worldToScreen(Vec3 point) const;

    /// From world space to the camera's own, whatever its object's scale.
    Mat4 viewMatrix() const;
    /// For a picture of that width over height.
    Mat4 projectionMatrix(float aspect) const;
    /// The pixels that it draws on a screen of that size, or the whole of its target.
    Rect pixelArea(Int2 screenSize) const;

    /// The running camera that fills the screen, if there is one.
    static Ref<Camera> main(Scene& scene);
};

} // namespace rw
