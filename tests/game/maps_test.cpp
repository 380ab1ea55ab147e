/*
 * Builds each map in an EmptyMap, keeps the places that the builder returns and compares them with
 * the ground and the free space found there. The tests read those places as soon as the map is
 * constructed, so the builder has to have run by then.
 */
#include "content/maps/map_plan.hpp"
#include "content/maps/proving_ground.hpp"
#include "game/empty_map.hpp"

namespace rw::content {
namespace {

TEST(Maps, TheProvingGroundHasAClearAvenueAndATenPerCentRamp) {
    ProvingGround ground;
    EmptyMap map([&](Scene& scene) { ground = buildProvingGround(scene); });
    EXPECT_TRUE(map.clearAhead(ground.start, 200));

    const Vec3 onRamp = ground.onRamp.position, further = onRamp + ground.onRamp.rotation * kForward * 10.0f;
    EXPECT_NEAR(map.groundAt(onRamp), onRamp.y, 0.01f);
    EXPECT_NEAR(map.groundAt(further), further.y, 0.01f);
    // Ten metres along the slope climb about 0.995 over 9.95 of z, a ratio of 0.1. This works
    // because the ramp runs along z.
    EXPECT_NEAR((further.y - onRamp.y) / (further.z - onRamp.z), 0.1f, 0.001f);
}

TEST(Maps, EveryBayOfTheCarParkCanBeDrivenInto) {
    std::vector<Spot> bays;
    EmptyMap map([&](Scene& scene) { bays = buildMap(scene, "maps/parking.json").all("freeBay"); });
    for (const Spot& bay : bays) {
        SCOPED_TRACE(fmt::format("bay at {}, {}", bay.position.x, bay.position.z));
        EXPECT_NEAR(map.groundAt(bay.position), bay.position.y, 0.01f);
        // Starts 6 short of the bay and needs 8 clear, so the way reaches 2 past its middle.
        EXPECT_TRUE(map.clearAhead(bay.moved({0, 0, -6}).pose(), 8));
    }
}

TEST(Maps, ThePlaygroundHasALongStraightAndItsToysStandStill) {
    Pose speedRun;
    EmptyMap map([&](Scene& scene) { speedRun = buildMap(scene, "maps/playground.json").pose("speedRun"); });
    EXPECT_TRUE(map.clearAhead(speedRun, 700));
    EXPECT_FALSE(map.clearAhead({speedRun.position + kUp * 20.0f, speedRun.rotation}, 900)) << "a jump leaves the map";

    std::vector<std::pair<Ref<Body>, Vec3>> toys;
    for (const Ref<Body>& body : map.game().scene().findComponents<Body>())
        toys.emplace_back(body, body->object().position());
    // With no bodies the loop below would pass without checking anything.
    ASSERT_FALSE(toys.empty());
    map.game().run(5);
    for (const auto& [body, before] : toys)
        EXPECT_LT(distance(body->object().position(), before), 0.05f) << body->object().name();
}

} // namespace
} // namespace rw::content
