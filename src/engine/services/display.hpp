#pragma once

#include <optional>

#include "engine/core/math.hpp"

namespace rw {

/// What the game knows and wishes about the screen. The window and the renderer follow it.
struct Display {
    static constexpr int kQualityLevels = 6;
    static constexpr int kDefaultQuality = 2;

    /// The window's size: the space of touches and of the interface. Set by the window.
    Int2 size{1280, 720}; ///< px
    /// The size at which the world is drawn before it is scaled to the window, whose shape it keeps by fitting
    /// inside this. Unset, it is the window's size.
    std::optional<Int2> renderSize; ///< px
    bool fullScreen = false;
    int qualityLevel = kDefaultQuality; ///< 0 (fastest) to 5
    /// Overrides the quality level's reach of shadows.
    std::optional<float> shadowDistance; ///< m
    int targetFrameRate = 60;            ///< Hz
    bool verticalSync = true;
    bool keepAwake = false;

    float aspect() const { return float(size.x) / float(size.y); }
};

} // namespace rw
