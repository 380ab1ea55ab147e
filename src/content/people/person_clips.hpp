// Clips for the shared skeleton, baked from functions that give the whole pose at any moment.
#pragma once

#include <functional>

#include "content/people/skeleton.hpp"
#include "engine/animation/animation_clip.hpp"

namespace rw::content {

/// A whole body at one moment. The default stands at rest.
struct BodyPose {
    Vec3 hips = joint(Bone::Hips).position;
    std::array<Vec3, kSkeleton.size()> angles; ///< Each bone's local Euler angles.

    Vec3& operator[](Bone bone) { return angles[std::size_t(bone)]; }
    /// Bends a leg in the plane of travel, once the hips are placed, so that its ankle is at (z, y) of the figure's
    /// space and its foot points `pitch` degrees down.
    void plant(Side side, Vec2 ankle, float pitch = 0);
};

/// Samples `poseAt`, which takes 0..1, into a clip with a track for every bone.
AnimationClip bakeClip(float length, int samples, const std::function<BodyPose(float)>& poseAt);

/// The ground speeds, for a figure of the skeleton's own height, at which the feet do not slide. The clips carry them
/// as root motion, and a "FootstepCurve" that changes sign at each step.
inline constexpr float kWalkSpeed = 1.4f; ///< m/s
inline constexpr float kRunSpeed = 3.4f;  ///< m/s

AnimationClipPtr idleClip();
AnimationClipPtr cheerClip();
AnimationClipPtr walkClip();
AnimationClipPtr runClip();

} // namespace rw::content
