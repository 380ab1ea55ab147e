#include "content/scenes/playground_scene.hpp"

#include "content/maps/map_plan.hpp"

namespace rw::content {

SceneBuild buildPlayground(Scene& scene) {
    const MapSpots spots = buildMap(scene, "maps/playground.json");
    co_yield 0.8f;
}

} // namespace rw::content
