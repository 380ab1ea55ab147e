/*
 * Bends a two-bone limb towards a target and turns single bones to face a point, starting from the
 * pose the objects already hold. The limb solver finds where the joint must go, swings the upper
 * bone there, then the lower bone onto the target. Both functions blend from the old rotation to
 * the solved one by a weight.
 */
#include "engine/animation/inverse_kinematics.hpp"

namespace rw {
namespace {

/// Turns a bone so that its descendant comes to lie in the direction of a point.
void swingTowards(Object& bone, const Object& descendant, Vec3 point) {
    const Vec3 pivot = bone.position();
    bone.setRotation(fromToRotation(descendant.position() - pivot, point - pivot) * bone.rotation());
}

} // namespace

void solveTwoBone(const Limb& limb, Vec3 target, Vec3 hint, float weight) {
    const Vec3 root = limb.upper->position();
    const Vec3 joint = limb.lower->position();
    const float upperLength = distance(root, joint);
    const float lowerLength = distance(joint, limb.end->position());
    const Vec3 along = normalized(target - root);
    if (weight <= 0 || along == Vec3() || upperLength == 0 || lowerLength == 0)
        return;

    // The joint lies on a circle about the line to the target, which the law of cosines places.
    const float reach =
        std::clamp(distance(root, target), std::abs(upperLength - lowerLength), upperLength + lowerLength);
    // With bones of 3 and 4 and a target 5 away, centre is (25 + 9 - 16) / 10 = 1.8 and radius
    // 2.4. A target 9 away clamps reach to 7, which gives 3 and 0: a straight limb.
    const float centre = (reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach);
    const float radius = std::sqrt(std::max(upperLength * upperLength - centre * centre, 0.0f));
    // A hint in line with the limb gives no side to bend to, so the present bend is kept.
    Vec3 bend = normalized(projectOnPlane(hint - root, along));
    if (bend == Vec3())
        bend = normalized(projectOnPlane(joint - root, along));

    const Quat upperBefore = limb.upper->localRotation();
    const Quat lowerBefore = limb.lower->localRotation();
    // The upper bone goes first, because its turn moves the pivot from which the second call
    // starts.
    swingTowards(*limb.upper, *limb.lower, root + along * centre + bend * radius);
    swingTowards(*limb.lower, *limb.end, root + along * reach);
    limb.upper->setLocalRotation(slerp(upperBefore, limb.upper->localRotation(), weight));
    limb.lower->setLocalRotation(slerp(lowerBefore, limb.lower->localRotation(), weight));
}

void aimBone(Object& bone, Vec3 target, float weight, float maxAngle) {
    const Quat before = bone.rotation();
    // The limit comes before the weight: a target 90 degrees off, with a limit of 70 and a weight
    // of 0.5, turns the bone by 35.
    const Quat aimed = fromToRotation(bone.forward(), target - bone.position()) * before;
    bone.setRotation(slerp(before, rotateTowards(before, aimed, maxAngle), weight));
}

} // namespace rw
