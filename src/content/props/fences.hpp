#pragma once

#include "content/ground/scenery.hpp"

namespace rw::content {

enum class Fence {
    GuardRail,
    Barrier, ///< Concrete blocks, every other one in the colour.
    Railing,
    Wall,
    Hedge,
    Paddock,   ///< Posts and two rails.
    Tyres,     ///< Stacks of them, with bands of white and the colour.
    NoiseWall, ///< Tall panels of the colour between steel posts, on a concrete footing, beside a fast road.
    Bunting,   ///< Pennants between masts, one at each point of the path. Cars pass under it.
};

/// Builds it along the path and makes it solid. Without a colour it has its kind's usual one.
void addFence(Scenery& scenery, const Path& path, Fence kind, std::optional<Color> color = {});

} // namespace rw::content
