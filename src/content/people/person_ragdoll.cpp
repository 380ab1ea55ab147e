#include "content/people/person_ragdoll.hpp"

#include "common/layers.hpp"

namespace rw::content {
namespace {

struct SegmentShape {
    Bone bone;
    float mass;           ///< kg; closer to each other than in life, which keeps the joints tight
    float radius, length; ///< m, of its capsule
    float middle;         ///< m above the joint
    Vec3 axis;            ///< For a limb, the left one's.
    HingeSettings::Limits range;
};

// Each joint has one axis. They are slanted against each other, so that the figure sprawls rather than folds flat.
constexpr SegmentShape kTrunk[] = {
    {Bone::Hips, 14, 0.13f, 0.3f, 0, kRight, {}},
    {Bone::Spine, 18, 0.14f, 0.44f, 0.2f, {1, 0.3f, 0}, {-15, 40}},
    {Bone::Head, 6, 0.13f, 0.28f, 0.09f, {1, 0, 0.6f}, {-25, 35}},
};
constexpr SegmentShape kLimbs[] = {
    {Bone::UpperArmL, 4, 0.055f, 0.3f, -0.15f, {1, 0, 0.8f}, {-150, 20}},
    {Bone::ForearmL, 3, 0.05f, 0.42f, -0.2f, kRight, {-120, 0}},
    {Bone::ThighL, 9, 0.085f, 0.44f, -0.21f, {1, 0, 0.3f}, {-90, 15}},
    {Bone::ShinL, 6, 0.07f, 0.5f, -0.24f, kRight, {0, 120}},
};

void addSegment(Ragdoll& ragdoll, Object& bone, const SegmentShape& shape, float mirror = 1) {
    const Ref<Body> above = shape.bone == Bone::Hips ? Ref<Body>() : bone.getInParents<Body>();
    bone.setLayer(layer::Debris);
    auto& body = bone.add<Body>(
        BodySettings{.mass = shape.mass, .linearDrag = 0.3f, .angularDrag = 2, .maxAngularVelocity = 14});
    auto& capsule = bone.add<CapsuleCollider>(shape.radius, shape.length, kUp * shape.middle);
    capsule.setMaterial({.staticFriction = 1, .dynamicFriction = 1});
    Ref<Hinge> hinge;
    if (above)
        hinge = bone.add<Hinge>(
            HingeSettings{.connectedBody = above, .axis = normalized(shape.axis * Vec3(1, mirror, mirror))});
    ragdoll.addSegment(body, capsule, hinge, shape.range);
}

} // namespace

Ragdoll& addRagdoll(const Person& person) {
    auto& ragdoll = person.root->add<Ragdoll>();
    for (const SegmentShape& shape : kTrunk)
        addSegment(ragdoll, person.bone(shape.bone), shape);
    for (const Side side : kSides)
        for (const SegmentShape& shape : kLimbs)
            addSegment(ragdoll, person.bone(onSide(shape.bone, side)), shape, -outward(side));
    return ragdoll;
}

} // namespace rw::content
