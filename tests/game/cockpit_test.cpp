// The switches, menus and views, worked as a player works them.
#include "car_game.hpp"
#include "cockpit/ignition.hpp"
#include "cockpit/tyre_tuning.hpp"
#include "cockpit/wipers.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/render/camera.hpp"
#include "vehicle/car/car_lights.hpp"
#include "vehicle/fuel/progress_bars.hpp"

namespace rw {
namespace {

using Foot = playtest::Motorist::Foot;

/// How often the object comes on within that time.
int flashes(CarGame& game, const Object& lamp, float seconds) {
    int count = 0;
    bool lit = lamp.active();
    const auto watch = [&] {
        // The exchange stores the new state and hands back the old one, so only a change from dark
        // to lit counts. A lamp that is already lit at the start adds nothing until it has gone
        // out and come on again.
        count += !std::exchange(lit, lamp.active()) && lamp.active();
        return false;
    };
    game.runUntil(watch, seconds);
    return count;
}

// The share runs from 0 to 1 across the control, so {0.5, 0} is the middle of its lower-coordinate
// edge. The finger goes down at the centre, and a frame passes after each phase so that the
// interface sees them one by one. A control that is not on screen makes value() throw.
void dragTo(CarGame& game, std::string_view control, Vec2 share) {
    const Rect rect = game.control(control).value().rect;
    const Vec2 at = rect.min() + rect.size() * share;
    game.touch(1, TouchPhase::Began, rect.centre());
    game.frame();
    game.touch(1, TouchPhase::Moved, at);
    game.frame();
    game.touch(1, TouchPhase::Ended, at);
    game.frame();
}

TEST(Cockpit, ItsHintsLeadAStrangerToPullingAwayByTouchAlone) {
    CarGame game(kDefaultCar);
    const auto expectHint = [&](std::string_view words, Hint arrow) {
        game.run(0.1f);
        EXPECT_TRUE(game.shows(words)) << words;
        EXPECT_TRUE(game.cockpit().hintShown(arrow)) << words;
    };
    expectHint("seat belt", Hint::Belt);
    game.tap("keysw");
    // Long enough for the refusal to make way for the hint again.
    game.run(2.1f);
    expectHint("seat belt", Hint::Belt); // It is back after the refusal.

    game.tap("safebeltswf");
    expectHint("turn the key", Hint::Key);
    const Vec2 brake = game.control("brakeenter")->rect.centre();
    // The second finger stays on the brake until the lever is in D, because both the key and the
    // lever ask for it. The drag uses finger 1, so the two do not disturb each other.
    game.touch(2, TouchPhase::Began, brake);
    game.tap("keysw");
    expectHint("parking brake", Hint::ParkingBrake);
    game.tap("sidegearsw");
    expectHint("to D", Hint::LeverToD);
    dragTo(game, "slider", {0.5f, 0});
    game.touch(2, TouchPhase::Ended, brake);
    expectHint("Signal left", Hint::LeftSignal);
    game.tap("allowlightSW");
    game.touch(2, TouchPhase::Began, game.control("accelenter")->rect.centre());
    game.run(2);
    EXPECT_GT(game.speed(), 20);
    EXPECT_EQ(game.cockpit().audiovar, 6);
    EXPECT_EQ(game.cockpit().helptext->text(), "");
}

// Each refused case lacks exactly one thing. The first case shows that a trace of fuel is enough,
// and the last that an empty tank does not matter in the function test.
TEST(Cockpit, TheKeyNeedsBeltBrakeLeaveAndFuel) {
    const struct {
        bool belt, brake, leave;
        float fuel;
        Mode mode;
        const char* refusal; ///< What the instruction line then says.
    } cases[] = {{true, true, true, 0.01f, Mode::Parking, nullptr},
                 {false, true, true, 1, Mode::Parking, "Fasten your seat belt"},
                 {true, false, true, 1, Mode::Parking, "Hold the brake pedal"},
                 {true, true, false, 1, Mode::Parking, "Wait for the instructor"},
                 {true, true, true, 0, Mode::Parking, "Fuel is low"},
                 {true, true, true, 0, Mode::FunctionTest, nullptr}};
    for (const auto& c : cases) {
        CarGame game({.start = {}, .keyReady = c.leave});
        game.start(kDefaultCar, c.mode);
        // Set after the start, so that it replaces whatever level the car began with.
        game.the<CircularProgressBar>().m_FillAmount = c.fuel;
        if (c.belt)
            game.tap("safebeltswf");
        game.key(Key::Z, c.brake);
        game.tap("keysw");
        // A null refusal means that the key must turn. The pointer difference is the index of the
        // case.
        EXPECT_EQ(game.cockpit().keyswnum, !c.refusal) << "case " << &c - cases;
        if (c.refusal) {
            EXPECT_TRUE(game.shows(c.refusal)) << "case " << &c - cases;
        }
    }
}

TEST(Cockpit, InPlaceOfTheGetOutButtonItSaysWhatKeepsTheDriverIn) {
    CarGame game(kDefaultCar);
    game.run(0.5f);
    const auto expectLocked = [&](const char* reason) {
        game.run(0.1f);
        EXPECT_FALSE(game.control("PersonChk")) << reason;
        EXPECT_TRUE(game.shows(reason)) << reason;
    };
    EXPECT_TRUE(game.control("PersonChk"));
    EXPECT_FALSE(game.shows("to get out"));
    game.tap("safebeltswf");
    expectLocked("Unfasten your seat belt");

    game.getReady();
    game.drive(2, 15);
    // At this point the car moves, is in gear and has its belt fastened, yet only the first
    // obstacle is named. The others follow as each one is cleared: stop, then P, then the belt.
    expectLocked("Stop the car");
    game.robot->setFoot(Foot::Brake);
    game.run(3);
    expectLocked("Shift to P");
    game.press(Key::P);
    expectLocked("Unfasten your seat belt");
    game.tap("safebeltswf");
    game.run(0.1f);
    EXPECT_TRUE(game.control("PersonChk"));
    EXPECT_FALSE(game.shows("to get out"));
}

TEST(Cockpit, TheKeyTurnsEverythingOffButTheHazardLights) {
    CarGame game(CarSlot::Talon);
    game.getReady();
    // The key comes last and so turns the engine off right after the other switches went on.
    for (const char* control : {"lightupSW", "wiperSW", "dangerSW", "keysw"})
        game.tap(control);
    // Gives anything still scheduled from the start of the engine time to happen, so that a late
    // running sound would be caught.
    game.run(4);
    const GearSwich& cockpit = game.cockpit();
    EXPECT_FALSE(cockpit.keyswnum || cockpit.sidegearswnum || cockpit.lightupsw || cockpit.wipersw2);
    EXPECT_FALSE(game.car().acceleratorHeld);
    EXPECT_FALSE(cockpit.parts.ignition->runningSound->active()) << "it was still due when the key was turned";
    // One flash takes 0.7 seconds, so 2.1 seconds hold three. The hazard lights must keep this
    // beat with the key off.
    EXPECT_EQ(flashes(game, *game.car().parts.lights->signals[1].rear, 3 * 0.7f), 3);
    // Without the key this switch must do nothing.
    game.tap("sidegearsw");
    EXPECT_FALSE(cockpit.sidegearswnum);
}

TEST(Cockpit, ParkAndReverseNeedTheBrake) {
    CarGame game(kDefaultCar);
    game.getReady();
    // The foot is off the brake, so the lever has to stay in N and the refusal replaces the
    // instruction for a while.
    game.press(Key::R);
    EXPECT_EQ(game.cockpit().lever(), Lever::N);
    EXPECT_TRUE(game.shows("hold the brake"));
    EXPECT_EQ(game.car().MotorInputTouch, 0);
    game.run(4.1f);
    EXPECT_TRUE(game.shows("Signal left")) << "the instruction is back";

    game.perform(game.robot->select(Lever::R));
    EXPECT_TRUE(game.control("slider"));
    // Letting go of the brake leaves the lever in R but takes the slider away, and the button in
    // its place explains why.
    game.robot->setFoot(Foot::Off);
    game.run(0.1f);
    EXPECT_EQ(game.cockpit().lever(), Lever::R);
    EXPECT_FALSE(game.control("slider")) << "locked";
    game.tap("GearMsg");
    EXPECT_TRUE(game.shows("move the gear lever"));
}

TEST(Cockpit, AHeldBrakeOutlastsTheParkingBrakeAndTheKey) {
    for (const CarSlot slot : {kDefaultCar, CarSlot::Packhorse}) {
        CarGame game(slot);
        game.getReady();
        // The foot stays on the brake from here to the end, and nothing below presses it again.
        // Working the parking brake or the key must not make the game forget it.
        game.perform(game.robot->stop());
        game.tap("sidegearsw");
        game.press(Key::P);
        EXPECT_EQ(game.cockpit().lever(), Lever::P);

        game.tap("sidegearsw");
        game.tap("keysw");
        // Off, then on again. The second turn succeeds only if the brake still counts as held.
        game.tap("keysw");
        EXPECT_TRUE(game.cockpit().keyswnum);
    }
}

TEST(Cockpit, EveryKindOfModelShowsItsLamps) {
    using enum CarSlot;
    for (const CarSlot slot : {Lumo, Metroliner, Vesper, Bruiser, Zephyr, Maverick}) {
        SCOPED_TRACE(number(slot));
        CarGame game(slot);
        game.getReady();
        game.frame();
        const CarLights& lights = *game.car().parts.lights;
        EXPECT_FALSE(lights.brake->active() || lights.reverse->active() || lights.head->active());
        game.perform(game.robot->select(Lever::R));
        game.tap("lightSW");
        EXPECT_TRUE(lights.brake->active() && lights.reverse->active() && lights.head->active());

        // Off and on again in a hurry must not double the beat.
        for (int i = 0; i < 3; ++i)
            game.tap("allowlightSW");
        EXPECT_EQ(flashes(game, *lights.signals[0].rear, 2.9f), 4);
        EXPECT_THAT(flashes(game, *lights.signals[0].front, 2.9f), testing::AnyOf(3, 4, 5));
        game.tap("allowlightSW2");
        // The other side's switch ends this signal, and after a second there must be neither a
        // flash nor a lamp left burning.
        game.run(1);
        EXPECT_EQ(flashes(game, *lights.signals[0].rear, 2), 0);
        EXPECT_FALSE(lights.signals[0].rear->active());
    }
}

TEST(Cockpit, TheSteeringCancelsTheSignalAfterATurn) {
    CarGame game(kDefaultCar);
    game.getReady();
    game.tap("allowlightSW2");
    // A slight turn of the wheel, 3 against 15 further down, must leave the signal on when the
    // wheel is straight again.
    game.drive(2, 15, 3);
    game.drive(1, 15);
    EXPECT_TRUE(game.cockpit().arrowlight2) << "a change of lane is no turn";
    EXPECT_NEAR(game.cockpit().mytimerArrow2, 1, 0.1f);
    game.drive(2, 15, 15);
    game.drive(1, 15);
    EXPECT_FALSE(game.cockpit().arrowlight2);
    // This outlasts the signal itself and has to clear within the next 5 seconds.
    EXPECT_TRUE(game.cockpit().arrowRChk);
    game.run(5);
    EXPECT_FALSE(game.cockpit().arrowRChk);
}

TEST(Cockpit, WipersFinishTheirSweepButLasersSwitchAtOnce) {
    CarGame game(kDefaultCar);
    game.getReady();
    // Returns the state after the press, not whether the press counted: an ignored press shows as
    // an unchanged value.
    const auto pressAfter = [&](float seconds) {
        game.run(seconds);
        game.tap("wiperSW");
        return game.cockpit().wipersw2;
    };
    // The presses come at 0, 1, 1.5, 2 and 3 seconds. Those at 0, 1.5 and 3 switch the wipers;
    // those at 1 and 2 fall within a sweep and change nothing.
    EXPECT_TRUE(pressAfter(0));
    EXPECT_TRUE(pressAfter(1));
    EXPECT_FALSE(pressAfter(0.5f));
    EXPECT_FALSE(pressAfter(0.5f));
    EXPECT_TRUE(pressAfter(1));

    game.start(CarSlot::Pulse);
    game.getReady();
    EXPECT_TRUE(pressAfter(0));
    EXPECT_TRUE(game.cockpit().parts.wipers->lasers->active());
    // The lasers have no sweep to finish, so a second press straight after the first already turns
    // them off.
    EXPECT_FALSE(pressAfter(0));
}

TEST(Cockpit, TheHornRightsAnOverturnedCarAndKeepsItsHeading) {
    for (const float roll : {0.0f, 90.0f, 180.0f}) {
        CarGame game(kDefaultCar);
        Object& body = game.car().object();
        // The heading is 70 in each case and only the roll differs. The upright car is the
        // control: the horn must not lift it, whereas the other two are raised by about 2.
        game.car().rb->placeAtRest({{0, 0.8f, 0}, euler(0, 70, roll)});
        game.run(0.3f);
        const float height = body.position().y;
        game.tap("Bangenter");
        EXPECT_NEAR(body.position().y - height, roll == 0 ? 0 : 2, 0.3f);
        // Time to come down again before the attitude and heading are measured.
        game.run(3);
        EXPECT_LT(angleBetween(body.up(), kUp), 2) << roll;
        EXPECT_NEAR(body.eulerAngles().y, 70, 5) << roll;
    }
}

TEST(Cockpit, FiveViewsFollowEachOther) {
    CarGame game(kDefaultCar);
    game.run(6);
    std::vector<const Camera*> seen;
    for (int i = 0; i < 6; ++i) {
        // The camera is noted before each tap, so six entries cover five changes and the last has
        // to be the first again.
        seen.push_back(Camera::main(game.scene()).get());
        game.tap("SWCamera");
    }
    EXPECT_EQ(seen.front(), seen.back());
    EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), 5);
    EXPECT_THAT(seen, testing::Not(testing::Contains(nullptr)));
}

