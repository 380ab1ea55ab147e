// Fills the land along a road network in the manner of its districts. It keeps off whatever the scenery has covered,
// so the roads and all that is placed by hand come first. The network must lie at height 0.
#pragma once

#include "content/roads/district.hpp"
#include "content/roads/road_network.hpp"

namespace rw::content {

/// Buildings along the streets and on the corners, then more of them or trees inside the blocks.
void buildBlocks(Scenery& scenery, const RoadNetwork& network, const std::vector<District>& districts);
/// Lamps, trees and furniture on pavements and islands.
void furnishStreets(Scenery& scenery, const RoadNetwork& network, const std::vector<District>& districts);

} // namespace rw::content
