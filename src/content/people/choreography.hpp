// Clips written as a dancer's notes: where the hips go, how the trunk bends, where each foot steps and what each hand
// does. The limbs follow by inverse kinematics, so a foot that is not stepping stays exactly where it is.
#pragma once

#include <vector>

#include "content/people/person_clips.hpp"

namespace rw::content {

/// Times are seconds, and places are in the figure's space. Pairs are left, right.
struct Choreography {
    struct Step {
        float from, to;
        Vec3 ankle;
        float yaw = 0;
        float lift = 0.07f; ///< m at the top of its arc
    };
    struct Hand {
        std::vector<Keyframe<Vec3>> fromShoulder; ///< Turned with the body. Without keys it hangs.
        Vec3 hold;                                ///< A place of its own for the wrist,
        std::vector<Keyframe<float>> holding;     ///< and how far, 0..1, it has gone there.
    };

    static constexpr Vec3 kStanding{0, 0.952f, 0};
    static constexpr float kAnkle = joint(Bone::FootL).position.y;
    static constexpr Vec3 hanging(Side side) { return {outward(side) * 0.045f, -0.54f, 0.04f}; }

    std::vector<Keyframe<Vec3>> hips{{0, kStanding}};
    std::vector<Keyframe<Vec3>> trunk;         ///< Degrees: forward lean, yaw, and lean to the left.
    std::vector<Keyframe<float>> nod;          ///< Degrees that the head looks down.
    std::vector<Keyframe<float>> size{{0, 1}}; ///< Of the whole body, about the hips.
    std::array<std::vector<Step>, 2> steps;
    std::array<Hand, 2> hands;

    BodyPose poseAt(float time) const;
    /// What happens between two times; backwards if the second is the earlier.
    AnimationClip bake(float from, float to) const;
};

} // namespace rw::content
