#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.hpp"

namespace rw {

enum class Shading {
    Lit,   ///< Sun, sky, lamps and shadows; reflects the sky as far as it is smooth.
    Paint, ///< Lit under a clear coat, with the colour wave (see the named properties).
    Glass, ///< Tinted by colour and alpha, with a sky reflection that grows at grazing angles.
    Unlit, ///< Its colour as it is, fogged.
    Water, ///< Lit, with moving ripples.
};

enum class Blend { Opaque, Cutout, Alpha, Additive };

/// How a surface looks. Renderers share a material by pointer, so a change shows on all that hold it.
struct Material {
    std::string name;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Color color = kWhite; ///< The main colour; multiplied by the texture and the vertex colours.
    TexturePtr texture;
    Vec2 textureScale{1, 1};
    Vec2 textureOffset;
    float smoothness = 0; ///< 0 matt to 1 mirror
    float metallic = 0;
    /// Light of its own: this colour times the strength, times the emission texture if there is one.
    Color emission = kBlack;
    float emissionStrength = 1;
    TexturePtr emissionTexture;
    bool twoSided = false;
    /// Surfaces in one plane (road, marking, skid mark) are drawn over those with a lower number, without flicker.
    int decalLayer = 0;
    /// m beyond which the parts of meshes that have this material are left out, such as the lettering of a town.
    float drawDistance = kInfinity;
    /// Above 0, a level Lit surface mirrors what stands on it, that strongly: a polished floor. One plane in a view.
    float floorReflection = 0;
    /// On Water: takes a world position to the ripples' pattern, whose x and y are its own. Unset, it is 0.021 to the
    /// metre, along x and z. Either way the pattern also drifts by itself.
    std::optional<Mat4> wavesBase;

    /// Named properties. The shaders read:
    /// - "_MainColor": on Paint, the body colour in place of `color`;
    /// - "_TargetColor", "_StartPos", "_WaveOffset": on Paint, the colour within that distance of that world point;
    /// - "_WaveScale": that distance is ("_WaveOffset" - x) * y; (0, 1) if unset;
    /// - "_TintColor": on particles, a tint.
    std::map<std::string, Vec4, std::less<>> properties;

    void setColor(std::string_view property, Color value) { setVector(property, {value.r, value.g, value.b, value.a}); }
    void setFloat(std::string_view property, float value) { setVector(property, Vec4(value)); }
    void setVector(std::string_view property, Vec4 value) { properties.insert_or_assign(std::string(property), value); }
    Vec4 getVector(std::string_view property, Vec4 fallback = {}) const {
        const auto found = properties.find(property);
        return found == properties.end() ? fallback : found->second;
    }
    float getFloat(std::string_view property, float fallback = 0) const {
        return getVector(property, Vec4(fallback)).x;
    }
    Color getColor(std::string_view property, Color fallback = kWhite) const {
        const Vec4 v = getVector(property, {fallback.r, fallback.g, fallback.b, fallback.a});
        return {v.x, v.y, v.z, v.w};
    }
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(Material material) {
    return std::make_shared<Material>(std::move(material));
}

} // namespace rw
