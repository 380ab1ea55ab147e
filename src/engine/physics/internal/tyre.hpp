#pragma once

#include "engine/physics/internal/collider_tree.hpp"

namespace rw::physics {

/// A vehicle's body while its wheels are solved.
struct Chassis {
    explicit Chassis(const BodyState& body);

    Vec3 centre;
    Vec3 velocity, angularVelocity;
    Vec3 inverseMass; ///< For each axis; 0 where it is locked.
    Mat3 inverseInertia;
};

/// One wheel for the length of one step.
///
/// Spring and tyre are solved as impulses on the velocity that the step will end with, which is stable at any
/// stiffness. The rising part of a friction curve is a compliance in proportion to the road speed: a fast tyre needs a
/// slip angle to corner, and a standing one does not give at all. The rest of the curve caps the impulse.
class Tyre {
public:
    explicit Tyre(WheelState& wheel);

    Vec3 mount() const { return mount_.position; }
    /// The ray that looks for the ground.
    Ray probe(const Chassis& chassis) const;
    /// `sprungMass` is this wheel's share of the body, in kg.
    void begin(Chassis& chassis, const std::optional<ColliderHit>& ground, float sprungMass);
    void solveSuspension(Chassis& chassis);
    void solveGrip(Chassis& chassis);
    void finish(const Chassis& chassis);

private:
    /// A direction in which the wheel pushes the body at one point.
    struct Row {
        Row() = default;
        Row(const Chassis& chassis, Vec3 point, Vec3 direction, Vec3 groundVelocity);
        float speed(const Chassis& chassis) const;
        /// Changes the impulse given so far.
        void set(Chassis& chassis, float total);

        Vec3 direction, arm;
        Vec3 linearResponse, angularResponse;
        float response = 0; ///< m/s per N·s
        float groundSpeed = 0;
        float impulse = 0;
    };
    struct Grip : Row {
        float friction = 0;   ///< The most impulse for each unit of the suspension's.
        float compliance = 0; ///< m/s of slip per N·s
    };

    Vec3 steadyNormal(Vec3 faceNormal, float speed);
    void beginSpin();
    void beginSuspension(float sprungMass);
    void beginGrip(const Chassis& chassis, float sprungMass);
    float spinAfter(float tyreImpulse) const;
    void finishSpin(float roadSpeed);
    void pushGround() const;

    WheelState& wheel_;
    const WheelSettings& settings_;
    Pose mount_;
    Vec3 up_;
    ColliderState* ground_ = nullptr; ///< Null in the air.
    Vec3 point_;
    float drop_ = 0;  ///< m; where the hub would be on the ground, even beyond its travel
    float slant_ = 1; ///< The cosine between the suspension and the ground's normal.

    Row support_;
    float springImpulse_ = 0; ///< The support less the bump stop.
    float springPush_ = 0;    ///< N·s if the hub stood still
    float springDamping_ = 0; ///< N·s per m/s
    float leastRise_ = 0;     ///< m/s that the bump stop demands
    Grip forward_, sideways_;

    float inverseInertia_ = 0;
    float freeSpin_ = 0;  ///< rad/s with the motor alone
    float brakeSpin_ = 0; ///< rad/s that the brake can take away
};

} // namespace rw::physics
