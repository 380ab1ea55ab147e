// The places round the city that are worth the drive. docs/sights.md has their map.
#pragma once

#include <map>

#include "content/navigator/chart.hpp"

namespace rw::content {

struct Sight {
    Ref<Object> root; ///< For area triggers to show and hide. The place is built below it when the camera comes near.
    Rect area;        ///< In the world; its y is z.
    Vec3 gift;        ///< A spot on its ground.
};

/// By the name of the root: "Airport", "ServiceYard", "Riverside", "RocketSite", "BeachSet", "Railway", "Park",
/// "School" and "Villa".
using Sights = std::map<std::string, Sight, std::less<>>;

/// Adds them to the scene, and their roads and destinations to the chart.
Sights addSights(Scene& scene, float groundHeight, Chart& chart);

/// The playground's railway, fans and toys.
void addPlaygroundToys(Scene& scene);

} // namespace rw::content
