#pragma once

#include "engine/core/color.hpp"
#include "engine/render/listed.hpp"

namespace rw {

/// A lamp. A spot shines along its object's z axis. Only the few that matter most to a view are lit.
class Light final : public Listed<Light> {
public:
    enum class Kind { Point, Spot };

    Kind kind = Kind::Point;
    Color color = kWhite;
    float intensity = 1;
    float range = 10;     ///< m
    float spotAngle = 60; ///< Degrees across the cone.
};

/// A scene's sky, sun and air: scene.shared<Environment>(). It may change at any time. The default is a sunny day.
struct Environment {
    enum class Sky {
        Day,    ///< Gradient, sun and clouds.
        Night,  ///< Gradient, moon and stars.
        Space,  ///< Stars all round.
        Studio, ///< Dark, with long soft boxes for paint to reflect.
    };

    Sky sky = Sky::Day;
    Color zenithColor = Color::hex(0x3585dc);
    Color horizonColor = Color::hex(0xcfe5f4); ///< Also the fog's.
    float cloudCover = 0.4f;

    Vec3 toSun{-0.6f, 0.68f, -0.42f};
    Color sunColor = Color::hex(0xfff1dc);
    float sunIntensity = 1;
    Color skyAmbient = Color::hex(0xb9cbe8);    ///< Light from above.
    Color groundAmbient = Color::hex(0x8d8676); ///< Light from below.
    float ambientIntensity = 1;
    float exposure = 1;

    float fogStart = 120; ///< m
    float fogEnd = 600;   ///< m

    bool operator==(const Environment&) const = default;

    static Environment night();
    static Environment space();
    static Environment studio();
};

} // namespace rw
