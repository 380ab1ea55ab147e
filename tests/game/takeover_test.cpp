#include "car_game.hpp"
#include "layout_check.hpp"
#include "world/traffic/ai_car_enter_col.hpp"
#include "world/traffic/aicar.hpp"
#include "world/traffic/follower.hpp"
#include "world/walking/character.hpp"

namespace rw {
namespace {

/// Shifts as a player does, with the brake held.
void shift(CarGame& game, Key gear) {
    game.key(Key::Z, true);
    game.run(2.5f);
    game.press(gear);
    game.key(Key::Z, false);
    game.frame();
}

TEST(Takeover, DrivesATrafficCarTwiceAndGoesBackToTheOwnOne) {
    CarGame game;
    game.prefs().setInt(pref::FreePosition, 3);
    game.start(kDefaultCar, Mode::FreeDriving, scenes::City);
    game.perform(game.robot->getOut());

    // One of the traffic, stopped on the forecourt.
    const Ref<AICAR> taken = game.scene().findComponent<AiCarEnterCol>()->Amt;
    taken->setEnabled(false);
    taken->RGBDY->placeAtRest({{800, -1.8f, -1133}, euler(0, 90, 0)});
    Object& body = taken->object();
    game.perform(game.robot->walkTo(body.toWorldPoint({0, 0, -0.8f})));
    ASSERT_TRUE(taken->drivenByPlayer());
    EXPECT_TRUE(body.hasTag(tag::FreeJuhang));
    expectSoundLayout(game);

    game.press(Key::D);
    EXPECT_TRUE(game.control("ExitAICar")) << "the lever is locked in P";
    shift(game, Key::R);
    EXPECT_FALSE(game.control("ExitAICar"));
    game.run(1.5f);
    EXPECT_LT(dot(taken->RGBDY->velocity(), body.forward()), -0.2f) << "it creeps";
    shift(game, Key::D);
    game.key(Key::A, true);
    game.run(1);
    game.key(Key::A, false);
    EXPECT_GT(taken->currentSpeed, 12);
    shift(game, Key::P);
    game.tap("ExitAICar");
    const Vec3 parked = body.position();
    game.run(6);
    EXPECT_EQ(taken->AICarDrive, AICAR::Driver::Parked);
    EXPECT_LT(distance(body.position(), parked), 0.05f);

    game.perform(game.robot->walkTo(body.toWorldPoint({0, 0, -0.8f})));
    ASSERT_TRUE(taken->drivenByPlayer());
    body.setPose({body.position() + kUp, euler(0, 90, 180)});
    game.run(1);
    game.tap("Bangenter");
    game.run(3);
    EXPECT_GT(body.up().y, 0.95f);
    game.tap("ExitAICar");

    game.perform(game.robot->walkTo(body.toWorldPoint({-2.5f, 0, -6})));
    game.getReady();
    game.drive(2, 20);
    EXPECT_GT(game.speed(), 12);
    EXPECT_LT(distance(game.the<CarDistanceLink>().object().position(), game.robot->position()), 1);
}

} // namespace
} // namespace rw
