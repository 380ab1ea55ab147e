#include "content/scenes/playground_scene.hpp"

#include "content/maps/map_plan.hpp"
#include "content/regions/region_kit.hpp"
#include "content/rig/player_rig.hpp"
#include "content/sights/sights.hpp"
#include "shell/unlocks/gifts.hpp"
#include "world/regions/portals.hpp"

namespace rw::content {

SceneBuild buildPlayground(Scene& scene) {
    const MapSpots spots = buildMap(scene, "maps/playground.json");
    Object& portals = scene.addObject("Portals");
    addPortal<PlayEnter2>(portals, spots.all("raceGate").front(), hue::Red);
    addPortal<ParkingExit>(portals, spots.all("cityGate").front(), hue::Blue);
    scene.addObject("TimedGift").add<InvokeGetGift>();
    addPlaygroundToys(scene);
    co_yield 0.8f;
    addPlayerRig(scene, {.start = spots.pose("start")});
}

} // namespace rw::content
