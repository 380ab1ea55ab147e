#pragma once

#include <optional>

#include "engine/physics/collider.hpp"

namespace rw {

namespace physics {
struct WheelState;
}

/// Grip against slip: it rises from zero to the extremum, falls to the asymptote and stays there. Values are friction
/// coefficients (force over load), all multiplied by the stiffness.
struct FrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;
};

struct WheelSettings {
    float radius = 0.33f; ///< m
    float mass = 20;      ///< kg; gives the spin its inertia
    /// The hub hangs between the object's origin and this far below it.
    float suspensionDistance = 0.2f; ///< m
    /// Where the hub rests under the body's own weight, whatever the mass: 0 at the top of its travel, 1 at the bottom.
    float restPosition = 0.5f;
    /// A short travel raises it, so that the spring is just slack when the wheel hangs.
    float springFrequency = 1.6f; ///< Hz
    float dampingRatio = 0.5f;
    /// Tyre forces act this far above the contact point; higher means less body roll.
    float forceHeight = 0.1f;         ///< m
    float rollingResistance = 0.015f; ///< Force over load.
    float spinDamping = 0.25f;        ///< N·m·s/rad
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f, 1};
};

struct WheelContact {
    Vec3 point;
    Vec3 normal;
    Vec3 forwardDirection;
    Vec3 sidewaysDirection;
    float force = 0;        ///< N of load
    float forwardSlip = 0;  ///< Positive when the wheel spins faster than it rolls.
    float sidewaysSlip = 0; ///< About the tangent of the slip angle.
    Ref<Collider> collider;
};

/// A sprung, spinning wheel of the nearest body above it. It has no shape: a ray finds the ground. It does not scale.
class Wheel final : public Component {
public:
    explicit Wheel(const WheelSettings& settings = {});
    ~Wheel() override;

    // All of these may change at any time.
    WheelSettings settings;
    float motorTorque = 0; ///< N·m
    float brakeTorque = 0; ///< N·m; any size is safe, and enough of it holds the spin at exactly zero
    float steerAngle = 0;  ///< Degrees, positive to the right.

    float rpm() const;
    bool grounded() const { return contact().has_value(); }
    /// As of the last step.
    const std::optional<WheelContact>& contact() const;
    /// Where the visible wheel belongs: sprung, steered and spun, and smooth between steps.
    Pose worldPose() const;
    /// How many extra passes the solver spends on this wheel's vehicle below and above a speed in m/s.
    void configureSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);

    void onEnable() override;
    void onDisable() override;
    void onRegrouped() override;

private:
    std::unique_ptr<physics::WheelState> state_;
};

} // namespace rw
