// The unseen walls and zones that tell the traffic when to stop, slow down and signal.
#pragma once

#include <set>

#include "content/traffic/traffic_loops.hpp"

namespace rw::content {

/// m before a stop line in which a car must not appear: it would miss the zones there, or land in a queue.
inline constexpr float kApproachLength = 66;

/// m; narrow, so that the rays of the next lane miss it.
inline constexpr float kWallWidth = 2.2f;

/// Across the way of whatever passes that spot of the world.
Object& addStopWall(Object& parent, const Spot& spot, float width = kWallWidth);

/// Buses must not be made to ease off in a turn, so `busLanes` get the other kind of signalling zone.
void addTrafficZones(Object& parent, const RoadNetwork& network, const TrafficPlan& plan,
                     const std::set<const Lane*>& busLanes);

} // namespace rw::content
