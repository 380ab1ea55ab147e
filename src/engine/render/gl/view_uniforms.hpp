#pragma once

#include "engine/core/math.hpp"

namespace rw::gl {

/// The View block of assets/shaders/view.glsl, which explains the fields, in its std140 layout.
struct ViewUniforms {
    Mat4 viewProjection;
    Mat4 shadowMatrix;
    Vec3 eye;
    float time = 0;
    Vec3 toSun;
    float shadowLift = 0;
    Vec3 sunLight;
    float shadowTexel = 0;
    Vec3 skyLight;
    float exposure = 1;
    Vec3 groundLight;
    float fogScale = 0;
    Vec3 horizonColor;
    float fogOffset = 0;
    Vec3 zenithColor;
    float cloudCover = 0;
    Mat4 farShadowMatrix;
    Vec2 pixelSize;
    Vec2 padding;
};
static_assert(sizeof(ViewUniforms) == 320);

} // namespace rw::gl
