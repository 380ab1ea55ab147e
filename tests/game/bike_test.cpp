/*
 * Rides the patrol bike with key presses and taps, as a player would, and reads the results from
 * its control, camera, rider and lights. The fixture starts a game on the bike, and reach() opens
 * the throttle and leaves it open, so a test that wants to coast, brake or reverse must let the
 * key go. The last test loads a practice scene of its own to check that input goes to one bike out
 * of several.
 */
#include "car_game.hpp"
#include "common/layers.hpp"
#include "engine/physics/ragdoll.hpp"
#include "layout_check.hpp"
#include "playtest/game_state.hpp"
#include "playtest/pilots/ready.hpp"
#include "vehicle/bike/bike_camera.hpp"
#include "vehicle/bike/police_lights.hpp"

namespace rw {
namespace {

using Zorvik2::BikeControl;

class Bike : public testing::Test {
protected:
    // Returns false if the speed is not reached within 40 seconds. The key stays down either way.
    bool reach(float speed) {
        game.key(Key::A, true);
        return game.runUntil([&] { return bike.speed >= speed; }, 40);
    }

    // Measures along world +z and not along the bike's heading, so the bike must be riding that
    // way. The distance is to the middle of a wall 1 m thick: at 8 m its near face is 7.5 m off.
    Object& addWallAhead(float metres) {
        Object& wall = game.scene().addObject("Wall", bike.object().position() + kForward * metres);
        wall.add<BoxCollider>(Vec3(40, 20, 1));
        return wall;
    }

