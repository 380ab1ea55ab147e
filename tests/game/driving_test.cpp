// How the cars drive, found by driving them.
#include "car_game.hpp"
#include "vehicle/car/manual_gearbox.hpp"
#include "vehicle/car/steering_wheel.hpp"

namespace rw {
namespace {

using Foot = playtest::Motorist::Foot;
using namespace testing;

// Degrees as the robot driver takes them. At the steering wheel this comes out as 450, as the test
// of the inner tyre shows for the left side.
constexpr float kFullLock = 90;

auto between(float low, float high) {
    return AllOf(Ge(low), Le(high));
}

class EveryCar : public TestWithParam<int> {};

TEST_P(EveryCar, StartsDrivesTurnsStopsReversesAndParks) {
    CarGame game(CarSlot{GetParam()});
    const Object& body = game.car().object();
    game.getReady();
    game.drive(9, 40);
    EXPECT_THAT(game.speed(), between(37, 43));
    EXPECT_GT(body.position().z, 30);

    float worstTilt = 0, turned = 0;
    for (int i = 0; i < 50; ++i) {
        const float yaw = body.eulerAngles().y;
        game.drive(0.1f, 40, kFullLock);
        // Added up in steps of 0.1 s, because a turn past 180 degrees could not be read from the
        // first and last yaw. The difference is taken across the wrap: from 350 to 10 counts as
        // 20.
        turned += deltaAngle(yaw, body.eulerAngles().y);
        worstTilt = std::max(worstTilt, angleBetween(body.up(), kUp));
    }
    EXPECT_GT(turned, 90);
    EXPECT_LT(worstTilt, 10);

    game.perform(game.robot->select(Lever::R));
    game.drive(3, 10);
    // Local z points forward, so the car must be rolling backwards at more than 2 m/s.
    EXPECT_LT(game.car().LocalVelocity.z, -2);

    game.perform(game.robot->select(Lever::P));
    // With the foot off the brake, the lever in P has to hold the car by itself. The second that
    // follows lets it settle before its place is noted.
    game.robot->setFoot(Foot::Off);
    game.run(1);
    const Vec3 parked = body.position();
    game.run(5);
    EXPECT_LT(distance(parked, body.position()), 0.02f);
}

// Slots are listed by hand and 12 is not among them, so a new slot is not tested until it is added
// here.
INSTANTIATE_TEST_SUITE_P(Slots, EveryCar,
                         Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24));

/// The default car, ready to go, at 60 and at 30 frames a second.
class Feel : public TestWithParam<int> {
protected:
    Feel() {
        // The comparison gives 1 for the 30 frame variant and 0 for the 60 one. It is written
        // before start so that the game comes up with it.
        game.prefs().setInt(pref::FPSActive, GetParam() == 30);
        game.start();
        game.getReady();
    }
    CarGame game;
};

TEST_P(Feel, Creeps) {
    game.run(8);
    EXPECT_THAT(game.speed(), between(5, 15));
    // No pedal is touched. The second look, 50 s after the first, shows that the speed has
    // levelled off and does not go on growing.
    game.run(50);
    EXPECT_THAT(game.speed(), between(5, 15));
}

TEST_P(Feel, AcceleratesBrisklyStraightAndWithoutJudder) {
    game.key(Key::A, true);
    Vec3 before = game.robot->position();
    float worstJump = 0;
    const float seconds = game.timeUntil([&] {
        const Vec3 now = game.robot->position();
        // The exchange returns the place of the frame before and stores the new one, so this is
        // the way covered in one frame times the frames per second: 0.5 m at 60 frames is 30 m/s.
        // It is compared with the body's speed in m/s, whereas speed() below is in speedometer
        // units.
        const float shownSpeed = distance(now, std::exchange(before, now)) * float(GetParam());
        worstJump = std::max(worstJump, std::abs(shownSpeed - game.car().rb->speed()));
        return game.speed() >= 100;
    });
    EXPECT_THAT(seconds, between(5, 11));
    EXPECT_LT(worstJump, 0.4f); // m/s between what a frame shows and the true speed
    game.run(10);
    EXPECT_NEAR(game.robot->position().x, 0, 0.3f);
}

TEST_P(Feel, StopsPromptly) {
    game.drive(4, 20);
    game.robot->setFoot(Foot::Brake);
    // Waits for exactly 0, so a car that kept crawling under the brake would fail.
    const float seconds = game.timeUntil([&] { return game.car().currentSpeed == 0; });
    EXPECT_THAT(seconds, between(0.4f, 1.5f));
}

TEST_P(Feel, TurnsTightlyAtWalkingPace) {
    // Brings the car onto its circle first, so that the way into it does not widen the bounds.
    game.drive(3, 5, -kFullLock);
    Bounds circle;
    for (int i = 0; i < 100; ++i) {
        game.drive(0.25f, 5, -kFullLock);
        circle.include(game.robot->position());
    }
    // The width of the bounds is the diameter, hence the half for a radius in metres. That holds
    // because the 25 s of samples go far enough round to reach both sides.
    EXPECT_THAT(circle.size().x / 2, between(4, 6.5f));
}

TEST_P(Feel, StaysInHandAfterASwerveAtSpeed) {
    game.drive(14, 130);
    game.drive(0.7f, 130, 8);
    game.drive(0.7f, 130, -8);
    game.robot->letGoOfWheel();
    game.run(2.5f);
    // Local x is the sideways slide. Together with the forward speed below it shows that the car
    // neither drifts nor has spun round.
    EXPECT_NEAR(game.car().LocalVelocity.x, 0, 0.3f);
    EXPECT_GT(game.car().LocalVelocity.z, 30);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, Feel, Values(60, 30));

TEST(Driving, TheParkingBrakeHoldsOnASlopeWithEitherPedals) {
    for (const PedalStyle style : {PedalStyle::Touch, PedalStyle::Slide}) {
        CarGame game({.start = CarGame::kOnSlope});
        // The pedal style has to be stored before start, which is why the game is not started
        // until the next line.
        game.prefs().setInt(pref::PedalChk, int(style));
        game.start();
        game.getReady();
        // The first tap puts the parking brake on and the one further down lets it off. Pressing
        // the brake key in between brings the car to rest and then leaves the holding to the
        // parking brake.
        game.tap("sidegearsw");
        game.press(Key::Z);
        game.run(1);
        const Vec3 held = game.robot->position();
        game.run(10);
        EXPECT_LT(distance(held, game.robot->position()), 0.01f);

        game.tap("sidegearsw");
        game.run(3);
        EXPECT_LT(game.car().LocalVelocity.z, -0.5f) << "the creep alone cannot hold it";
    }
}

TEST(Driving, TheAcceleratorKeepsPullingWhenTheBrakeComesUpAfterIt) {
    CarGame game(kDefaultCar);
    game.getReady();
    // The pedals overlap: brake down, accelerator down 0.2 s later, then brake up. If letting go
    // of the brake also cleared the drive, the car would not get to 20.
    game.key(Key::Z, true);
    game.run(0.2f);
    game.key(Key::A, true);
    game.run(0.2f);
    game.key(Key::Z, false);
    game.run(2);
    EXPECT_GT(game.speed(), 20);
}

TEST(Driving, SlidePedalsWorkByDegrees) {
    CarGame game;
    game.prefs().setInt(pref::PedalChk, 2);
    game.start();
    game.getReady();
    EXPECT_FALSE(game.control("accelenter"));

    // Copied as values, so the touches below do not depend on the controls that were looked up.
    const Rect accelerator = game.control("Accelslider")->rect, brake = game.control("Brakeslider")->rect;
    // The middle of the slider is half its travel, hence a motor input of about 0.5.
    game.touch(1, TouchPhase::Began, accelerator.centre());
    game.run(6);
    EXPECT_NEAR(game.car().MotorInputTouch, 0.5f, 0.1f);
    EXPECT_GT(game.speed(), 15);
    game.touch(1, TouchPhase::Ended, accelerator.centre());

    game.touch(2, TouchPhase::Began, brake.centre());
    game.run(0.1f);
    EXPECT_NEAR(game.car().wheelRL->brakeTorque, 1000, 200);
    // A whole height from the centre is half a height beyond the end of the slider. A finger that
    // slides off must keep hold of the pedal, and the torque must stop at its full 3500.
    game.touch(2, TouchPhase::Moved, brake.centre() + Vec2(0, brake.height));
    game.run(2);
    EXPECT_EQ(game.car().wheelRL->brakeTorque, 3500);
    EXPECT_EQ(game.car().currentSpeed, 0);
    game.touch(2, TouchPhase::Ended, brake.centre());
    game.run(0.1f);
    EXPECT_EQ(game.car().wheelRL->brakeTorque, 0);
}

TEST(Driving, TheWheelSteersTheInnerTyreMoreAndOnlyRunsBackWhileRolling) {
    CarGame game(kDefaultCar);
    game.getReady();
    game.drive(1.5f, 0, -kFullLock);
    // 450 * 6 / 83 is 32.5 degrees for the left tyre and 450 * 6 / 99 is 27.3 for the right. In a
    // left turn the left one is on the inside and has to turn further.
    EXPECT_NEAR(game.car().wheelFL->steerAngle, -450 * 6.0f / 83, 0.1f);
    EXPECT_NEAR(game.car().wheelFR->steerAngle, -450 * 6.0f / 99, 0.1f);

    game.robot->letGoOfWheel();
    game.run(1);
    // The car is standing, so the wheel must stay where it was let go. Once the accelerator gets
    // it rolling, the wheel has 2.5 s to return to exactly 0.
    EXPECT_NEAR(game.car().imt3->wheelAngle, -450, 1);
    game.robot->setFoot(Foot::Accelerator);
    game.run(2.5f);
    EXPECT_EQ(game.car().imt3->wheelAngle, 0);
}

TEST(Driving, TiltSteersOnceItIsChosen) {
    CarGame game(kDefaultCar);
    game.tilt(30);
    game.run(0.1f);
    EXPECT_EQ(game.car().imt3->wheelAngle, 0);
    // The device is not tilted again: choosing the control is enough for the 30 degrees already
    // there to count, and they turn the wheel by 90, three for one.
    for (const char* control : {"pause", "TiltControl", "CONTINUEButton"})
        game.tap(control);
    EXPECT_NEAR(game.car().imt3->wheelAngle, 90, 0.5f);
}

// A locked rear axle that lets go would spin the light truck round.
TEST(Driving, ACarTruckOrBusBrakedHardInAFastBendKeepsItsLine) {
    for (const CarSlot slot : {CarSlot::Lumo, CarSlot::Packhorse, CarSlot::Metroliner}) {
        CarGame game(slot, Mode::FreeDriving);
        game.getReady();
        game.drive(15, 70);
        game.drive(2.5f, 70, 9);
        game.robot->setFoot(Foot::Brake);
        float worstSlide = 0; // m/s
        // The steering is repeated in each frame to hold the bend while braking. The loop ends at
        // a standstill or after 150 frames, and in the latter case the speed check below fails.
        for (int frame = 0; frame < 150 && game.car().currentSpeed > 0; ++frame) {
            game.robot->steer(9);
            game.frame();
            worstSlide = std::max(worstSlide, std::abs(game.car().LocalVelocity.x));
        }
        EXPECT_EQ(game.car().currentSpeed, 0) << int(slot);
        EXPECT_LT(worstSlide, 1) << int(slot);
    }
}

TEST(Driving, TheTruckReversesFromAStart) {
    CarGame game(CarSlot::Packhorse);
    // Spelt out in place of getReady(), so that reverse is the first gear chosen after the engine
    // starts.
    game.perform(game.robot->fastenBelt());
    game.perform(game.robot->startEngine());
    game.perform(game.robot->setParkingBrake(false));
    game.perform(game.robot->select(Lever::R));
    game.drive(3, 10);
    EXPECT_LT(game.robot->position().z, -3);
}

TEST(Driving, TheGearStickNeedsTheClutchAndKeepsToItsGate) {
    CarGame game(CarSlot::Metroliner);
    game.frame();
    const virtualjoystick& stick = *game.cockpit().imt6;
    const Rect gate = stick.object().get<ui::Box>()->screenRect();
    // Drags a finger from the centre of the gate through the given points and returns the gear
    // after it lifts. A 1 means 0.42 of the gate's size, just inside its edge at 0.5: on a gate
    // 100 wide, {-1, 0} is 42 to the left. There is a frame before each move so that the stick
    // sees the corners of the path one by one.
    const auto drag = [&](std::initializer_list<Vec2> path) {
        game.touch(1, TouchPhase::Began, gate.centre());
        Vec2 at;
        for (const Vec2& point : path) {
            game.frame();
            game.touch(1, TouchPhase::Moved, at = gate.centre() + point * gate.size() * 0.42f);
        }
        game.frame();
        game.touch(1, TouchPhase::Ended, at);
        game.run(0.05f);
        return stick.GearNum;
    };
    EXPECT_EQ(drag({{0, 1}}), 0);
    EXPECT_TRUE(game.shows("Hold the clutch"));

    game.key(Key::C, true);
    game.frame();
    // Left and up engages first; the path then tries to cross to the middle and right columns
    // without coming back to the neutral row, so the gear must stay.
    EXPECT_EQ(drag({{-1, 0}, {-1, 1}, {0, 1}, {1, 1}}), 1) << "no way along the top edge";
    EXPECT_EQ(game.cockpit().lever(), Lever::D);
    // Being 0.1 off the middle still counts as the middle column, so pulling down gives fourth.
    EXPECT_EQ(drag({{0.1f, 0}, {0, -1}}), 4);
    EXPECT_EQ(drag({{1, 0}, {1, -1}}), virtualjoystick::kReverse);
    EXPECT_EQ(game.cockpit().lever(), Lever::R);
}

TEST(ManualGearbox, BrakesAboveAGearsLimitButNeverPullsForwardInReverse) {
    ManualGearbox gearbox;
    float torque = 0;
    // The result is the share of the torque to apply, and the torque itself is written to the last
    // argument. At 45 with a limit of 33 the share is 1 - 45/33, about -0.36, and the minus sign
    // means braking.
    EXPECT_FLOAT_EQ(gearbox.engage(1, 45, torque), 1 - 45.0f / 33);
    EXPECT_EQ(torque, 535);
    EXPECT_EQ(gearbox.engage(virtualjoystick::kReverse, 0, torque), 1);
    // Half the torque at 95 fits a limit of 190 in fifth: 1 - 95/190.
    EXPECT_FLOAT_EQ(gearbox.engage(5, 95, torque), 0.5f);
    EXPECT_EQ(torque, 300) << "above the last band the torque stays";
}

} // namespace
} // namespace rw
