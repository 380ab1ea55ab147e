// The navigator's search. It touches no scene, so it may run on any thread.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.hpp"

namespace rw::Orlandex::Wayloom {

/// A map's roads, in pixels of its picture.
struct PathsGraph {
    struct Point {
        Vec2 position;
        int weight = 0;         ///< Lower is preferred.
        std::vector<int> links; ///< One-way.
    };
    std::vector<Point> points;
};

struct Path {
    std::vector<int> pathPointsIds; ///< From the car's end.
    float length = 0;               ///< px
    float averageWeight = 0;
};

struct SearchLimits {
    int checkedPathsLimit = 75;   ///< Arrivals at the destination.
    int checkedPointsLimit = 120; ///< Points in one route.
};

/// Of the three shortest routes that a bounded depth-first search finds, the one with the lowest weight.
std::optional<Path> findBestRoute(const PathsGraph& graph, int from, int to, SearchLimits limits);
/// The route with the fewest points, whatever its length.
std::optional<Path> findFewestPoints(const PathsGraph& graph, int from, int to);

} // namespace rw::Orlandex::Wayloom