    CarGame game{CarSlot::Patrol};
    BikeControl& bike = game.the<BikeControl>();
};

TEST_F(Bike, ReachesTopGearCornersStopsAndBacksUp) {
    EXPECT_EQ(game.fly(std::make_unique<playtest::ReadyPilot>(), 5), "done");
    ASSERT_TRUE(reach(170));
    EXPECT_EQ(bike.currentGear, 5);
    EXPECT_NEAR(bike.object().position().x, 0, 0.5f);

    game.key(Key::Right, true);
    game.run(3);
    EXPECT_THAT(bike.object().eulerAngles().y, testing::AllOf(testing::Gt(20), testing::Lt(120)));
    // The lean is held in MotorRotation while the physical object stays within about 8 degrees of
    // upright, which is what the next check asks for.
    EXPECT_LT(bike.MotorRotation, -25);
    EXPECT_GT(bike.object().up().y, 0.99f);
    EXPECT_GT(dot(normalized(bike.body().velocity()), bike.object().forward()), 0.98f);

    game.key(Key::Right, false);
    game.key(Key::A, false);
    game.key(Key::Z, true);
    ASSERT_TRUE(game.runUntil([&] { return bike.reversing(); }, 10));
    game.run(3);
    EXPECT_LT(dot(bike.body().velocity(), bike.object().forward()), -2);
    EXPECT_EQ(playtest::readGameState(game.scene()).car->gear, "R");

    game.key(Key::Z, false);
    game.key(Key::A, true);
    EXPECT_TRUE(game.runUntil([&] { return bike.currentGear == 2; }, 8));
}

TEST_F(Bike, NitroLiftsTheFrontFromSecondGearUntilItIsSpent) {
    game.key(Key::X, true);
    ASSERT_TRUE(reach(45));
    // The nitro key has been down from the start, so speed 45 alone must not lift the wheel yet.
    EXPECT_EQ(bike.Wheelie, 0);
    ASSERT_TRUE(game.runUntil([&] { return bike.Wheelie > 20; }, 5));
    ASSERT_TRUE(game.runUntil([&] { return bike.powerShift == 0; }, 6));
    // Both keys are still held, so it is the empty powerShift and not a released key that brings
    // the front down.
    game.run(1);
    EXPECT_EQ(bike.Wheelie, 0);
}

TEST_F(Bike, OnlyAFastCrashThrowsTheRiderWhoThenGetsBackOn) {
    const Ragdoll& rider = game.the<Ragdoll>();
    const auto fromBike = [&] { return distance(rider.centre().position(), bike.object().position()); };
    for (const float speed : {35.0f, 60.0f, 180.0f}) {
        SCOPED_TRACE(speed);
        // Puts the bike back at the start, facing +z, so that each round has the same run-up and
        // addWallAhead() finds the wall's place in front of it.
        game.place("Motorbike1", {0, 0.6f, 0}, 0);
        game.run(0.1f);
        ASSERT_TRUE(reach(speed));
        game.key(Key::A, false);
        Object& wall = addWallAhead(8);
        game.run(4);
        // The limit lies between 35 and 60: the slowest round must leave the rider seated, the
        // other two must throw him to the ground.
        EXPECT_EQ(bike.crash, speed > 50);
        EXPECT_EQ(rider.centre().position().y<0.5f, speed> 50);
        EXPECT_GT(rider.centre().position().y, 0);
        game.run(4);
        EXPECT_FALSE(bike.crash);
        EXPECT_LT(fromBike(), 0.6f);
        EXPECT_GT(bike.object().up().y, 0.99f);
        // The next round takes the same line and would run into a wall left standing.
        wall.destroy();
    }
}

TEST_F(Bike, RidesThroughTheTrafficsStopWalls) {
    ASSERT_TRUE(reach(80));
    // At 80 an ordinary wall here would throw the rider, as the crash test shows for 60, so the
    // layer and tag set below must make the difference.
    Object& wall = addWallAhead(8);
    wall.setLayer(layer::StopWall);
    wall.setTag(tag::AIStopWall);
    game.run(1);
    EXPECT_FALSE(bike.crash);
}

TEST_F(Bike, AManualGearboxPassesThroughNeutral) {
    bike.bikeSetting.automaticGear = false;
    std::string seen;
    for (const bool up : {true, true, true, false, false, false, false}) {
        up ? bike.ShiftUp() : bike.ShiftDown();
        game.run(1.1f);
        seen += game.the<Zorvik2::BikeCamera>().BikeUI.GearText->text();
    }
    // Three shifts up show N, 1, 2 and four down show 1, N, R, R: the last one finds nothing below
    // reverse and changes nothing.
    EXPECT_EQ(seen, "N121NRR");
}

TEST_F(Bike, SirensTakeTurnsWhateverIsStored) {
    auto& lights = game.the<PoliceLights>();
    // A stored number outside 0 to 3 plays clip 0. The next number is saved at once and wraps
    // round: 3 leaves 0 behind, while 7 plays 0 and leaves 1.
    for (const auto& [stored, played] : {std::pair(0, 0), {3, 3}, {7, 0}, {-1, 0}}) {
        game.prefs().setInt(pref::SoundNum, stored);
        lights.setEnabled(false);
        lights.setEnabled(true);
        EXPECT_EQ(lights.policeAudioSource->clip, lights.policeAudioClips[std::size_t(played)]);
        EXPECT_EQ(game.prefs().getInt(pref::SoundNum), (played + 1) % 4);
    }
    game.tap("PoliceLightSwitch");
    // Watches for a whole second, since a flashing lamp that is dark at one instant may still be
    // on.
    EXPECT_FALSE(game.runUntil([&] { return lights.RedLights[0]->active(); }, 1));
    EXPECT_TRUE(lights.policeAudioSource->mute);
    game.tap("PoliceLightSwitch");
    EXPECT_TRUE(game.runUntil([&] { return lights.BlueLights[0]->active(); }, 1));
}

TEST_F(Bike, ItsInterfaceFitsEveryScreen) {
    game.run(1);
    expectSoundLayout(game);
}

TEST(BikePatrol, OnlyTheChosenBikeIsRidden) {
    PlayedGame game;
    game.load("PracticeScene");
    game.tap("toggleList");
    game.tap("bikePatrol");
    game.run(0.5f);
    game.tap("CurrentBikeActive1");
    game.key(Key::A, true);
    game.run(1);
    const auto bikes = game.scene().findComponents<BikeControl>();
    EXPECT_LT(bikes.at(0)->speed, 1);
    EXPECT_GT(bikes.at(1)->speed, 8);
    EXPECT_EQ(game.the<Zorvik2::BikeCamera>().target.get(), &bikes[1]->object());
    game.tap("PoliceLightSwitch");
    EXPECT_TRUE(bikes[1]->object().get<PoliceLights>()->activeLight);

    // The key goes up while the other bike is active, so this bike has to drop its old throttle
    // when it is left or taken up again.
    game.tap("CurrentBikeActive0");
    game.key(Key::A, false);
    game.run(0.1f);
    game.tap("CurrentBikeActive1");
    game.run(0.1f);
    EXPECT_EQ(bikes[1]->accel, 0) << "the throttle was let go on the other bike";
}

} // namespace
} // namespace rw
