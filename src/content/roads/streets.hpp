// What is seen and driven on of a road network. The network must lie at height 0, like all scenery.
#pragma once

#include "content/roads/road_network.hpp"

namespace rw::content {

/// All of the below. Signals are added apart: see junction_signals.hpp.
void addRoads(Scenery& scenery, const RoadNetwork& network);

/// Asphalt, kerbs, pavements and islands.
void paveRoads(Scenery& scenery, const RoadNetwork& network);
void paintRoads(Scenery& scenery, const RoadNetwork& network);
/// Speed limits, school zones, U-turns, bus stops and the ways out of town.
void addRoadSigns(Scenery& scenery, const RoadNetwork& network);
/// The tube, and a hill over it. The zone must be straight.
void addTunnel(Scenery& scenery, const Zone& zone);
/// White tiles on both walls of a tube along `axis`, with a coloured band at head height; `height` is m from the
/// road to the foot and to the top of the walls.
void lineTunnelWalls(MeshBuilder& mesh, const Path& axis, float halfWidth, Vec2 height);

/// From where to where along its first way a road has a planted island; nothing if there is no room for one.
std::optional<Vec2> islandOf(const Road& road);
/// m above the road of the hill over a tunnel, at a point of the plan.
float tunnelHillHeight(const Zone& zone, Vec2 point);

} // namespace rw::content
