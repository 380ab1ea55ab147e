#pragma once

#include "multiplayer/track/car_controller.hpp"

namespace rw::Fenwild::Vehicles::Car {

/// An opponent's driver. It chases a target: for "AICar<n>", the object "TrackerAICar<n>".
class CarAIControl final : public Script {
public:
    /// What makes it slow down, besides its own spin.
    enum class BrakeCondition { NeverBrake, TargetDirectionDifference, TargetDistance };

    float m_CautiousSpeedFactor = 0.05f;        ///< Share of the top speed at full caution.
    float m_CautiousMaxAngle = 50;              ///< Degrees at which caution is full
    float m_CautiousMaxDistance = 100;          ///< m from the target at which caution begins
    float m_CautiousAngularVelocityFactor = 30; ///< Degrees of caution for each rad/s of spin
    float m_SteerSensitivity = 0.05f;           ///< Input for each degree to the target
    float m_AccelSensitivity = 0.04f;           ///< Input for each mph too slow
    float m_BrakeSensitivity = 1;               ///< Input for each mph too fast
    float m_LateralWanderDistance = 3;          ///< m; also how far it swerves
    float m_LateralWanderSpeed = 0.1f;          ///< 1/s
    float m_AccelWanderAmount = 0.1f;           ///< Share of the pedals that wanders.
    float m_AccelWanderSpeed = 0.1f;            ///< 1/s
    BrakeCondition m_BrakeCondition = BrakeCondition::TargetDistance;
    bool m_Driving = false; ///< Otherwise it stands on both brakes.
    Ref<Object> m_Target;
    bool m_StopWhenTargetReached = false;
    float m_ReachTargetThreshold = 2; ///< m

    void SetTarget(Object& target);

    void onCreate() override;
    void onPhysicsStep() override;
    void onCollisionStay(const Collision& collision) override;

private:
    /// For a second, aims to the side away from that car, at this share of its speed.
    void avoid(const Object& other, float slowdown);
    /// mph
    float desiredSpeed() const;
    /// 0..1, its own for each car.
    float noise(float rate) const;
    /// Degrees to the right of straight ahead.
    float bearingOf(Vec3 point) const;

    Ref<CarController> m_CarController;
    Ref<Body> m_Rigidbody;
    float m_RandomPerlin = 0;
    double m_AvoidOtherCarTime = 0; ///< s; the game's time until which it swerves
    float m_AvoidOtherCarSlowdown = 1;
    float m_AvoidPathOffset = 0; ///< m
};

} // namespace rw::Fenwild::Vehicles::Car
