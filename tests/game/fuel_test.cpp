#include "car_game.hpp"
#include "content/props/fuel_station.hpp"
#include "vehicle/fuel/progress_bars.hpp"
#include "world/walking/character.hpp"

namespace rw {
namespace {

float& levelOf(PlayedGame& game) {
    return game.the<CircularProgressBar>().m_FillAmount;
}

TEST(Fuel, BurnsByTheMotorInputAndNotInTheFunctionTest) {
    struct Case {
        Lever lever;
        Mode mode;
        float burnt; ///< In ten seconds.
    };
    for (const Case& c : {Case{Lever::D, Mode::Parking, 0.02f}, Case{Lever::R, Mode::Parking, 0.008f},
                          Case{Lever::N, Mode::Parking, 0.04f}, Case{Lever::D, Mode::FunctionTest, 0}}) {
        CarGame game(CarSlot::Lumo, c.mode);
        game.getReady();
        game.perform(game.robot->select(c.lever));
        game.robot->setFoot(playtest::Motorist::Foot::Accelerator);
        const float before = levelOf(game);
        game.run(10);
        EXPECT_NEAR(before - levelOf(game), c.burnt, 0.001f) << int(c.lever);
    }
}

TEST(Fuel, ADryTankStopsTheEngineAndTheAttendantComesEvenPastAWall) {
    CarGame game(kDefaultCar);
    game.getReady();
    levelOf(game) = 0.003f;
    game.robot->setFoot(playtest::Motorist::Foot::Accelerator);
    ASSERT_LT(game.timeUntil([&] { return !game.cockpit().keyswnum; }), 3);
    EXPECT_TRUE(game.shows("Fuel is low"));
    game.robot->setFoot(playtest::Motorist::Foot::Off);
    ASSERT_LT(game.timeUntil([&] { return game.control("GasStart").has_value(); }), 20);

    game.scene()
        .addObject("Wall", game.car().object().toWorldPoint({6.2f, 0, -2.8f}))
        .add<BoxCollider>(Vec3(10, 4, 0.2f));
    game.tap("GasStart");
    ASSERT_LT(game.timeUntil([&] { return !game.cockpit().GasFillChk; }), 15);
    EXPECT_NEAR(levelOf(game), 0.5f, 0.01f);
    game.run(0.1f);
    EXPECT_FALSE(game.shows("Fuel is low"));
    game.getReady();
    game.drive(3, 30);
    EXPECT_GT(game.speed(), 20);
}

TEST(Fuel, TheLastDropsDoNotStrandTheCar) {
    CarGame game(kDefaultCar);
    levelOf(game) = 0.005f;
    game.run(1);
    EXPECT_TRUE(game.control("GasStart"));
}

class AtTheStation : public testing::TestWithParam<CarSlot> {};

TEST_P(AtTheStation, DrivesInRefuelsAndDrivesOn) {
    CarGame game;
    game.prefs().setInt(pref::FreePosition, 3);
    game.start(GetParam(), Mode::FreeDriving, scenes::City);
    levelOf(game) = 0.3f;
    game.getReady();
    const Vec3 bay = content::fuelBayOf({.place = {823, -2.5f, -1144.06f}}).position;
    game.runUntil(
        [&] {
            game.robot->holdSpeed(12);
            return game.robot->position().x > bay.x - 1.2f;
        },
        20);
    game.perform(game.robot->stop());
    EXPECT_FALSE(game.control("fillUp")) << "the engine runs";
    game.tap("keysw");
    game.run(0.1f);
    game.tap("fillUp");
    game.run(1);
    game.tap("keysw");
    EXPECT_FALSE(game.cockpit().keyswnum) << "the hose is out";
    EXPECT_LT(game.timeUntil([&] { return !game.cockpit().GasFillChk; }), 11.5f) << "he walked there by himself";
    EXPECT_GT(levelOf(game), 1);
    EXPECT_EQ(game.find("ElecPump").front()->active(), isElectric(GetParam()));

    game.getReady();
    game.drive(3, 20);
    EXPECT_GT(game.robot->position().x, bay.x + 6);
}

INSTANTIATE_TEST_SUITE_P(Fuel, AtTheStation, testing::Values(CarSlot::Maverick, CarSlot::Pulse, CarSlot::Metroliner));

} // namespace
} // namespace rw
