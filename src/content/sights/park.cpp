#include "content/sights/place.hpp"
#include "world/props/props.hpp"
#include "world/regions/area_switches.hpp"

namespace rw::content {

void wirePark(const Place& place) {
    place.add<TerrainDetails>("FlowerBeds");
    place.add<NewBehaviourScript>("FlowerBeds");
    place.add<WaterCollider>("NearFountain").inside = {place["Jet"]};
    // A learner who strays in here is shown the way back to the test.
    auto& swap = place.add<WayOnOff>("Entrance");
    swap.WayOn = place["WayBack"];
    swap.WayOff = place["WayIn"];
    place.add<WayOnOff2>("Entrance").WayOnOff = place["NoEntry"];
}

} // namespace rw::content
