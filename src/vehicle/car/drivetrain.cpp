/*
 * Carries the car's shared drive state to its four wheels. rampMotor adjusts MotorCo, and
 * applyMotor multiplies it with MotorInputTouch and the torque of the automatic or manual drive.
 * Brakes take a separate path, through a torque that applyBrakes keeps between frames.
 */
#include "vehicle/car/drivetrain.hpp"

#include "cockpit/gear_swich.hpp"
#include "cockpit/virtualjoystick.hpp"
#include "engine/physics/wheel.hpp"
#include "vehicle/car/car_setup.hpp"

namespace rw {
namespace {

constexpr float kBrakeGrowth = 80;       ///< N·m for each frame that the touch pedal is held
constexpr float kEmergencyTorque = 3500; ///< N·m
constexpr float kEmergencySpeed = 80;
constexpr float kMotorRamp = 0.08f; ///< Each frame.
constexpr float kCreepMotorCo = 0.5f;

constexpr float kFadeMargin = 200;    ///< The torque would reach zero this far above the speed limit.
constexpr float kBaseTorque = 500;    ///< N·m that every automatic car has besides its own
constexpr float kOneAxleBonus = 400;  ///< N·m
constexpr float kBusTorqueBonus = 50; ///< N·m

} // namespace

void Drivetrain::applyBrakes() {
    CarControleScriptAndroid& car = this->car();
    float torque = 0;
    // Holding the pedal adds 80 N·m a frame, so from 0 the emergency torque of 3500 is reached in
    // frame 44. Letting go drops straight back to brakePower.
    if (car.PedalChk == PedalStyle::Touch)
        torque = brakeTorque_ = car.breakon ? brakeTorque_ + kBrakeGrowth : car.brakePower;
    else // Letting go of the slider must not undo the parking brake.
        torque = std::max(brakeTorque_, car.brakePower);

    for (Wheel* wheel : car.wheels())
        wheel->brakeTorque = torque;
    if (torque >= kEmergencyTorque && car.currentSpeed >= kEmergencySpeed)
        car.DangerBrake();
}

void Drivetrain::rampMotor() {
    CarControleScriptAndroid& car = this->car();
    if (std::abs(car.MotorInputTouch) == 1 && car.MotorCo < kEngagedMotorCo && car.PedalChk == PedalStyle::Touch)
        car.MotorCo += kMotorRamp;

    // Runs after the ramp so that the creep value wins. The comparison is exact: a creep input
    // must be one of these constants.
    const bool creeping = car.MotorInputTouch == kCreepForward || car.MotorInputTouch == kCreepBackward;
    const Lever lever = cockpit().lever();
    if (creeping && (lever == Lever::D || lever == Lever::R))
        car.MotorCo = kCreepMotorCo;
}

void Drivetrain::applyMotor() {
    if (isManual(car().SaveData))
        driveManual();
    else
        driveAutomatic();
}

void Drivetrain::driveAutomatic() {
    const CarControleScriptAndroid& car = this->car();
    const float limit = car.setup().drive.carspeed;
    // The zeros must be written, or the wheels would keep the torque of the last frame.
    if (car.currentSpeed >= limit)
        return turnWheels(0, 0);

    // With a limit of 200 and a maxTorque of 200, speed 100 gives (1 - 100 / 400) * 700 = 525 N·m.
    // Just below the limit 350 are left, which then drop to 0.
    const float torque = (1 - car.currentSpeed / (limit + kFadeMargin)) * (car.maxTorque + kBaseTorque);
    switch (isTunable(car.SaveData) ? car.TireWD : DrivenWheels::All) {
    case DrivenWheels::Unset:
    case DrivenWheels::All: return turnWheels(torque, torque);
    case DrivenWheels::Rear: return turnWheels(0, torque + kOneAxleBonus);
    case DrivenWheels::Front: return turnWheels(torque + kOneAxleBonus, 0);
    }
}

void Drivetrain::driveManual() {
    CarControleScriptAndroid& car = this->car();
    // Must come before the torque is worked out, since engage rewrites maxTorque. First gear at
    // speed 10 sets it to 330 and returns about 0.7, which makes 230 N·m.
    const float share = gearbox_.engage(car.imt6->GearNum, car.currentSpeed, car.maxTorque);
    const float torque = share * (car.maxTorque + (car.SaveData == CarSlot::Metroliner ? kBusTorqueBonus : 0));
    turnWheels(torque, torque);
}

void Drivetrain::turnWheels(float front, float rear) {
    const CarControleScriptAndroid& car = this->car();
    const float input = car.MotorCo * car.MotorInputTouch;
    car.wheelFL->motorTorque = car.wheelFR->motorTorque = input * front;
    car.wheelRL->motorTorque = car.wheelRR->motorTorque = input * rear;
}

} // namespace rw
