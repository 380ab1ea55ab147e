/*
 * Builds the car park as a coroutine that pauses at each co_yield until it is resumed. The map's
 * spots place the parked cars, the exit portal and the player, so the layout comes first.
 */
#include "content/scenes/parking_scene.hpp"

#include "content/maps/map_plan.hpp"
#include "content/props/parked_cars.hpp"
#include "content/regions/region_kit.hpp"
#include "content/rig/player_rig.hpp"
#include "world/regions/portals.hpp"

namespace rw::content {

SceneBuild buildParking(Scene& scene) {
    Scenery scenery(scene);
    const MapSpots spots = layOutMap(scenery, "maps/parking.json");
    co_yield 0.4f;
    parkCars(scenery, spots.all("takenBay"));
    scenery.finish();
    // The first "exit" spot is taken without a check, so the map must hold at least one.
    addPortal<ParkingExit>(scene.addObject("Portals"), spots.all("exit").front(), hue::Blue);
    co_yield 0.8f;
    addPlayerRig(scene, {.start = spots.pose("start")});
}

} // namespace rw::content
