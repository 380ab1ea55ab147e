#pragma once

#include "engine/scene/script.hpp"

namespace rw::Orlandex::Wayloom {

/// A tool for whoever lays out a level: an aerial picture of just the rectangle that its map covers.
class MapScreenCamera final : public Script {
public:
    int resolutionScale = 1; ///< px to the metre; lowered if the picture would be too large

    /// Writes "MapScreen.png" into the data folder, when the scene is next drawn.
    void TakeShot();
};

} // namespace rw::Orlandex::Wayloom
