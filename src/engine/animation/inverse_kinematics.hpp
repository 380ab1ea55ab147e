#pragma once

#include "engine/scene/object.hpp"

namespace rw {

/// An arm or a leg.
struct Limb {
    Ref<Object> upper, lower, end;
};

/// Turns the two bones so that the end reaches `target`, or points at it if it is too far, with the joint bent
/// towards `hint`. A weight of 0 leaves the pose alone.
void solveTwoBone(const Limb& limb, Vec3 target, Vec3 hint, float weight = 1);

/// Turns a bone's z axis towards a point, by at most `maxAngle` degrees.
void aimBone(Object& bone, Vec3 target, float weight, float maxAngle = 70);

} // namespace rw
