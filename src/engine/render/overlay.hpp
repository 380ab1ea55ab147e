#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/texture.hpp"

namespace rw {

/// Flat triangles drawn over the world, in order, blended in sRGB and not tone-mapped: the interface of one frame.
struct Overlay {
    struct Vertex {
        Vec2 position; ///< px from the bottom left
        Vec2 uv;       ///< (0, 0) is the bottom left, for render targets too.
        Color color;
    };
    struct Batch {
        TexturePtr texture; ///< Unset: white.
        Rect clip;          ///< px from the bottom left
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace rw
