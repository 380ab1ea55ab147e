/*
 * Sets how fast the on-screen wheel runs back, turns its angle into two front steer angles, then
 * watches the left one for the end of a turn. Passing 4.7 degrees arms turning_; falling below 1
 * disarms it and starts the delayed calls that deal with a signal still lit.
 */
#include "vehicle/car/steering.hpp"

#include "cockpit/gear_swich.hpp"
#include "engine/physics/wheel.hpp"
#include "vehicle/car/steering_wheel.hpp"

namespace rw {
namespace {

constexpr float kTurnBegins = 4.7f, kTurnEnds = 1; // Degrees of the front left wheel
constexpr float kCancelDelay = 0.3f;               ///< s
constexpr float kCancelMemory = 5;                 ///< s

/// Degrees/s. As in a real car, the wheel only runs back while the car rolls.
float returnSpeed(const CarControleScriptAndroid& car) {
    if (car.currentSpeedB > 5)
        return 400;
    return car.breakon ? 0 : 50 * car.currentSpeedB;
}

} // namespace

void Steering::update() {
    const CarControleScriptAndroid& car = this->car();
    car.imt3->wheelReleasedSpeed = returnSpeed(car);

    // When currentSpeed equals speedFactorN the reduction is 2, so 83 degrees to the right give
    // the right wheel, on the inside of the turn, 3 degrees instead of 6.
    const float angle = car.imt3->wheelAngle / reduction();
    const bool toTheRight = angle > 0;
    car.wheelFL->steerAngle = angle * (toTheRight ? kOuterRatio : kInnerRatio);
    car.wheelFR->steerAngle = angle * (toTheRight ? kInnerRatio : kOuterRatio);
    watchForEndOfTurn();
}

void Steering::watchForEndOfTurn() {
    const float angle = std::abs(car().wheelFL->steerAngle);
    if (angle > kTurnBegins) {
        turning_ = true;
    } else if (turning_ && angle < kTurnEnds) {
        turning_ = false;
        after(kCancelDelay, "WayLightChk2", &Steering::cancelSignal);
    }
}

void Steering::cancelSignal() {
    GearSwich& cockpit = this->cockpit();
    // Equal means both lit or both dark; only a single lit arrow is acted on.
    if (cockpit.arrowlight1 == cockpit.arrowlight2)
        return;
    if (cockpit.arrowlight1) {
        cockpit.allowlightSW();
        cockpit.arrowLChk = true;
    } else {
        cockpit.allowlightSW2();
        cockpit.arrowRChk = true;
    }
    after(kCancelMemory, "arrowchkfu", &Steering::forgetCancelling);
}

void Steering::forgetCancelling() {
    cockpit().arrowLChk = cockpit().arrowRChk = false;
}

} // namespace rw
