/*
 * Holds the state of the player's car and runs its parts in a fixed order. Creation settles the
 * identity and mode, the start builds the car from them, and after that each physics step and
 * frame calls the parts in turn. Both stop at drives() for another player's copy and for a
 * motorbike, whereas collisions are passed on in every case. The pedal and lamp calls are handed
 * straight to the part concerned.
 */
#include "vehicle/car/car_controle_script_android.hpp"

#include "engine/physics/wheel.hpp"
#include "vehicle/car/car_build.hpp"
#include "vehicle/car/car_lights.hpp"
#include "vehicle/car/car_setup.hpp"
#include "vehicle/car/chassis.hpp"
#include "vehicle/car/course_marker.hpp"
#include "vehicle/car/crash_watch.hpp"
#include "vehicle/car/drivetrain.hpp"
#include "vehicle/car/exhaust_flames.hpp"
#include "vehicle/car/pedals.hpp"
#include "vehicle/car/simple_engine_sound.hpp"
#include "vehicle/car/steering.hpp"
#include "vehicle/car/visible_wheels.hpp"
#include "vehicle/fuel/fuel_tank.hpp"

namespace rw {

void CarControleScriptAndroid::onCreate() {
    const RigIdentity identity = rigIdentity(object());
    // These are set at creation because CarBuild::run(), called at the start, chooses the model
    // and the start position by them.
    SaveData = identity.slot;
    MultiChk = identity.local;
    SceneCheckv = storedMode(prefs());
}

void CarControleScriptAndroid::onStart() {
    parts.build->run();
}

void CarControleScriptAndroid::onPhysicsStep() {
    if (!drives())
        return;
    parts.chassis->step();
    // TagVar is set by the build, for the road test only.
    if (TagVar)
        parts.crashWatch->Sensors();
}

void CarControleScriptAndroid::onFrame() {
    if (!drives())
        return;
    parts.tank->update();
    parts.pedals->declutchWhenStopping();
    parts.courseMarker->update();
    parts.drivetrain->applyBrakes();
    parts.drivetrain->rampMotor();
    parts.lights->update();
    parts.visibleWheels->update();
    if (parts.engineSound)
        parts.engineSound->update();
    // The order matters: parts that run above this line see the motion of the frame before, while
    // steering and applyMotor() see that of this frame.
    measureMotion();
    parts.steering->update();
    parts.drivetrain->applyMotor();
}

void CarControleScriptAndroid::onCollisionEnter(const Collision& collision) {
    parts.crashWatch->hit(collision.otherObject);
}

void CarControleScriptAndroid::measureMotion() {
    Velocity = rb->velocity();
    currentSpeedB = length(Velocity) * kSpeedUnitsPerMps;
    // 6.9 m/s gives 20.7 unrounded and 21 here. An exact half goes to the even number, so 20.5
    // gives 20.
    currentSpeed = roundHalfEven(currentSpeedB);
    // The exchange stores the new local velocity and returns the old one, which the next line
    // needs. The divisor is the fixed physics step, not the length of the frame.
    const Vec3 previous = std::exchange(LocalVelocity, object().toLocalDirection(Velocity));
    LocalAcceleration = (LocalVelocity - previous) / Clock::kPhysicsStep;
}

const CarSetup& CarControleScriptAndroid::setup() const {
    return carSetup(SaveData);
}

float CarControleScriptAndroid::fuelLevel() const {
    return parts.tank ? parts.tank->level() : 1;
}

std::array<Wheel*, 4> CarControleScriptAndroid::wheels() const {
    // All four references are followed here, so the model must have wired its wheels first.
    return {&*wheelFL, &*wheelFR, &*wheelRL, &*wheelRR};
}

void CarControleScriptAndroid::standOn(const Pose& ground) {
    // The lift follows the ground's own up direction, so that on a slope the car stands square to
    // the surface. On level ground at height 2, a rideHeight of 0.5 puts the origin at 2.5.
    rb->placeAtRest({ground.position + ground.rotation * kUp * rideHeight, ground.rotation});
}

void CarControleScriptAndroid::SetSlip(float forward, float sideways) {
    for (Wheel* wheel : {&*wheelRL, &*wheelRR}) {
        // The values replace the old stiffness instead of scaling it, so repeated calls do not add
        // up.
        wheel->settings.forwardFriction.stiffness = forward;
        wheel->settings.sidewaysFriction.stiffness = sideways;
    }
}

void CarControleScriptAndroid::BackfireInvokeG() {
    if (parts.flames)
        parts.flames->backfireOnShift();
}

// clang-format off
void CarControleScriptAndroid::accelenter() { parts.pedals->pressAccelerator(); }
void CarControleScriptAndroid::accelexit() { parts.pedals->releaseAccelerator(); }
void CarControleScriptAndroid::brakeenter() { parts.pedals->pressBrake(); }
void CarControleScriptAndroid::brakeexit() { parts.pedals->releaseBrake(); }
void CarControleScriptAndroid::cluchienter() { parts.pedals->pressClutch(); }
void CarControleScriptAndroid::cluchiexit() { parts.pedals->releaseClutch(); }
void CarControleScriptAndroid::TouchPedal() { parts.pedals->choose(PedalStyle::Touch); }
void CarControleScriptAndroid::SlidePedal() { parts.pedals->choose(PedalStyle::Slide); }
void CarControleScriptAndroid::setBrakeTorque(float torque) { parts.drivetrain->setBrakeTorque(torque); }
void CarControleScriptAndroid::DangerBrake() { parts.lights->flashBrakeLamps(); }
// clang-format on

} // namespace rw
