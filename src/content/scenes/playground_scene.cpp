#include "content/scenes/playground_scene.hpp"

#include "content/maps/map_plan.hpp"
#include "content/rig/player_rig.hpp"

namespace rw::content {

SceneBuild buildPlayground(Scene& scene) {
    const MapSpots spots = buildMap(scene, "maps/playground.json");
    co_yield 0.8f;
    addPlayerRig(scene, {.start = spots.pose("start")});
}

} // namespace rw::content
