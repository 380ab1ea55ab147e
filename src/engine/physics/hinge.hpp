#pragma once

#include <optional>

#include "engine/physics/body.hpp"
#include "engine/scene/event.hpp"

namespace rw {

namespace physics {
struct HingeState;
}

struct HingeSettings {
    struct Limits {
        float min = 0, max = 0; ///< Degrees from the pose in which the hinge was made.
        float bounciness = 0;
    };
    struct Spring {
        float stiffness = 0;   ///< N·m/rad
        float damper = 0;      ///< N·m·s/rad
        float targetAngle = 0; ///< Degrees
    };

    Ref<Body> connectedBody; ///< Empty: the world.
    Vec3 anchor;             ///< Local
    Vec3 axis = kRight;      ///< Local
    std::optional<Limits> limits;
    std::optional<Spring> spring;
    float breakForce = kInfinity; ///< N
};

/// Joins the body on its object to another, which it then does not collide with.
class Hinge final : public Component {
public:
    explicit Hinge(const HingeSettings& settings = {});
    ~Hinge() override;

    const HingeSettings& settings() const;
    void configure(const HingeSettings& settings);
    float angle() const; ///< Degrees

    /// Raised just before a broken hinge destroys itself.
    Event<> onBreak;

    void onEnable() override;
    void onDisable() override;

private:
    std::unique_ptr<physics::HingeState> state_;
};

} // namespace rw
