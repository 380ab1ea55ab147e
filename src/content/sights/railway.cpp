/*
 * Connects one TrainMove to the lights and animators at South and North, and adds a sound and the
 * components at the approach and the watch post.
 */
#include "content/sights/trains.hpp"
#include "world/props/props.hpp"

namespace rw::content {

void wireRailway(const Place& place) {
    auto& trains = addTrains<TrainMove>(place);
    // Fields without a number belong to South, those ending in 2 to North.
    trains.TrainUpLight = place["South/UpLight"];
    trains.TrainLightLeft = place["South/LightLeft"];
    trains.TrainLightRight = place["South/LightRight"];
    trains.anim = place.animator("South");
    trains.TrainUpLight2 = place["North/UpLight"];
    trains.TrainLightLeft2 = place["North/LightLeft"];
    trains.TrainLightRight2 = place["North/LightRight"];
    trains.anim2 = place.animator("North");
    place.addSound("South/UpLight", Sound::BeltChime, 0.7f).playOnEnable = true;
    place.add<TrainCollider>("Approach").TrainSet = place["TrainSet"];
    place.add<CCTV>("Watch").Sign1 = place["Watch/Lamp"];
}

} // namespace rw::content
