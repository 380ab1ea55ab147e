// The few materials that all scenery shares. Their textures are nearly white and colour comes from the vertices, so a
// whole block of a map merges into a handful of draws.
#pragma once

#include <vector>

#include "engine/render/material.hpp"

namespace rw::content {

namespace surface {

/// In a scenery mesh, the number of a part says what it is made of: builder.part(surface::Asphalt).
enum Surface : std::size_t {
    Plain, ///< Matt and untextured.
    Gloss, ///< Enamel, metal and dark glass.
    Glow,  ///< Gives its own light.
    Concrete,
    Paving,
    Grass,
    // Each of these is drawn over the ones before it where they lie in one plane.
    Asphalt,
    Surfacing, ///< Coloured asphalt.
    Marking,
    // Painted bars at 45 degrees, from a texture so that far away they fade instead of breaking into specks. Texture
    // coordinates count pitches.
    Hatching,      ///< One way, kHatchPitch apart along a side.
    CrossHatching, ///< Both ways, kCrossHatchPitch apart.
    Stain,         ///< See-through, by the vertices' alpha.
    Lettering,     ///< The map's texts; see Lettering.
    // Facades. Their texture coordinates count bays and storeys.
    Windows,
    RibbonWindows,
    CurtainWall,
    ShopFront,
    Count,
};

} // namespace surface

using surface::Surface;

inline constexpr float kHatchPitch = 1.2f;      ///< m
inline constexpr float kCrossHatchPitch = 4.5f; ///< m
inline constexpr float kHatchWidth = 0.14f;     ///< m, of the bars

/// One material for each Surface. At night, facades have lit windows.
std::vector<MaterialPtr> makeSurfaceMaterials(bool night);

/// The colours that recur on every map.
namespace hue {
inline constexpr Color Asphalt = Color::hex(0x7a7c82);
inline constexpr Color Concrete = Color::hex(0xd3d0c8);
inline constexpr Color Paving = Color::hex(0xd9cdb9);
inline constexpr Color Steel = Color::hex(0xb4bcc4);
inline constexpr Color Graphite = Color::hex(0x39414b);
inline constexpr Color Timber = Color::hex(0xa9794a);
inline constexpr Color White = Color::hex(0xf4f4f0);
inline constexpr Color Yellow = Color::hex(0xf7c62b);
inline constexpr Color Orange = Color::hex(0xf8701c);
inline constexpr Color Red = Color::hex(0xdd3a30);
inline constexpr Color Blue = Color::hex(0x1f66c4);
inline constexpr Color Lamplight = Color::hex(0xfff4d6);
} // namespace hue

} // namespace rw::content
