#include "content/scenes/parking_scene.hpp"

#include "content/maps/map_plan.hpp"

namespace rw::content {

SceneBuild buildParking(Scene& scene) {
    Scenery scenery(scene);
    const MapSpots spots = layOutMap(scenery, "maps/parking.json");
    co_yield 0.4f;
    scenery.finish();
    co_yield 0.8f;
}

} // namespace rw::content
