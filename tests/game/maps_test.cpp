#include "content/maps/map_plan.hpp"
#include "content/maps/proving_ground.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/game_test.hpp"

namespace rw::content {
namespace {

/// A map with nobody on it.
class EmptyMap {
public:
    explicit EmptyMap(std::function<void(Scene&)> build)
        : build_(std::move(build)), game_({.extraScenes = {{"Map", [this](Scene& scene) { return fill(scene); }}}}) {
        game_.load("Map");
        game_.run(0.1f);
    }

    PlayedGame& game() { return game_; }
    PhysicsWorld& physics() { return game_.scene().shared<PhysicsWorld>(); }
    /// The height of whatever is uppermost from 2 m above the point down.
    float groundAt(Vec3 point) {
        const auto hit = physics().raycast(point + kUp * 2.0f, -kUp, 10);
        return hit ? hit->point.y : -kInfinity;
    }
    /// Whether a car-wide strip is free at bumper height.
    bool clearAhead(const Pose& from, float length) {
        return std::ranges::none_of(std::array{-0.9f, 0.0f, 0.9f}, [&](float side) {
            const Vec3 origin = from.position + from.rotation * Vec3(side, 0.4f, 0);
            return physics().raycast(origin, from.rotation * kForward, length).has_value();
        });
    }

private:
    SceneBuild fill(Scene& scene) {
        build_(scene);
        co_return;
    }

    std::function<void(Scene&)> build_;
    PlayedGame game_;
};

TEST(Maps, TheProvingGroundHasAClearAvenueAndATenPerCentRamp) {
    ProvingGround ground;
    EmptyMap map([&](Scene& scene) { ground = buildProvingGround(scene); });
    EXPECT_TRUE(map.clearAhead(ground.start, 200));

    const Vec3 onRamp = ground.onRamp.position, further = onRamp + ground.onRamp.rotation * kForward * 10.0f;
    EXPECT_NEAR(map.groundAt(onRamp), onRamp.y, 0.01f);
    EXPECT_NEAR(map.groundAt(further), further.y, 0.01f);
    EXPECT_NEAR((further.y - onRamp.y) / (further.z - onRamp.z), 0.1f, 0.001f);
}

TEST(Maps, EveryBayOfTheCarParkCanBeDrivenInto) {
    std::vector<Spot> bays;
    EmptyMap map([&](Scene& scene) { bays = buildMap(scene, "maps/parking.json").all("freeBay"); });
    for (const Spot& bay : bays) {
        SCOPED_TRACE(fmt::format("bay at {}, {}", bay.position.x, bay.position.z));
        EXPECT_NEAR(map.groundAt(bay.position), bay.position.y, 0.01f);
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
    ASSERT_FALSE(toys.empty());
    map.game().run(5);
    for (const auto& [body, before] : toys)
        EXPECT_LT(distance(body->object().position(), before), 0.05f) << body->object().name();
}

} // namespace
} // namespace rw::content
