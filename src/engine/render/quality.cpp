#include "engine/render/quality.hpp"

#include <array>

#include "engine/services/display.hpp"

namespace rw {

Quality Quality::ofLevel(int level, bool timeToSpare) {
    // clang-format off
    static constexpr std::array<Quality, Display::kQualityLevels> kLevels{{
        // shadow map, distance, far map, soft, lamps, detail, samples, smooth edges, floor reflections, picture interval
        {   0,   0,    0, false,  2, 0.5f, 0, false, false, 6},
        {1024,  35,    0, false,  4, 0.8f, 0, false, true,  1},
        {1536,  36, 2048, false,  6, 1.0f, 0, true,  true,  1},
        {2048,  55, 2048, true,   8, 1.4f, 4, true,  true,  1},
        {4096,  80, 4096, true,  12, 1.8f, 4, true,  true,  1},
        {4096, 100, 4096, true,  16, 2.5f, 8, true,  true,  1},
    }};
    // clang-format on
    Quality quality = kLevels[std::clamp(level, 0, Display::kQualityLevels - 1)];
    if (timeToSpare && level == Display::kDefaultQuality)
        quality.samples = 4;
    return quality;
}

} // namespace rw