TEST(Cockpit, AHiddenInterfaceStillDrives) {
    CarGame game(kDefaultCar);
    game.getReady();
    // Looked up while the interface is visible; the finger then goes to the same place with
    // nothing drawn there.
    const Vec2 accelerator = game.control("accelenter")->rect.centre();
    game.tap("hidenUi");
    EXPECT_FALSE(game.shows("Signal left"));
    game.touch(1, TouchPhase::Began, accelerator);
    game.run(0.5f);
    EXPECT_EQ(game.car().MotorInputTouch, 1);
    game.tap("hidenUi");
    EXPECT_TRUE(game.shows("Signal left"));

    game.tap("HiddenButtons");
    // Unlike hiding the interface, this takes the switches away by their own button, and a second
    // tap returns them.
    EXPECT_FALSE(game.control("wiperSW"));
    game.tap("HiddenButtons");
    EXPECT_TRUE(game.control("wiperSW"));
}

TEST(Cockpit, TuningTakesEffectAndIsKeptForThatCarAlone) {
    CarGame game(kDefaultCar);
    game.tap("UpBtn");
    game.tap("TireChk");
    dragTo(game, "TireSliderHi", {1, 0.5f});
    dragTo(game, "TireSliderR1", {0, 0.5f});
    dragTo(game, "TireSliderWD", {0, 0.5f});
    // Remembered to compare after another car has been driven in between.
    const float travel = game.car().wheelRR->settings.suspensionDistance, handling = game.car().speedFactorN;
    EXPECT_GT(travel, 0.2f);
    EXPECT_GT(handling, 0);

    game.start(CarSlot::Meridian);
    // Another car must still have the untouched suspension of 0.1.
    EXPECT_FLOAT_EQ(game.car().wheelRR->settings.suspensionDistance, 0.1f);

    game.start(kDefaultCar);
    EXPECT_EQ(game.car().wheelRR->settings.suspensionDistance, travel);
    EXPECT_EQ(game.car().speedFactorN, handling);
    game.getReady();
    game.drive(1, 50);
    // The drive slider was pulled to its lower end, which leaves the front wheels without torque
    // and drives the rear ones.
    EXPECT_EQ(game.car().wheelFL->motorTorque, 0);
    EXPECT_GT(game.car().wheelRL->motorTorque, 0);

    game.tap("UpBtn");
    game.tap("TireChk");
    // This button restores the standard values and stores them as well, so the suspension is back
    // at the 0.1 seen on the other car.
    game.tap("OkButton2");
    EXPECT_EQ(game.prefs().getInt("TireWD24"), 3);
    EXPECT_FLOAT_EQ(game.prefs().getFloat("TireHi24"), 0.1f);
    EXPECT_EQ(game.car().speedFactorN, 100);
}

