#pragma once

#include <array>

#include "engine/render/camera.hpp"
#include "engine/render/lighting.hpp"

namespace rw {

/// The six planes round what a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    /// Whether a box may be seen anywhere along a movement by `sweep`.
    bool touches(const Bounds& box, Vec3 sweep = {}) const;

private:
    std::array<Vec4, 6> planes_;
};

/// One picture of the world: a camera's, or its image in a floor.
struct View {
    View(const Camera& camera, const Environment& environment, Int2 size, float detail);

    /// The same view, of the world mirrored in the level plane at that height.
    View mirroredInFloor(float height) const;
    /// The share of fog at a point, 0..1.
    float fogAt(Vec3 point) const { return clamp01(dot(point - eye, forward) * fogScale + fogOffset); }
    /// How far away a box counts as being, for levels of detail and draw distances.
    float detailDistance(const Bounds& box) const;
    /// About how many pixels a box covers from corner to corner.
    float pixelsAcross(const Bounds& box) const;

    const Camera* camera;
    Int2 size; ///< px
    Vec3 eye, right, up, forward;
    Mat4 projection, viewProjection;
    Frustum frustum;
    bool flipped; ///< Mirrored, so that front faces wind the other way.
    float distanceScale;
    float fogScale = 0, fogOffset = 0;
    std::optional<float> floorHeight; ///< Set in a floor's image.
};

float distanceToBox(Vec3 point, const Bounds& box);

/// The renderer's gamma is 2: see assets/shaders/view.glsl.
inline Vec3 toLinear(Color color) {
    return {color.r * color.r, color.g * color.g, color.b * color.b};
}
inline Vec4 toVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// An Environment's light, linear, scaled so that level ground in the default sun receives 1.
struct Daylight {
    explicit Daylight(const Environment& environment);

    Vec3 onLevelGround() const { return sky + sun * std::max(toSun.y, 0.0f); }

    Vec3 toSun, sun, sky, ground;
};

} // namespace rw
