/*
 * Takes several cars through a whole flight: rise, hover, drive, turn, brake and land. Height,
 * tilt and wheel direction are compared with those of the car standing on its wheels, which are
 * noted before the first tap.
 */
#include "car_game.hpp"
#include "layout_check.hpp"
#include "vehicle/car/visible_wheels.hpp"
#include "vehicle/hover/hover_toggle.hpp"

namespace rw {
namespace {

using enum CarSlot;

class Hovering : public testing::TestWithParam<CarSlot> {};

TEST_P(Hovering, RisesHoldsItsHeightSteersBrakesAndLandsUpright) {
    CarGame game;
    // A car that needs an unlock is first started without it, to see that the button is missing.
    // The second start then loads the scene with the unlock granted.
    if (const pref::Unlock* gift = pref::hoverUnlock(GetParam())) {
        game.start(GetParam());
        EXPECT_FALSE(game.control("HoverCar"));
        gift->grant(game.prefs());
    }
    game.start(GetParam());
    game.getReady();
    game.perform(game.robot->stop());
    expectSoundLayout(game);
    const Object& car = game.car().object();
    const Object& wheel = *game.car().parts.visibleWheels->wheels[1];
    const float standing = car.position().y;
    // The comma expression returns false, so the heights are collected for the whole time; the
    // result is the highest less the lowest.
    const auto swingOver = [&](float seconds) {
        Bounds heights;
        game.runUntil([&] { return heights.include(car.position()), false; }, seconds);
        return heights.size().y;
    };

    game.tap("HoverCar");
    game.tap("HoverCar"); // Too soon to count.
    game.run(6);
    EXPECT_THAT(car.position().y - standing, testing::AllOf(testing::Gt(0.6f), testing::Lt(1.5f)));
    const float early = swingOver(2);
    // The bobbing must not grow, and must stay within 0.02.
    EXPECT_LE(swingOver(4), std::min(early + 1e-3f, 0.02f));
    EXPECT_LT(angleBetween(car.up(), kUp), 2);
    // Relies on the order of CarSlot: from Ion on, the wheels fold flat, with their axles pointing
    // down.
    if (GetParam() >= Ion) {
        EXPECT_LT(angleBetween(wheel.right(), -kUp), 3);
    }

    game.drive(4, 60);
    EXPECT_GT(game.speed(), 50);
    game.drive(2.5f, 60, 20);
    EXPECT_THAT(headingOf(car.forward()), testing::AllOf(testing::Gt(35), testing::Lt(180)));
    EXPECT_THAT(car.right().y, testing::AllOf(testing::Lt(0), testing::Gt(-0.3f))) << "it should bank into the turn";
    game.drive(4, 60);
    game.robot->setFoot(playtest::Motorist::Foot::Brake);
    EXPECT_LT(game.timeUntil([&] { return game.speed() < 5; }), 5);

    game.tap("HoverCar");
    game.run(6);
    EXPECT_NEAR(car.position().y, standing, 0.02f);
    EXPECT_LT(angleBetween(car.up(), kUp), 2);
    EXPECT_LT(angleBetween(wheel.right(), car.right()), 3);
    EXPECT_LT(game.speed(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(, Hovering,
                         testing::Values(Fenrir, Razor, RazorOpen, Meridian, Zephyr, Ion, Apogee, Pulse, Retrowave,
                                         Maverick),
                         [](const auto& info) { return format("Slot{}", number(info.param)); });

} // namespace
} // namespace rw
