// Lets the player on foot take a car from the traffic:
//
//     addTraffic(parent, roads, player, {.extend = allowTakeover(player)});
#pragma once

#include "content/traffic/traffic.hpp"

namespace rw::content {

/// Adds the scene's one cockpit for such cars, and returns what makes a car fit for it. Buses and trucks are left out.
decltype(TrafficSettings::extend) allowTakeover(CarDistanceLink& player);

} // namespace rw::content
