#include "vehicle/car/chassis.hpp"

#include "cockpit/gear_swich.hpp"
#include "engine/physics/wheel.hpp"

namespace rw {
namespace {

constexpr float kParkingSpeed = 20;
constexpr float kStandingSpeed = 0.9f; ///< m/s
constexpr float kStandingGrip = 0.7f, kMovingGrip = 2.5f;
/// Over these speeds an idling engine goes from pushing the car to being turned by it.
constexpr float kIdleSpeed = 8, kOverrunSpeed = 12;

/// 0 with the spring fully compressed, 1 with the wheel hanging free.
float travel(const Wheel& wheel) {
    if (!wheel.grounded())
        return 1;
    const float depth = -wheel.object().toLocalPoint(wheel.contact()->point).y;
    return (depth - wheel.settings.radius) / wheel.settings.suspensionDistance;
}

} // namespace

void Chassis::step() {
    switchParkingSensors();
    adjustGrip();
    AntiRollBars();
    car().rb->addLocalForce(-kUp * car().currentSpeed * downForce);
    holdBack();
}

void Chassis::switchParkingSensors() {
    if (car().currentSpeed == kParkingSpeed)
        return;
    const bool parking = car().currentSpeed < kParkingSpeed;
    car().ParkingSensor->setActive(parking);
    car().ParkingSensorFront->setActive(parking);
}

void Chassis::adjustGrip() {
    const bool standing = car().rb->speed() <= kStandingSpeed;
    if (!standing && !standing_)
        return;
    standing_ = standing;
    FrictionCurve curve = car().wheelFL->settings.forwardFriction;
    curve.stiffness = standing ? kStandingGrip : kMovingGrip;
    for (Wheel* wheel : car().wheels())
        wheel->settings.forwardFriction = curve;
}

void Chassis::AntiRollBars() {
    const auto [frontLeft, frontRight, rearLeft, rearRight] = car().wheels();
    couple(*frontLeft, *frontRight, antiRollFrontHorizontal);
    couple(*rearLeft, *rearRight, antiRollRearHorizontal);
    couple(*frontLeft, *rearLeft, antiRollVertical);
    couple(*frontRight, *rearRight, antiRollVertical);
}

/// The creep is a share of each model's torque, so no one drag could keep every car's creep at a walk and still let
/// it reach its top speed. The engine's own resistance does, since it acts only with the accelerator up.
void Chassis::holdBack() {
    const CarControleScriptAndroid& car = this->car();
    const Lever lever = cockpit().lever();
    if (car.acceleratorHeld || car.cluchon || (lever != Lever::D && lever != Lever::R))
        return;
    const float speed = dot(car.rb->velocity(), object().forward());
    const float overrun = inverseLerp(kIdleSpeed, kOverrunSpeed, std::abs(speed) * kSpeedUnitsPerMps);
    float force = 0;
    for (const Wheel* wheel : car.wheels())
        if (wheel->grounded())
            force += std::abs(wheel->motorTorque) / wheel->settings.radius + engineBraking * car.rb->mass() / 4;
    car.rb->addLocalForce(kForward * (-sign(speed) * overrun * force));
}

/// A bar lifts the body at the more compressed wheel and pulls it down at the other.
void Chassis::couple(const Wheel& a, const Wheel& b, float stiffness) {
    const float force = (travel(a) - travel(b)) * stiffness;
    for (const auto& [wheel, lift] : {std::pair(&a, -force), std::pair(&b, force)})
        if (wheel->grounded())
            car().rb->addForceAt(wheel->object().up() * lift, wheel->object().position());
}

} // namespace rw
