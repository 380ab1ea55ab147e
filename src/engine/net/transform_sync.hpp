#pragma once

#include <deque>

#include "engine/net/network_view.hpp"

namespace rw::net {

/// A pose from another game, made safe to use; empty if it lies far outside any map or is no rotation.
std::optional<Pose> plausiblePose(Vec3 position, Quat rotation);

/// Carries its object's pose from the owner's game to the others. There the object follows a little in the past, far
/// enough to have two reports to blend between. It moves in physics steps, so a kinematic Body on it is solid.
class TransformSync final : public Component {
public:
    explicit TransformSync(NetworkView& view);

    /// m/s, in the other games.
    Vec3 velocity() const { return velocity_; }

    void onPhysicsStep() override;

private:
    struct Report {
        double time = 0; ///< s on the shared clock
        Pose pose;
    };

    void receive(ValueReader& values, double sentAt);

    std::deque<Report> reports_;
    double transit_ = 0;   ///< s that the slower reports take to arrive
    double shownTime_ = 0; ///< s on the shared clock
    Vec3 velocity_;
};

} // namespace rw::net
