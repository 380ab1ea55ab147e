/*
 * Builds the test grounds at the plan's origin, then adds the plan's items, landscape and gifts;
 * the grounds come first because the items share their spots.
 */
#include "content/function_test/test_grounds.hpp"
#include "content/regions/region_kit.hpp"
#include "content/regions/regions.hpp"

namespace rw::content {

void buildGroundsRegion(Object& root, const Data& plan, const CityLinks&) {
    Object& grounds = root.addChild("Grounds", onGround(plan["origin"].as<Vec2>()));
    Scenery scenery(grounds, {});
    TestGrounds built = layOutTestGrounds(scenery);
    layOutItems(scenery, plan, "items", built.spots);
    layOutLandscape(scenery, plan);
    scenery.finish();
    addGifts(grounds, plan);
}

} // namespace rw::content
