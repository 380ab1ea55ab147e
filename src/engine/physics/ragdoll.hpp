#pragma once

#include <vector>

#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/hinge.hpp"

namespace rw {

/// Hands a skeleton over to the physics, and takes it back. While it is not limp its bodies, colliders and hinges are
/// off, and cost nothing. Whatever animates the bones must be disabled while it is.
class Ragdoll final : public Component {
public:
    struct Segment {
        Ref<Body> body;
        Ref<Collider> collider;
        Ref<Hinge> hinge;            ///< Empty for the first, from which the others hang.
        HingeSettings::Limits range; ///< Degrees from the unturned bone.
        Vec3 restPosition;           ///< Local
    };

    /// Takes a bone's parts, and switches them off.
    void addSegment(Body& body, Collider& collider, Ref<Hinge> hinge = {}, HingeSettings::Limits range = {});

    bool limp() const { return limp_; }
    /// Lets it fall from its present pose, at a speed in m/s.
    void goLimp(Vec3 velocity = {});
    /// Stops it, and puts the joints back together.
    void recover();
    /// The first segment's object: where the figure lies, since its root stays behind.
    Object& centre() const { return segments_.front().body->object(); }

private:
    std::vector<Segment> segments_;
    bool limp_ = false;
};

} // namespace rw
