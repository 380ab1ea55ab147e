#pragma once

#include <array>
#include <functional>

#include "common/mode.hpp"
#include "common/penalty.hpp"
#include "vehicle/car/rig_identity.hpp"
#include "vehicle/driven_car.hpp"

namespace rw {

class Body;
class CarBuild;
class CarLights;
class Chassis;
class CourseMarker;
class CrashWatch;
class Drivetrain;
class ExhaustFlames;
class FuelTank;
class GearSwich;
class Pedals;
class SimpleEngineSound;
class Steering;
class SteeringWheel;
class VisibleWheels;
class Wheel;
class virtualjoystick;
struct CarSetup;

/// The game's unit of speed, which the player reads as km/h, for each m/s.
inline constexpr float kSpeedUnitsPerMps = 3;

/// Brake torques of a car that is parked, in N·m on each wheel.
inline constexpr float kParkingBrakeTorque = 400;
constexpr float parkGearTorque(CarSlot slot) {
    return isManual(slot) ? 0 : 300;
}

/// Motor inputs of an automatic car.
inline constexpr float kCreepForward = 0.1f;
inline constexpr float kCreepBackward = -0.07f;
inline constexpr float kReverseInput = -0.4f;
/// MotorCo with a gear engaged.
inline constexpr float kEngagedMotorCo = 0.8f;

enum class PedalStyle : int { Touch = 1, Slide = 2 };

/// The numbers are stored. 0, a key never written, drives all four too.
enum class DrivenWheels : int { Unset = 0, Rear = 1, Front = 2, All = 3 };

/// The player's car: the state that the rest of the game reads, and the operations that it calls. The work is done
/// by the parts, which this class runs in a fixed order. See docs/rig.md.
///
/// Identity and mode hold from creation; the wheels and the rest of the model from the start on.
class CarControleScriptAndroid final : public DrivenCar {
public:
    // Wiring

    struct Parts {
        Ref<CarBuild> build;
        Ref<Pedals> pedals;
        Ref<Drivetrain> drivetrain;
        Ref<Steering> steering;
        Ref<Chassis> chassis;
        Ref<CrashWatch> crashWatch;
        Ref<CourseMarker> courseMarker;
        // These come with the model, and only where it has them.
        Ref<VisibleWheels> visibleWheels;
        Ref<CarLights> lights;
        Ref<ExhaustFlames> flames;
        Ref<SimpleEngineSound> engineSound;
        Ref<FuelTank> tank;
    } parts;

    Ref<GearSwich> imt2;       ///< The cockpit.
    Ref<SteeringWheel> imt3;   ///< The on-screen wheel.
    Ref<virtualjoystick> imt6; ///< The gear stick of the truck and bus.
    Ref<Body> rb;
    Ref<Wheel> wheelFL, wheelFR, wheelRL, wheelRR;
    float rideHeight = 0; ///< m from the road to the car's origin, at rest

    // Mounts: children of the car that the build moves to the model's places.
    Ref<Object> ParkingSensor, ParkingSensorFront; ///< Active below speed 20.
    Ref<Object> BackMirror, SideMirrorL, SideMirrorR;
    Ref<Object> DownCamera; ///< The driver's eye.
    Ref<Object> Gunhole;

    /// Raised for as long as the fault lasts; the referee decides what repeats mean.
    Event<Penalty> onFault;

    // Identity and mode

    CarSlot SaveData = CarSlot::Lumo; ///< The slot being driven.
    bool MultiChk = false;            ///< This copy is the local player's; only then does it drive.
    Mode SceneCheckv = Mode::Menu;
    bool TagVar = false; ///< In the road test: the forward sensor runs.

    // Inputs, written by the pedals and the cockpit

    float MotorInputTouch = 0; ///< Motor input, -1..1.
    float MotorCo = 0;         ///< Share of that input that reaches the wheels; it ramps up.
    float brakePower = 0;      ///< N·m on each wheel while the brake pedal is up.
    bool acceleratorHeld = false;
    bool NAccelenter = false; ///< Revving in N.
    bool breakon = false;     ///< The brake pedal is down.
    bool cluchon = false;     ///< The clutch is down.
    bool gearRwork = false;   ///< Reverse is engaged.
    PedalStyle PedalChk = PedalStyle::Touch;
    DrivenWheels TireWD = DrivenWheels::All;
    float speedFactorN = 100;  ///< The speed at which steering is halved; above 0.
    float maxTorque = 200;     ///< N·m; the model's, until nitro or the manual gearbox changes it
    bool NitroChk = false;     ///< Nitro is on.
    bool SianNitroChk = false; ///< The Ion's spoiler is held by its nitro button.
    bool NitroActive = false;  ///< The option that shows nitro flames.

    // Motion, as of this frame

    float currentSpeed = 0;  ///< Speed units, a whole number.
    float currentSpeedB = 0; ///< The same, unrounded.
    Vec3 Velocity;           ///< m/s
    Vec3 LocalVelocity;      ///< m/s in the car's axes
    Vec3 LocalAcceleration;  ///< The change of LocalVelocity in this frame, over one physics step.

    float exactSpeed() const override { return currentSpeedB; }
    bool drivenByPlayer() const override { return MultiChk; }
    const CarSetup& setup() const;
    /// 0 empty to 1 full. A vehicle without a tank never runs dry.
    float fuelLevel() const;
    /// Front left, front right, rear left, rear right.
    std::array<Wheel*, 4> wheels() const;
    /// The motor input with the accelerator up: an automatic car creeps.
    float idleInput() const { return isManual(SaveData) ? 0 : gearRwork ? kCreepBackward : kCreepForward; }
    /// Stands the car, at rest, on a point of the ground.
    void standOn(const Pose& ground);

    // Pedals: pressed and released

    void accelenter();
    void accelexit();
    void brakeenter();
    void brakeexit();
    void cluchienter();
    void cluchiexit();
    /// Choose the pedal style, and store it.
    void TouchPedal();
    void SlidePedal();

    /// N·m on each wheel, until a pedal changes it.
    void setBrakeTorque(float torque);
    /// The friction stiffness of the rear tyres.
    void SetSlip(float forward, float sideways);
    /// Flashes the brake lamps, on the models that do.
    void DangerBrake();
    /// The flame and pops of a gear change, on the models that backfire.
    void BackfireInvokeG();

    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    bool drives() const { return MultiChk && !isMotorbike(SaveData); }
    void measureMotion();
};

/// One concern of the car, with the references that it alone needs.
class CarPart : public Script {
public:
    explicit CarPart(CarControleScriptAndroid& car) : car_(car) {}

protected:
    CarControleScriptAndroid& car() const { return *car_; }
    GearSwich& cockpit() const { return *car_->imt2; }

private:
    Ref<CarControleScriptAndroid> car_;
};

} // namespace rw
