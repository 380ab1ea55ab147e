#pragma once

#include <memory>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace rw {

namespace physics {
struct BodyState;
}

enum class ForceMode {
    Force,          ///< N, through the next step
    Acceleration,   ///< m/s², through the next step
    Impulse,        ///< N·s, at once
    VelocityChange, ///< m/s, at once
};

/// World axes along or about which a body may not move.
struct AxisLocks {
    bool x = false, y = false, z = false;
};

struct BodySettings {
    float mass = 1;            ///< kg
    float linearDrag = 0;      ///< 1/s
    float angularDrag = 0.05f; ///< 1/s
    bool useGravity = true;
    bool kinematic = false; ///< Moved only by its transform; it pushes others and sets off triggers.
    AxisLocks lockPosition;
    AxisLocks lockRotation;
    float maxAngularVelocity = 7;        ///< rad/s
    float maxDepenetrationVelocity = 10; ///< m/s
    /// Where it first stands on something, still, it sleeps from its first step until something wakes it: for what is
    /// set down at rest, which would otherwise rock on its foot for a second or two, tested against the ground.
    bool startsAsleep = false;
};

/// A rigid body. The colliders on its object and below, down to the next body, form its shape. Setting its object's
/// transform moves it, and under a moving parent it is carried. However fast, it passes through no ground or wall.
class Body final : public Component {
public:
    explicit Body(const BodySettings& settings = {});
    ~Body() override;

    const BodySettings& settings() const;
    void configure(const BodySettings& settings);
    float mass() const { return settings().mass; }
    void setMass(float mass);
    void setKinematic(bool kinematic);
    /// In metres along its own axes. It follows the colliders until it is set.
    Vec3 centreOfMass() const;
    void setCentreOfMass(Vec3 local);

    Vec3 velocity() const; ///< m/s
    void setVelocity(Vec3 velocity);
    float speed() const { return length(velocity()); }
    Vec3 angularVelocity() const; ///< rad/s, about world axes
    void setAngularVelocity(Vec3 velocity);
    Vec3 velocityAt(Vec3 worldPoint) const;

    // Forces added during frames act in the next step.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addLocalForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void addLocalTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// Puts it somewhere else, at rest, with its wheels still.
    void placeAtRest(const Pose& pose);

    void onEnable() override;
    void onDisable() override;
    void onMoved(Object& source) override;

private:
    friend struct physics::BodyState;

    Vec3 worldCentreOfMass() const;

    std::unique_ptr<physics::BodyState> state_;
};

} // namespace rw
