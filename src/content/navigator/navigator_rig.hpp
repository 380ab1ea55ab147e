#pragma once

#include "content/navigator/chart.hpp"
#include "content/rig/player_rig.hpp"

namespace rw::content {

/// Puts the chart's destinations into the scene, and gives the rig its "MapCanvas": minimap, full map and navigator.
/// Call it before the rig is added. An online rig's map also shows the other players.
void addNavigator(Scene& scene, RigSettings& rig, Chart chart, bool online = false);

} // namespace rw::content
