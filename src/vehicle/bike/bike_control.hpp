#pragma once

#include <array>
#include <functional>

#include "engine/physics/wheel.hpp"
#include "engine/scene/script.hpp"
#include "vehicle/bike/bike_settings.hpp"

namespace rw::Zorvik2 {

/// Rides a motorbike. The body on its object stays upright; only what is seen leans and lifts its front wheel.
class BikeControl final : public Script {
public:
    static constexpr float kSpeedUnit = 2.7f; ///< Speed at 1 m/s.
    static constexpr float kFullReserve = 100;

    ControlMode controlMode = ControlMode::simple;
    bool activeControl = false; ///< It obeys its inputs.
    bool local = true;          ///< It is not another player's.
    bool online = false;
    BikeWheels bikeWheels;
    BikeLights bikeLights;
    BikeSounds bikeSounds;
    BikeParticles bikeParticles;
    BikeSetting bikeSetting;
    /// Gives a new wheel the script that leaves its marks.
    std::function<Script&(Wheel& wheel, bool back)> addSkidmarks;

    // Written by the on-screen buttons.
    float accelFwd = 0;    ///< 0..1
    float accelBack = 0;   ///< -1..0
    float steerAmount = 0; ///< -1..1
    bool brake = false;    ///< The hand brake is held.
    bool shift = false;    ///< The nitro button is held.
    bool crash = false;    ///< The rider is off; his script says so.

    float speed = 0;
    float steer = 0;                 ///< -1..1
    float accel = 0;                 ///< -1..1; below zero it brakes
    int currentGear = 0;             ///< 0 is reverse, or neutral.
    bool NeutralGear = true;         ///< Only a manual gearbox has one.
    bool Backward = false;           ///< It has stood since it was last in a forward gear.
    bool grounded = true;            ///< The back wheel is on the ground.
    bool shifting = false;           ///< The nitro burns.
    float motorRPM = 0;              ///< Engine speed
    float powerShift = kFullReserve; ///< The nitro that is left.
    float Wheelie = 0;               ///< Degrees that the front is lifted.
    float MotorRotation = 0;         ///< Degrees of lean, positive to the left.

    void ShiftUp();
    void ShiftDown();
    Body& body() const { return *myRigidbody; }
    bool reversing() const { return currentGear == 0 && Backward; }
    /// Stands it upright, facing that way, with an upward push in N.
    void setUpright(float yaw, float push);

    void onCreate() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onCollisionEnter(const Collision&) override { bikeSounds.lowCrash->play(); }

private:
    struct WheelComponent {
        Ref<Object> wheel, axle;
        Ref<Wheel> collider;
        Ref<Collider> solid; ///< Stands in for `collider` after a fall.
        Ref<Script> skidmarks;
        Ref<ParticleSystem> effect;   ///< Made on first need,
        Ref<AudioSource> effectSound; ///< with its sound.
        Vec3 startPos;                ///< The axle's, local.
        float rotation = 0;           ///< Degrees of spin
        float maxSteer = 0;           ///< Degrees
        bool drive = false;           ///< It is the back wheel.
    };

    // bike_control.cpp: inputs, engine and gearbox
    float rollToCancel() const;
    void holdUpright();
    void readInputs();
    void shiftAutomatically();
    bool mayShift() const;
    void noteShift(float pause, float silence);
    void burnNitro();
    void turnEngine();

    // bike_wheels.cpp
    WheelComponent SetWheelComponent(Object& wheel, Object& axle, bool drive, float maxSteer);
    WheelSettings wheelSettings() const;
    void applyBrakes(WheelComponent& wheel);
    void followGround(WheelComponent& wheel);
    void driveAndSteer(WheelComponent& wheel, float torque);

    // bike_effects.cpp: what is only seen and heard
    void showBrakeLights();
    void showNitro();
    void showSurface(WheelComponent& wheel, const WheelContact& contact);
    void soundEngine();

    Ref<Body> myRigidbody;
    std::array<WheelComponent, 2> wheels; ///< Front, back.
    Quat SteerRotation;                   ///< The handlebar's, at rest.
    float steer2 = 0;                     ///< Degrees; the eased steering that the lean follows
    float slip = 1;                       ///< Divides the back tyre's grip.
    bool shifmotor = false;               ///< The nitro may be used.
    float curTorque = 100;                ///< N·m
    float wantedRPM = 0;                  ///< Of the back wheel.
    double shiftDelay = 0;                ///< s; no shift before the clock reads this
    float shiftTime = 0;                  ///< Above zero the engine sounds off the throttle.
    float PitchDelay = 0;                 ///< The engine's pitch in the last step.
};

} // namespace rw::Zorvik2
