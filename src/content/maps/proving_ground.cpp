/*
 * Builds the map from its plan and picks the named poses out of its spots.
 */
#include "content/maps/proving_ground.hpp"

#include "content/maps/map_plan.hpp"

namespace rw::content {

ProvingGround buildProvingGround(Scene& scene) {
    constexpr float kRampGradient = 0.1f;
    const MapSpots spots = buildMap(scene, "maps/proving_ground.json");
    ProvingGround ground{spots.pose("start"), spots.pose("rampFoot"), spots.pose("onRamp"), spots.pose("skidPad")};
    // The spot is turned about the vertical only; atan(0.1), about 5.7 degrees, adds the pitch of
    // the ramp.
    ground.onRamp.rotation *= euler(-degrees(std::atan(kRampGradient)), 0, 0);
    for (const Spot& stand : spots.all("freeBay"))
        ground.exhibits.push_back(stand.moved({}, 180).pose());
    return ground;
}

} // namespace rw::content
