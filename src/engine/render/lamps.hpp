#pragma once

#include <span>
#include <vector>

#include "engine/render/view.hpp"

namespace rw {

/// The few lamps that light one view.
class LampSet {
public:
    static constexpr int kMaxLamps = 16;

    /// A lamp as assets/shaders/lights.glsl reads it. The default gives no light.
    struct Packed {
        Vec4 place, power, axis;
    };
    using Selection = std::array<Packed, kMaxLamps>;

    void choose(const Scene& scene, const View& view, const Daylight& daylight, int most);
    /// A bit for each chosen lamp that reaches a box.
    std::uint32_t reaching(const Bounds& box) const;
    Selection select(std::uint32_t bits) const;

private:
    struct Lamp {
        const Light* light;
        Bounds reach;
        float remoteness; ///< m; the least are chosen
        Packed packed;
    };

    std::vector<Lamp> lamps_;
};

} // namespace rw
