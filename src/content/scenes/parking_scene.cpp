#include "content/scenes/parking_scene.hpp"

#include "content/maps/map_plan.hpp"
#include "content/props/parked_cars.hpp"
#include "content/rig/player_rig.hpp"

namespace rw::content {

SceneBuild buildParking(Scene& scene) {
    Scenery scenery(scene);
    const MapSpots spots = layOutMap(scenery, "maps/parking.json");
    co_yield 0.4f;
    parkCars(scenery, spots.all("takenBay"));
    scenery.finish();
    co_yield 0.8f;
    addPlayerRig(scene, {.start = spots.pose("start")});
}

} // namespace rw::content
