#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace rw {

/// One of 32 layers. The game names them; 0 is where every object starts.
enum class Layer : std::uint8_t {};
inline constexpr int kLayerCount = 32;

struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers)
            bits |= 1u << unsigned(layer);
    }
    static constexpr LayerMask all() { return ~LayerMask(); }

    constexpr bool has(Layer layer) const { return bits >> unsigned(layer) & 1; }
    constexpr LayerMask operator~() const { return fromBits(~bits); }
    constexpr LayerMask operator|(LayerMask other) const { return fromBits(bits | other.bits); }
    constexpr LayerMask operator&(LayerMask other) const { return fromBits(bits & other.bits); }

private:
    static constexpr LayerMask fromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }
};

/// Which layers meet in the physics. By default all do.
struct LayerRules {
    /// Per layer, the layers that it collides with or sets off. Symmetric.
    std::array<LayerMask, kLayerCount> meets = [] {
        std::array<LayerMask, kLayerCount> masks;
        masks.fill(LayerMask::all());
        return masks;
    }();
    /// What a ray sees when its caller gives no mask.
    LayerMask seenByRays = LayerMask::all();
    /// What a wheel can stand on. Triggers and the wheel's own body never count.
    LayerMask carriesWheels = LayerMask::all();
};

} // namespace rw
