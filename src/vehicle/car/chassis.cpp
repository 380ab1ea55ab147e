#include "vehicle/car/chassis.hpp"

#include "engine/physics/wheel.hpp"

namespace rw {
namespace {

constexpr float kParkingSpeed = 20;
constexpr float kStandingSpeed = 0.9f; ///< m/s
constexpr float kStandingGrip = 0.7f, kMovingGrip = 2.5f;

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

/// A bar lifts the body at the more compressed wheel and pulls it down at the other.
void Chassis::couple(const Wheel& a, const Wheel& b, float stiffness) {
    const float force = (travel(a) - travel(b)) * stiffness;
    for (const auto& [wheel, lift] : {std::pair(&a, -force), std::pair(&b, force)})
        if (wheel->grounded())
            car().rb->addForceAt(wheel->object().up() * lift, wheel->object().position());
}

} // namespace rw
