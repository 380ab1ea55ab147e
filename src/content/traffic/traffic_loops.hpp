// The closed routes that the traffic drives. It can neither look beside it nor give way, so they are chosen to need
// neither: no route changes lane on the open road, and all traffic in one lane makes the same manoeuvre at its end.
#pragma once

#include <map>

#include "content/roads/road_network.hpp"

namespace rw::content {

struct TrafficLoop {
    std::vector<const Lane*> lanes; ///< In driving order.
    Path path;
};

struct TrafficPlan {
    std::vector<TrafficLoop> loops;
    /// For every lane of a loop that is driven to its end, the turns that traffic takes from it: one manoeuvre, into
    /// one lane or several.
    std::map<const Lane*, std::vector<Turn>> turns;
};

/// Covers every lane from which there is a way back to it.
TrafficPlan planTraffic(const RoadNetwork& network);

} // namespace rw::content
