/*
 * Builds a skinned figure from a named look and can fold it into a seat. The look yields a mesh,
 * shared through the cache, and a tree of bone objects from kSkeleton that the mesh is bound to.
 * The limb accessors pick three bones from that tree, and seating hands them to the inverse
 * kinematics once the trunk is posed.
 */
#include "content/people/person.hpp"

#include "content/people/look.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"

namespace rw::content {
namespace {

constexpr float kCoarseFrom = 22;    // m
constexpr float kDrawDistance = 140; // m

} // namespace

Limb Person::arm(Side side) const {
    return {bone(onSide(Bone::UpperArmL, side)), bone(onSide(Bone::ForearmL, side)), bone(onSide(Bone::HandL, side))};
}

Limb Person::leg(Side side) const {
    return {bone(onSide(Bone::ThighL, side)), bone(onSide(Bone::ShinL, side)), bone(onSide(Bone::FootL, side))};
}

Person buildPerson(Object& parent, std::string_view lookName) {
    const Look look = loadLook(lookName);
    // Keyed by look name, so figures with the same look share both meshes, and the lambda runs
    // only when the cache needs a value.
    const MeshPtr mesh = cached<Mesh>(format("people/{}", lookName), [&] { return buildFigureMesh(look); });
    const MeshPtr coarse = cached<Mesh>(format("people/{}/coarse", lookName), [&] { return simplified(*mesh, 0.3f); });

    Person person{.root = parent.addChild("Figure")};
    // A bone's parent must come earlier in kSkeleton, as its object is used here. Rest positions
    // are in figure space, so subtracting the parent's gives the local offset.
    for (std::size_t i = 0; i < kSkeleton.size(); ++i) {
        const auto& [name, above, position] = kSkeleton[i];
        person.bones[i] = Bone(i) == Bone::Hips
                              ? person.root->addChild(std::string(name), position)
                              : person.bone(above).addChild(std::string(name), position - joint(above).position);
    }

    person.skin = person.root->add<SkinnedMeshRenderer>(mesh, makeMaterial({.name = "Figure", .smoothness = 0.12f}));
    // The mesh's weights name bones by their number in Bone, so this list has to keep that order.
    person.skin->bind({person.bones.begin(), person.bones.end()});
    person.skin->detailLevels = {{kCoarseFrom, coarse}};
    person.skin->drawDistance = kDrawDistance;
    person.shadow = person.root->addChild("Shadow").add<ContactShadow>();
    person.shadow->size = {0.7f, 0.7f};
    person.shadow->strength = 0.4f;
    person.root->setLocalScale(Vec3(look.height / kSkeletonHeight));
    return person;
}

void seat(const Person& person, const SeatedPose& pose) {
    const Object& space = *person.root->parent();
    person.shadow->setEnabled(false);
    // Puts the hips joint, at its scaled height, exactly on pose.hips; this holds for a root that
    // is not rotated.
    person.root->setLocalPosition(pose.hips - joint(Bone::Hips).position * person.root->localScale());

    // The back curls a little against the lean, and the neck takes the rest.
    person.bone(Bone::Hips).setLocalEulerAngles({-pose.recline - 10, 0, 0});
    person.bone(Bone::Spine).setLocalEulerAngles({8, 0, 0});
    person.bone(Bone::Chest).setLocalEulerAngles({6, 0, 0});
    // The five angles add up to zero, which keeps the head level. With a recline of 15: -25 + 8 +
    // 6 + 5.5 + 5.5 = 0.
    for (const Bone bone : {Bone::Neck, Bone::Head})
        person.bone(bone).setLocalEulerAngles({(pose.recline - 4) / 2, 0, 0});

    // Limbs come after the trunk, since turning it later would carry the wrists off their targets.
    for (const Side side : kSides) {
        const Vec3 wrist = pose.wrists[std::size_t(side)], ankle = pose.ankles[std::size_t(side)];
        const Vec3 knee = (pose.hips + ankle) / 2.0f + Vec3(outward(side) * 0.15f, 0.6f, 0.6f);
        const Vec3 elbow = (pose.hips + wrist) / 2.0f + Vec3(outward(side) * 0.5f, -0.5f, -0.2f);
        // Bent forwards first, so that the solver's short swings leave no twist in the limbs.
        person.leg(side).upper->setLocalEulerAngles({-80, 0, 0});
        person.arm(side).upper->setLocalEulerAngles({-30, 0, 0});
        solveTwoBone(person.leg(side), space.toWorldPoint(ankle), space.toWorldPoint(knee));
        solveTwoBone(person.arm(side), space.toWorldPoint(wrist), space.toWorldPoint(elbow));
    }
}

} // namespace rw::content
