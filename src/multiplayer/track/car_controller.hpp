#pragma once

#include <array>
#include <span>

#include "engine/physics/wheel.hpp"
#include "engine/scene/script.hpp"

namespace rw::Fenwild::Vehicles::Car {

inline constexpr float kMphPerMps = 2.23693629f;

/// An opponent's drivetrain: it turns a driver's inputs into torques on four wheels.
class CarController final : public Script {
public:
    enum class DriveType { FrontWheelDrive, RearWheelDrive, FourWheelDrive };
    enum class SpeedType { MPH, KPH };
    static constexpr int NoOfGears = 5;

    DriveType m_CarDriveType = DriveType::FourWheelDrive;
    std::array<Ref<Wheel>, 4> m_WheelColliders; ///< The steered pair first.
    std::array<Ref<Object>, 4> m_WheelMeshes;
    Vec3 m_CentreOfMassOffset;              ///< m
    float m_MaximumSteerAngle = 25;         ///< Degrees
    float m_SteerHelper = 0;                ///< Share of a change of yaw by which the velocity turns too.
    float m_TractionControl = 1;            ///< Tens of N·m by which each driven wheel trims the torque in a step.
    float m_FullTorqueOverAllWheels = 2000; ///< N·m; below zero the throttle drives backwards
    float m_ReverseTorque = 150;            ///< N·m on each wheel, from the foot brake at a standstill
    float m_Downforce = 100;                ///< N for each m/s
    SpeedType m_SpeedType = SpeedType::MPH;
    float m_Topspeed = 200; ///< In that unit.
    /// m/s² at which a car above its top speed is brought down to it. A sudden cap is a wall to whoever follows.
    float capDeceleration = kInfinity;
    float m_RevRangeBoundary = 1;
    float m_SlipLimit = 0.3f;   ///< The forward slip at which torque is cut.
    float m_BrakeTorque = 1200; ///< N·m on each wheel

    /// Once in each physics step. Steering is -1..1; the foot brake works from 0 to -1, the others from 0 to 1.
    void Move(float steering, float accel, float footbrake, float handbrake);

    /// Miles an hour, whatever the unit of the top speed.
    float CurrentSpeed() const { return m_Rigidbody->speed() * kMphPerMps; }
    float MaxSpeed() const { return m_Topspeed; }
    float CurrentSteerAngle() const { return m_WheelColliders[0]->steerAngle; }
    float AccelInput() const { return accelInput_; }
    float BrakeInput() const { return brakeInput_; }
    float Revs() const { return revs_; } ///< 0..1

    void onStart() override;

private:
    std::span<const Ref<Wheel>> drivenWheels() const;
    void helpSteering();
    void driveAndBrake(float handbrake);
    void capSpeed();
    void runGearbox();
    void controlTraction();

    Ref<Body> m_Rigidbody;
    float m_CurrentTorque = 0; ///< N·m that traction control allows
    float m_OldRotation = 0;   ///< Degrees of yaw at the last steering help
    int m_GearNum = 0;
    float m_GearFactor = 0; ///< How far through its gear the car is, smoothed.
    float accelInput_ = 0, brakeInput_ = 0, revs_ = 0;
};

} // namespace rw::Fenwild::Vehicles::Car
