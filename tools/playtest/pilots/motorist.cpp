/*
 * Drives a car through the same controls a player has: keys for the pedals, one finger on the
 * steering wheel and another on the gear stick. The Play coroutines run a task to its end and
 * throw or time out if the cockpit does not respond, while the per-frame calls correct speed and
 * steering a little each time. Both kinds share the pedal keys and the gear stick, so an automatic
 * shift is kept in shifting_ and advanced by holdSpeed, and stop() drops it before braking. Most
 * tasks that need a standstill go through stop().
 */
#include "playtest/pilots/motorist.hpp"

#include "cockpit/virtualjoystick.hpp"
#include "engine/physics/wheel.hpp"
#include "playtest/game_state.hpp"
#include "vehicle/car/steering.hpp"
#include "vehicle/car/steering_wheel.hpp"

namespace rw::playtest {
namespace {

constexpr int kWheelFinger = 92, kStickFinger = 93;
constexpr float kHandSpeed = 20; ///< Degrees of the wheel in a frame
constexpr float kPatience = 60;  ///< s; an instructor may talk for a while

/// The speed at which each forward gear is left for the next.
constexpr float kShiftUpSpeeds[] = {18, 24, 38, 55, kInfinity};
// Keeps the gears from hunting: second is taken above 18 but given up for first only below 12.
constexpr float kShiftDownMargin = 6;

Key keyOf(Lever lever) {
    // Indexed by the lever's numeric value, so the order must match that of the enum.
    constexpr Key kKeys[] = {Key::P, Key::R, Key::N, Key::D};
    return kKeys[int(lever)];
}

Rect screenRectOf(const Component& element) {
    return element.object().get<ui::Box>()->screenRect();
}

} // namespace

// Looked up on first use and then kept. It throws rather than return a cockpit whose car has no
// front left wheel, so callers need no check of their own.
GearSwich& Motorist::cockpit() {
    if (!cockpit_)
        cockpit_ = playersCockpit(driver().scene());
    if (!cockpit_ || !cockpit_->imt->wheelFL)
        throw std::runtime_error("there is no car");
    return *cockpit_;
}

Vec3 Motorist::rearAxle() {
    return (car().wheelRL->object().position() + car().wheelRR->object().position()) / 2.0f;
}

float Motorist::wheelbase() {
    return car().wheelFL->object().localPosition().z - car().wheelRL->object().localPosition().z;
}

// The order matters: starting the engine and moving the lever both brake to a standstill and leave
// the brake down, so the foot comes off only at the end.
Play Motorist::getReady() {
    if (const Ref<GearSwich> rig = playersCockpit(driver().scene()); rig && rig->BikePack)
        co_return; // The motorbike runs from the start, and finds its own gear.
    co_await getIn();
    co_await fastenBelt();
    co_await startEngine();
    co_await setParkingBrake(false);
    if (cockpit().lever() != Lever::D)
        co_await select(Lever::D);
    setFoot(Foot::Off);
    co_await nextFrame();
}

Play Motorist::fastenBelt() {
    if (cockpit().safeswnum)
        co_return;
    co_await until([this] { return cockpit().beltchk || cockpit().PersonBtnOn; }, kPatience, "the driver to sit");
    co_await tap("safebeltswf");
    co_await until([this] { return cockpit().safeswnum; }, 1, "the belt");
}

Play Motorist::startEngine() {
    if (cockpit().keyswnum)
        co_return;
    co_await until([this] { return cockpit().keyready; }, kPatience, "leave to turn the key");
    co_await stop();
    co_await tap("keysw");
    co_await until([this] { return cockpit().keyswnum; }, 1, "the engine");
}

Play Motorist::setParkingBrake(bool applied) {
    // The flag is false while the brake is applied, so equality means that the brake is in the
    // wrong state and needs a tap.
    if (cockpit().sidegearswnum == applied)
        co_await tap("sidegearsw");
    co_await until([this, applied] { return cockpit().sidegearswnum != applied; }, 1, "the parking brake");
}

Play Motorist::select(Lever lever) {
    co_await stop();
    if (isManual(car().SaveData)) {
        // P and N both become gear 0.
        const int gear = lever == Lever::D ? 1 : lever == Lever::R ? virtualjoystick::kReverse : 0;
        co_await shift(gear);
    } else {
        co_await press(keyOf(lever));
    }
}

Play Motorist::shift(int gear) {
    const virtualjoystick& stick = *cockpit().imt6;
    if (stick.GearNum == gear)
        co_return;
    hold(Key::A, false);
    hold(Key::C, true);
    co_await until([this] { return car().cluchon; }, 1, "the clutch");
    // Into the neutral lane, along it, and into the gear's slot.
    const Rect gate = screenRectOf(stick);
    // The slot's place is scaled by the size of the gate on screen, so the finger's path fits any
    // resolution.
    const Vec2 slot = virtualjoystick::placeOf(gear) * gate.size() * 0.42f;
    const std::array<Vec2, 4> path{Vec2(), Vec2(2, 0), Vec2(slot.x, 0), slot};
    // One point a frame, so that the stick sees each corner of the path and not a jump straight to
    // the slot.
    for (const Vec2& offset : path) {
        touch(kStickFinger, gate.centre() + offset);
        co_await nextFrame();
    }
    lift(kStickFinger);
    hold(Key::C, false);
    co_await nextFrame();
    if (stick.GearNum != gear)
        throw std::runtime_error("the gear stick did not move");
}

Play Motorist::stop() {
    // Dropping a half-finished shift leaves its finger and clutch key down, so both are released
    // here.
    shifting_.reset();
    lift(kStickFinger);
    hold(Key::C, false);
    // The accelerator lets go of a brake whose key is still down.
    if (!car().breakon) {
        setFoot(Foot::Off);
        co_await nextFrame();
    }
    setFoot(Foot::Brake);
    co_await until([this] { return car().breakon && car().currentSpeedB < 0.2f; }, 20, "the car to stop");
}

// Pressing one pedal always releases the other.
void Motorist::setFoot(Foot foot) {
    hold(Key::A, foot == Foot::Accelerator);
    hold(Key::Z, foot == Foot::Brake);
}

void Motorist::holdSpeed(float speed) {
    // A shift under way works the accelerator and clutch itself, so the pedals are left alone
    // until it is over.
    if (!keepGearFitting())
        return;
    const float excess = car().currentSpeedB - speed;
    // The brake bites harder the longer it is held, so it is pumped.
    const float enoughBraking = std::clamp(excess * 0.12f, 0.15f, 0.8f) * car().rb->mass();
    // Braking starts above 1 unit of excess and pauses once the rear left wheel has enough torque.
    // An excess of 5 asks for 0.6 times the car's mass; from 0 to 1 the car just rolls.
    if (speed <= 0 || (excess > 1 && car().wheelRL->brakeTorque < enoughBraking))
        setFoot(Foot::Brake);
    else
        setFoot(excess < 0 ? Foot::Accelerator : Foot::Off);
}

bool Motorist::keepGearFitting() {
    const int gear = cockpit().imt6->GearNum;
    // In third gear the car shifts up above 38 and down below 24 - 6 = 18. The infinite last entry
    // means that fifth is never left upwards, and neutral and reverse are never left from here.
    if (!shifting_ && gear != virtualjoystick::kNeutral && gear != virtualjoystick::kReverse) {
        const float speed = car().currentSpeed;
        if (speed > kShiftUpSpeeds[gear - 1])
            shifting_.emplace(shift(gear + 1));
        else if (gear > 1 && speed < kShiftUpSpeeds[gear - 2] - kShiftDownMargin)
            shifting_.emplace(shift(gear - 1));
    }
    // The shift moves on only when this is called, so holdSpeed has to run in every frame or the
    // clutch stays down.
    if (shifting_ && !shifting_->advance(driver().game().clock().realDeltaTime()))
        shifting_.reset();
    return !shifting_;
}

void Motorist::steer(float roadWheelAngle) {
    constexpr float kRatio = (Steering::kInnerRatio + Steering::kOuterRatio) / 2;
    const float lock = car().imt3->maximumSteeringAngle;
    turnWheelTo(std::clamp(roadWheelAngle / kRatio * car().parts.steering->reduction(), -lock, lock));
}

void Motorist::steerTowards(Vec3 point) {
    const Vec3 local = car().object().toLocalDirection(point - rearAxle());
    // The circle through the axle and the point, tangent to the car, has curvature 2x / (x² + z²).
    // A point 2 m right and 6 m ahead gives 4 / 40 = 0.1, a radius of 10 m; a 2.5 m wheelbase then
    // needs about 14 degrees. The lower bound avoids dividing by zero at the axle.
    const float curvature = 2 * local.x / std::max(local.x * local.x + local.z * local.z, 0.01f);
    const bool behind = cockpit().lever() == Lever::R ? local.z > 0 : local.z < 0;
    // No useful arc leads to a point on the wrong side for the present gear, so the car turns hard
    // towards it until it comes round.
    steer(behind ? sign(local.x) * 90 : degrees(std::atan(curvature * wheelbase())));
}

void Motorist::turnWheelTo(float wheelAngle) {
    const SteeringWheel& wheel = *car().imt3;
    // A panel that comes up takes the wheel out of the hand.
    if (wheel_ && !wheel.UI_Element->held())
        return letGoOfWheel();
    if (wheel_) {
        // The finger moves by the error that remains, at most 20 degrees a frame, and so goes on
        // until the wheel itself has arrived.
        fingerAngle_ += std::clamp(wheelAngle - wheel.wheelAngle, -kHandSpeed, kHandSpeed);
    } else {
        wheel_ = screenRectOf(*wheel.UI_Element);
        fingerAngle_ = 90 + wheel.wheelAngle; // At three o'clock when straight, away from where the halves meet.
    }
    const Vec2 direction{std::sin(radians(fingerAngle_)), std::cos(radians(fingerAngle_))};
    touch(kWheelFinger, wheel_->centre() + direction * wheel_->width * 0.4f);
}

void Motorist::letGoOfWheel() {
    lift(kWheelFinger);
    wheel_.reset();
}

} // namespace rw::playtest
