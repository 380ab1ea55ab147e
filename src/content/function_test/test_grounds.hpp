// The function test's grounds as a place: roads, signals, buildings and fence, without any checker.
#pragma once

#include "content/maps/map_plan.hpp"
#include "content/maps/plan_item.hpp"

namespace rw {
class SignLightAniDONGSI_Ginung;
}

namespace rw::content {

inline constexpr std::string_view kTestGroundsPlan = "maps/function_test.json";
/// Where the plan's origin lies in the test's own scene. The middle of the grounds is then the middle of the minimap.
inline constexpr Vec3 kTestGroundsOrigin{63.2f, 0, 270.7f};

struct TestGrounds {
    Data plan = Data::load(kTestGroundsPlan);
    MapSpots spots{kTestGroundsPlan}; ///< "start" and "gate", in the plan's space.
    /// Of the crossing's four arms.
    std::vector<Ref<SignLightAniDONGSI_Ginung>> lights;

    /// An entry of the plan, for its path or spot.
    PlanItem item(const Data& entry) const { return {plan, entry, {}, 0}; }
    Path path(std::string_view name) const { return item(plan["paths"][name]).path(); }
};

/// All that is inside the fence, below the scenery's root, which may stand anywhere but must not be turned. It needs
/// level, solid ground from x -52 to 168 and from z -55 to 67. The gate is in the east.
TestGrounds layOutTestGrounds(Scenery& scenery);

} // namespace rw::content