TEST(PauseMenu, StopsTheWorldAndKeepsWhatIsChosen) {
    CarGame game(kDefaultCar);
    game.getReady();
    game.drive(2, 30);
    game.press(Key::Escape);
    // Taken after the pause began, so the exact comparison below allows no movement at all during
    // a second of running. The choices are made in that time and are checked once the game goes
    // on.
    const Vec3 paused = game.robot->position();
    game.tap("SlidePedal");
    game.tap("NitroControl");
    game.run(1);
    EXPECT_EQ(game.robot->position(), paused);
    EXPECT_TRUE(game.game().audio().listenerPaused);

    game.press(Key::Escape);
    game.run(0.5f);
    EXPECT_GT(distance(game.robot->position(), paused), 2);
    EXPECT_FALSE(game.game().audio().listenerPaused);
    EXPECT_EQ(game.prefs().getInt(pref::PedalChk), 2);
    EXPECT_TRUE(game.car().NitroActive);
    EXPECT_TRUE(game.control("Accelslider"));
}

TEST(PauseMenu, LeadsHomeWithTimeAndSoundRunning) {
    CarGame game(kDefaultCar);
    game.tap("pause");
    game.tap("HOMEButton");
    EXPECT_EQ(game.scene().name(), scenes::Menu);
    // The clock and the mixer belong to the game and not to the scene, so a pause left in them
    // would follow the player into the menu.
    EXPECT_EQ(game.game().clock().timeScale, 1);
    EXPECT_FALSE(game.game().audio().listenerPaused);
}

TEST(PauseMenu, ReplaysTheSceneThatThePlayerIsInOnAnyVehicle) {
    for (const CarSlot slot : {kDefaultCar, CarSlot::Patrol}) {
        CarGame game(slot);
        const int serial = game.game().sceneSerial();
        game.press(Key::Escape);
        EXPECT_EQ(game.control("TiltControl").has_value(), !isMotorbike(slot));
        game.tap("AGAINButton");
        // The scene's name is the same before and after; only the serial number proves that it was
        // loaded anew and not merely resumed.
        EXPECT_EQ(game.game().sceneSerial(), serial + 1);
        EXPECT_EQ(game.scene().name(), CarGame::kScene);
        EXPECT_EQ(game.game().clock().timeScale, 1);
    }
}

} // namespace
} // namespace rw
