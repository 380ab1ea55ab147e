// The shapes inside a junction, for layOutRoads.
#pragma once

#include "content/roads/road_network.hpp"

namespace rw::content {

/// m from the junction's centre to the arm's mouth. It needs only the arms' headings and their roads' profiles.
float reachOf(const Arm& arm);

/// The widest arc from the end of one path to the start of another.
Path link(const Path& from, const Path& to);

/// The kerb from the end of the arm's incoming way to the next road on its right.
Path cornerOf(const Arm& arm);
Path crossingOf(const Arm& arm);

/// All that may be done at the end of a lane.
std::vector<Turn> turnsFrom(const Lane& lane);

} // namespace rw::content
