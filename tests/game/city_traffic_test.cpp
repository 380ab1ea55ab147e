/*
 * Lets the city's traffic run for long stretches while a TrafficWatch looks on, then expects an
 * empty list of faults and enough traffic for that to mean something. The watch records only when
 * look is called, so each run calls it from its stop condition. The cruise tests put an automatic
 * driver among the traffic.
 */
#include "traffic_watch.hpp"
#include "vehicle/car/car_controle_script_android.hpp"
#include "world/traffic/follower.hpp"

namespace rw {
namespace {

using testing::IsEmpty;

class CityTraffic : public testing::TestWithParam<int> {};

// An unseen visitor goes from junction to junction and watches each for more than a cycle of its lights.
TEST_P(CityTraffic, KeepsItsLanesAndTheLights) {
    PlayedGame game({.seed = std::uint64_t(GetParam())});
    game.enter(scenes::City, Mode::FreeDriving);
    game.run(1);
    TrafficWatch watch(game.scene());
    Object& visitor = game.scene().addObject("Visitor", game.the<CarDistanceLink>().object().position());
    // The link now follows the visitor instead of the player's car.
    game.the<CarDistanceLink>().FindCar = visitor;
    const auto watchUntil = [&](const std::function<bool()>& done, float seconds) {
        // The comma makes every check of the condition take a look first; only done decides when
        // to stop.
        game.runUntil([&] { return watch.look(), done(); }, seconds);
    };

    const std::vector<std::vector<std::string>> tours{
        {"S1", "N1", "N0", "Circus", "T1"}, {"B2", "S2", "N2", "N3", "N4"}, {"S0", "B1", "S3", "S4", "T3"}};
    for (const std::string& name : tours[GetParam() % tours.size()]) {
        const Vec3 goal = watch.roads->junction(name).centre;
        watchUntil(
            [&] {
                // At 13 units a second, the 100 seconds allowed cover a leg of up to 1300. The
                // equality below needs the last step to land exactly on the goal.
                visitor.setPosition(moveTowards(visitor.position(), goal, 13 * game.game().clock().deltaTime()));
                return visitor.position() == goal;
            },
            100);
        // The condition is never met, so this watches for the full 110 seconds.
        watchUntil([] { return false; }, 110);
    }
    EXPECT_THAT(watch.faults, IsEmpty());
    EXPECT_GT(watch.meanInSight, 5);
    EXPECT_GT(watch.linesCrossed, 40);
}

INSTANTIATE_TEST_SUITE_P(Tours, CityTraffic, testing::Range(0, 3));

TEST(CityCruise, TheTrafficBehavesRoundALawfulPlayerForHalfAnHour) {
    PlayedGame game({.seed = 2});
    game.enter(scenes::City, Mode::FreeDriving);
    game.run(1);
    TrafficWatch watch(game.scene());
    game.setPilot(playtest::makePilot("cruise"));
    // Always false, so the run lasts all 1800 seconds.
    game.runUntil([&] { return watch.look(), false; }, 30 * 60);
    EXPECT_EQ(game.pilotStatus(), "driving");
    EXPECT_THAT(watch.faults, IsEmpty());
    EXPECT_GT(watch.meanInSight, 8);
}

// The fuel station's start is in its yard, behind the pumps; the roundabout's is in a lane that leads nowhere.
TEST(CityCruise, DrivesOnFromEveryStartPoint) {
    constexpr int kStartPoints = 6;
    for (int start = 0; start < kStartPoints; ++start) {
        SCOPED_TRACE(start);
        // A fresh game for each start, so no traffic or pilot is carried over.
        PlayedGame game;
        game.prefs().setInt(pref::FreePosition, start);
        game.enter(scenes::City, Mode::FreeDriving);
        const Object& car = game.the<CarControleScriptAndroid>().object();
        const Vec3 from = car.position();
        game.setPilot(playtest::makePilot("cruise"));
        EXPECT_TRUE(game.runUntil([&] { return distance(car.position(), from) > 60; }, 60));
        EXPECT_EQ(game.pilotStatus(), "driving");
    }
}

} // namespace
} // namespace rw
