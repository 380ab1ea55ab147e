#pragma once

#include "content/roads/road_network.hpp"

namespace rw::content {

/// Puts up the lights, walk signals and pedestrians of every junction, and the flashing signs of bends, below `parent`.
/// It fills in the network's references to them.
void addSignals(Scenery& scenery, RoadNetwork& network, Object& parent);

} // namespace rw::content
