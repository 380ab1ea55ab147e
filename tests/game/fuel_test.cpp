/*
 * Plays refuelling in the running game, from burning fuel to driving on with a filled tank. The
 * tests write the level through levelOf, let a robot driver or taps on named buttons act, and read
 * the outcome from the same level, the cockpit's flags and the words on the screen. GasFillChk
 * tells that the attendant is still busy, so the level is checked once it falls. The last suite
 * plays a whole visit for several pairs of station and car.
 */
#include "car_game.hpp"
#include "engine/animation/animator.hpp"
#include "vehicle/fuel/fuel_tank.hpp"
#include "vehicle/fuel/gas_station.hpp"
#include "vehicle/fuel/progress_bars.hpp"
#include "world/regions/region_gates.hpp"
#include "world/walking/character.hpp"
#include "world/walking/character_camera.hpp"
#include "world/walking/character_interaction.hpp"

namespace rw {
namespace {

// Hands out a reference, so a test can set the level as well as read it. The value may pass 1: the
// station test fills up from 0.3 and expects more than 1.
float& levelOf(PlayedGame& game) {
    return game.the<CircularProgressBar>().m_FillAmount;
}

TEST(Fuel, BurnsByTheMotorInputAndNotInTheFunctionTest) {
    struct Case {
        Lever lever;
        Mode mode;
        float burnt; ///< In ten seconds.
    };
    // With the pedal down, D burns 0.002 a second and N twice that, while the function test burns
    // nothing.
    for (const Case& c : {Case{Lever::D, Mode::Parking, 0.02f}, Case{Lever::R, Mode::Parking, 0.008f},
                          Case{Lever::N, Mode::Parking, 0.04f}, Case{Lever::D, Mode::FunctionTest, 0}}) {
        CarGame game(CarSlot::Lumo, c.mode);
        game.getReady();
        game.perform(game.robot->select(c.lever));
        game.robot->setFoot(playtest::Motorist::Foot::Accelerator);
        // Read after getReady, so that what getting ready burns is left out of the ten seconds.
        const float before = levelOf(game);
        game.run(10);
        EXPECT_NEAR(before - levelOf(game), c.burnt, 0.001f) << int(c.lever);
    }
}

TEST(Fuel, ADryTankStopsTheEngineAndTheAttendantComesEvenPastAWall) {
    CarGame game(kDefaultCar);
    game.getReady();
    // At the 0.002 a second that D burns in the first test, this lasts 1.5 s, half of the time
    // allowed below.
    levelOf(game) = 0.003f;
    game.robot->setFoot(playtest::Motorist::Foot::Accelerator);
    ASSERT_LT(game.timeUntil([&] { return !game.cockpit().keyswnum; }), 3);
    EXPECT_TRUE(game.shows("Fuel is low"));
    game.robot->setFoot(playtest::Motorist::Foot::Off);
    ASSERT_LT(game.timeUntil([&] { return game.control("GasStart").has_value(); }), 20);

    // Given in the car's own coordinates, so the wall stands beside the car wherever it came to
    // rest.
    game.scene()
        .addObject("Wall", game.car().object().toWorldPoint({6.2f, 0, -2.8f}))
        .add<BoxCollider>(Vec3(10, 4, 0.2f));
    game.tap("GasStart");
    // If the tap had not set GasFillChk, this wait would end at once and the level check after it
    // would fail.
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
    // Low but not empty: the offer has to come while there is still some fuel.
    levelOf(game) = 0.005f;
    game.run(1);
    EXPECT_TRUE(game.control("GasStart"));
}

TEST(Fuel, TheDriverOnFootWalksThroughTheAttendantWithoutMovingHim) {
    CarGame game;
    game.prefs().setInt(pref::FreePosition, 3);
    game.start(kDefaultCar, Mode::FreeDriving, scenes::City);
    game.run(1.5f);
    const Character& attendant = *game.the<FuelTank>().GasWorker;
    const Vec3 post = attendant.object().position();
    game.perform(game.robot->getOut());
    Character& walker = game.robot->walker();
    walker.placeAt({post - kForward * 2.0f, {}});
    // Turns the view along +z, so that the Up key walks straight at the post 2 m ahead.
    walker.cameraController->angleH = 0;
    game.run(0.3f);
    game.key(Key::Up, true);
    float aside = 0; ///< m, the most that the walker is turned from a straight line
    // The condition stays false, so this runs for the full 2.5 s and samples the sideways error as
    // it goes.
    game.runUntil(
        [&] {
            aside = std::max(aside, std::abs(walker.object().position().x - post.x));
            return false;
        },
        2.5f);
    game.key(Key::Up, false);
    EXPECT_GT(walker.object().position().z, post.z + 1);
    EXPECT_LT(aside, 0.1f) << "through where he stands";
    EXPECT_LT(distance(attendant.object().position(), post), 0.01f);

    game.perform(game.robot->getIn());
    EXPECT_TRUE(attendant.capsule->running()) << "solid again for the car";
    // The capsule is back by now; a second is enough for a push from the car to show.
    game.run(1);
    EXPECT_LT(distance(attendant.object().position(), post), 0.01f);
}

TEST(Fuel, TheAttendantWalksOnToTheCarWhenTheDriverGetsOut) {
    CarGame game(kDefaultCar);
    levelOf(game) = 0.005f;
    game.run(1);
    const Character& attendant = *game.the<FuelTank>().GasWorker;
    const Object& figure = attendant.animator->object();
    game.tap("GasStart");
    const Vec3 start = figure.position();
    game.tap("hidenUi");
    game.tap("PersonChk");
    ASSERT_TRUE(game.cockpit().onFoot);
    game.run(0.5f);
    EXPECT_GT(distance(figure.position(), start), 0.3f) << "still on his way";
    const auto walking = [&] { return attendant.interaction->state == CharacterInteraction::State::WalkToInteraction; };
    EXPECT_LT(game.timeUntil([&] { return !walking(); }), 2)
        << "he walked up, and was not put there when the wait ran out";
    EXPECT_LT(game.timeUntil([&] { return !game.cockpit().GasFillChk; }), 12);
    EXPECT_GT(levelOf(game), 0.5f);

    game.perform(game.robot->getIn());
    game.getReady();
    game.drive(3, 20);
    EXPECT_GT(game.speed(), 15);
}

struct Visit {
    GasStation::Location station;
    CarSlot slot;
};

class AtTheStation : public testing::TestWithParam<Visit> {};

/// At each station the attendant, who waited at another, walks up by himself to the pump or the charger.
TEST_P(AtTheStation, DrivesInRefuelsAndDrivesOn) {
    using enum GasStation::Location;
    const auto [station, slot] = GetParam();
    CarGame game;
    game.prefs().setInt(pref::FreePosition, 3);
    game.start(slot, Mode::FreeDriving, scenes::City);
    // He has gone to the city's station, as he does at the start.
    game.run(1.5f);
    if (station == Mountain) {
        const Object& gate = game.the<CrossOnOff2>().object();
        game.place("Car", gate.position() + kUp * 0.7f, gate.eulerAngles().y);
        // Each placement gets a moment to itself, so that the car is met in the gate before it
        // stands beyond it.
        game.run(0.1f);
        game.place("Car", gate.toWorldPoint(kForward * 20.0f) + kUp * 0.7f, gate.eulerAngles().y);
        game.run(0.1f);
        game.tap("SummerBtn");
    }
    const auto stations = game.scene().findComponents<GasStation>();
    // The result is dereferenced at once, so the scene must hold a station for each Location in
    // the suite.
    const Ref<GasStation> bay =
        *std::ranges::find(stations, station, [](const auto& each) { return each->LocationChk; });
    const Vec3 middle = bay->object().position(), ahead = bay->object().forward();
    if (station != City) {
        game.place("Car", middle - ahead * 14.0f + kUp * 0.8f, bay->object().eulerAngles().y);
        game.run(1);
    }
    levelOf(game) = 0.3f;
    game.getReady();
    // The distance along the bay's direction is negative before its middle. At -1.2 the robot no
    // longer holds its speed, and stop() takes over.
    game.runUntil(
        [&] {
            game.robot->holdSpeed(12);
            return dot(game.robot->position() - middle, ahead) > -1.2f;
        },
        20);
    game.perform(game.robot->stop());
    EXPECT_FALSE(game.control("fillUp")) << "the engine runs";
    game.tap("keysw");
    game.run(0.1f);
    game.tap("fillUp");
    game.run(1);
    // The key that stopped the engine must not start it again while the tank is being filled.
    game.tap("keysw");
    EXPECT_FALSE(game.cockpit().keyswnum) << "the hose is out";
    const Object& attendant = *game.scene().find("GasWorker")->descendant("Man");
    EXPECT_LT(distance(attendant.position(), bay->object().position()), 4);
    EXPECT_LT(game.timeUntil([&] { return !game.cockpit().GasFillChk; }), 11.5f) << "he walked there by himself";
    EXPECT_GT(levelOf(game), 1);
    EXPECT_EQ(bay->pumps->ElecPump->active(), isElectric(slot));

    game.getReady();
    game.drive(3, 20);
    EXPECT_GT(dot(game.robot->position() - middle, ahead), 6);
}

// The names are indexed by the enumerator's value, so they must keep the order of Location.
// Station and slot together must also be unique in the suite, as test names may not repeat.
std::string nameOf(const testing::TestParamInfo<Visit>& visit) {
    constexpr const char* kStations[] = {"City", "River", "Mountain"};
    return format("{}{}", kStations[int(visit.param.station)], int(visit.param.slot));
}

INSTANTIATE_TEST_SUITE_P(Fuel, AtTheStation,
                         testing::Values(Visit{GasStation::Location::City, CarSlot::Maverick},
                                         Visit{GasStation::Location::City, CarSlot::Pulse},
                                         Visit{GasStation::Location::City, CarSlot::Metroliner},
                                         Visit{GasStation::Location::River, CarSlot::Maverick},
                                         Visit{GasStation::Location::River, CarSlot::Retrowave},
                                         Visit{GasStation::Location::Mountain, CarSlot::Consul},
                                         Visit{GasStation::Location::Mountain, CarSlot::Pulse}),
                         nameOf);

} // namespace
} // namespace rw
