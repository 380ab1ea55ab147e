#pragma once

#include <vector>

#include "engine/physics/hinge.hpp"
#include "engine/scene/script.hpp"

namespace rw {

/// A place at which a loose part may go on hanging.
struct PartJoint {
    Vec3 hingeAnchor;        ///< In the part's own space.
    Vec3 hingeAxis = kRight; ///< Likewise.
    std::optional<HingeSettings::Limits> limits{};
    std::optional<HingeSettings::Spring> spring{};
};

/// A door or bumper that can come loose as a body of its own, and be put back.
class DetachablePart final : public Script {
public:
    Ref<Body> parentBody; ///< The car; optional.
    std::vector<PartJoint> joints;
    float mass = 0.1f;         ///< kg, which the car loses with it
    float drag = 0;            ///< 1/s
    float angularDrag = 0.05f; ///< 1/s
    float breakForce = 25;     ///< N at which the hinge gives way

    /// With `makeJoint` it hangs from one of its joints, picked at random.
    void Detach(bool makeJoint);
    void Reattach();
    bool isDetached() const { return detached; }

    void onStart() override;

private:
    Ref<Object> initialParent;
    Pose initialLocalPose;
    Ref<Body> rb;
    Ref<Hinge> hinge;
    bool detached = false;
};

/// Takes loose parts, which belong to no object any more, along when the car on its object is destroyed.
class DetachedPartsKeeper final : public Script {
public:
    std::vector<Ref<DetachablePart>> parts;

    void onDestroy() override;
};

} // namespace rw
