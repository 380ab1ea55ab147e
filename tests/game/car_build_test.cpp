// What the rig makes of the stored choices and the mode, and what the car reports to a referee.
#include "car_game.hpp"
#include "common/layers.hpp"
#include "common/palette.hpp"
#include "engine/animation/animator.hpp"
#include "vehicle/car/car_lights.hpp"
#include "vehicle/car/course_marker.hpp"
#include "vehicle/car/exhaust_flames.hpp"
#include "vehicle/car/pedals.hpp"
#include "vehicle/car/visible_wheels.hpp"

namespace rw {
namespace {

using namespace testing;

// Both stored choices are invalid here. Slot 77 falls back to Lumo, and the bad paint number is
// stored under key 0 so that it applies to the car that results, where it has to become paint 0.
TEST(CarBuild, ChoicesOutOfRangeFallBack) {
    CarGame game;
    // Preferences go in before start(), because the rig reads them while it is being built.
    game.prefs().setInt("carcolnum0", 99);
    game.start(CarSlot{77});
    EXPECT_EQ(game.car().SaveData, CarSlot::Lumo);
    EXPECT_EQ(rigIdentity(game.car().object()).paint, 0);
    EXPECT_THAT(game.find("Model0(Clone)"), SizeIs(1));
    EXPECT_THAT(game.find("Model24(Clone)"), IsEmpty()) << "only the chosen model is built";
}

// FactoryRed matters to Scarlet alone: a stored 9 is shown as palette entry 10 while the flag is 1
// and as 9 when it is 0. The default car shows 9 even with the flag set.
TEST(CarBuild, RestoresThePaint) {
    const struct {
        CarSlot slot;
        int stored, factoryRed, shown;
    } cases[] = {{kDefaultCar, 9, 1, 9}, {CarSlot::Scarlet, 9, 1, 10}, {CarSlot::Scarlet, 9, 0, 9}};
    for (const auto& [slot, stored, factoryRed, shown] : cases) {
        CarGame game;
        game.prefs().setInt(pref::carcolnum(slot), stored);
        game.prefs().setInt(pref::FactoryRed, factoryRed);
        game.start(slot);
        EXPECT_EQ(game.car().parts.build->paint.at(0)->getColor("_MainColor"), kPalette[shown]);
    }
}

TEST(CarBuild, TheModeDecidesTagAndStart) {
    const auto at = [](float x) { return Pose{{x, 0, 0}, {}}; };
    // Each start pose has its own x, so the car's final x tells which one was chosen: 1 for the
    // rig's own start, 10 and 11 for the free positions, 20 for leaving the parking and 30 for the
    // bus in the road test.
    const content::RigSettings rig{at(1), {{at(10), at(11)}, at(20), at(30)}, tag::PlayerCar};
    const struct {
        Mode mode;
        CarSlot slot;
        int freePosition;
        tag::Tag tag;
        // Free driving takes the stored position even for the bus, which starts at 11 and not at
        // 30. With two positions, 2 and -1 are both out of range and fall back to the first, at
        // 10. The race track keeps the tag given in the rig, while the other modes here replace
        // it.
        float x;
    } cases[] = {{Mode::RoadTest, kDefaultCar, 1, tag::MainCar, 1},
                 {Mode::RoadTest, CarSlot::Metroliner, 1, tag::MainCar, 30},
                 {Mode::FreeDriving, CarSlot::Metroliner, 1, tag::FreeJuhang, 11},
                 {Mode::FreeDriving, kDefaultCar, 2, tag::FreeJuhang, 10},
                 {Mode::FreeDriving, kDefaultCar, -1, tag::FreeJuhang, 10},
                 {Mode::LeavingParking, kDefaultCar, 1, tag::FreeJuhang, 20},
                 {Mode::RaceTrack, kDefaultCar, 1, tag::PlayerCar, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        CarGame game(rig);
        game.prefs().setInt(pref::FreePosition, c.freePosition);
        game.start(c.slot, c.mode);
        game.run(1);
        EXPECT_EQ(game.car().object().tag(), c.tag);
        // The starts lie at least 1 m apart, so a tolerance of 0.1 allows for settling without
        // confusing two of them.
        EXPECT_LT(distance(game.robot->position(), Vec3(c.x, game.car().rideHeight, 0)), 0.1f);
        // Leaving the parking is stored as free driving, and the other modes are stored as
        // themselves.
        EXPECT_EQ(storedMode(game.prefs()), c.mode == Mode::LeavingParking ? Mode::FreeDriving : c.mode);
    }
}

TEST(CarBuild, TheVisibleWheelsStandOnTheRoad) {
    CarGame game(CarSlot::Metroliner);
    game.run(2);
    VisibleWheels& visible = *game.car().parts.visibleWheels;
    const float radius = game.car().wheelRR->settings.radius;
    EXPECT_NEAR(visible.wheels[3]->position().y, radius, 0.01f);
    // Moves the wheel away and calls WheelPosition() directly, with no frame between, to show that
    // this call alone puts it back. A centre one radius above the plain means that the tyre
    // touches it.
    visible.wheels[3]->setPosition({});
    visible.WheelPosition();
    EXPECT_NEAR(visible.wheels[3]->position().y, radius, 0.01f);
}

TEST(CarFaults, DrivingAtTrafficAndHittingItCountOnlyInTheRoadTest) {
    for (const Mode mode : {Mode::RoadTest, Mode::FreeDriving}) {
        CarGame game(kDefaultCar, mode);
        // The box is 4 m long, so its near face is at z = 28. The crash is expected with the car's
        // position at 26 and the tailgating fault at 18, which is 10 m short of that face.
        Object& traffic = game.scene().addObject("Traffic", {0, 1, 30});
        traffic.setTag(tag::AI);
        traffic.setLayer(layer::AICar);
        traffic.add<BoxCollider>(Vec3(2, 2, 4));
        game.car().onFault.unsubscribe(game.cockpit()); // Its panel would stop time at the first fault.
        std::map<Penalty, float> firstAt;
        // emplace() leaves an existing entry alone, so each fault keeps the position of its first
        // report. The map sorts by the enum's value and not by time, which is why the crash comes
        // before tailgating in the check.
        game.car().onFault.subscribe(game.car(), [&](Penalty p) { firstAt.emplace(p, game.robot->position().z); });

        game.getReady();
        game.robot->setFoot(playtest::Motorist::Foot::Accelerator);
        game.run(5);
        if (mode == Mode::RoadTest)
            EXPECT_THAT(firstAt, ElementsAre(Pair(Penalty::TrafficCrash, FloatNear(26, 0.6f)),
                                             Pair(Penalty::Tailgating, FloatNear(18, 0.6f))));
        else
            EXPECT_THAT(firstAt, IsEmpty());
    }
}

TEST(CourseMarker, FollowsTheCarAcrossTheMapAndBlinks) {
    Ref<ui::Image> marker;
    // The callback runs while start() builds the rig, so marker is empty until then. It has to
    // hang the image on the car's own marker part, or nothing would move it.
    CarGame game({.start = {{100, 0, 300}, euler(0, 90, 0)}, .extend = [&](const content::Rig& rig) {
                      marker = content::addImage(*rig.screen.mapMount, "Marker", content::sized({8, 8}), {});
                      rig.car->parts.courseMarker->MiniMapPointImg = marker;
                  }});
    game.start(kDefaultCar, Mode::FunctionTest);
    game.run(1);
    EXPECT_LT(distance(marker->object().localPosition(), Vec3(126, 46, 0)), 0.1f);
    // The car faces 90 degrees and the marker 270, which is -90: the map's z angle counts the
    // other way round from the heading.
    EXPECT_NEAR(marker->object().localEulerAngles().z, 270, 0.1f);
    EXPECT_NEAR(marker->color.g, 0.5f, 0.05f);
    game.run(1);
    EXPECT_NEAR(marker->color.g, 1, 0.05f);
}

TEST(CarEffects, RevvingInNeutralBackfiresAfterTwoSeconds) {
    CarGame game(kDefaultCar);
    game.getReady();
    game.press(Key::N);
    const Object& flame = *game.car().parts.flames->backfireFlame;
    game.press(Key::A); // A blip must not use the backfire up.
    game.key(Key::A, true);
    // The time is counted from the second press. If the flame never lights, timeUntil() gives
    // infinity and the check fails.
    EXPECT_NEAR(game.timeUntil([&] { return flame.active(); }), 2, 0.1f);
    game.key(Key::A, false);
    game.run(1);
    EXPECT_FALSE(flame.active());
}

TEST(CarEffects, NitroShowsItsFlameAndRaisesTheAirBrake) {
    CarGame game;
    game.prefs().setInt(pref::NitroActive, 1);
    game.start(CarSlot::Monarch);
    game.getReady();
    game.car().NitroChk = true;
    game.key(Key::A, true);
    game.run(4);
    EXPECT_TRUE(game.car().parts.flames->nitroFlame->active());
    // The throttle is still held, so braking has to put the flame out by itself.
    game.key(Key::Z, true);
    game.run(0.1f);
    EXPECT_FALSE(game.car().parts.flames->nitroFlame->active());
    EXPECT_EQ(game.car().parts.pedals->spoiler->state(), "Bugatti_spoiler_UpUp");
}

TEST(CarEffects, AnEmergencyStopFlashesTheBrakeLamps) {
    CarGame game(CarSlot::Pulse);
    game.getReady();
    game.drive(14, 150);
    game.robot->setFoot(playtest::Motorist::Foot::Brake);
    const Object& lamp = *game.car().parts.lights->brake;
    game.run(0.5f);
    EXPECT_TRUE(lamp.active());
    // Waits for a dark moment within 0.4 s instead of testing one instant, because a flashing lamp
    // may be lit whenever it is looked at. Five seconds later, with the foot still on the brake,
    // it has to be lit again.
    EXPECT_TRUE(game.runUntil([&] { return !lamp.active(); }, 0.4f));
    game.run(5);
    EXPECT_TRUE(lamp.active());
}

} // namespace
} // namespace rw
