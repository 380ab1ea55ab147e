// The one skeleton that all people share, so that every clip fits every figure.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace rw::content {

/// Each right bone follows its left twin.
enum class Bone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    UpperArmL,
    UpperArmR,
    ForearmL,
    ForearmR,
    HandL,
    HandR,
    ThighL,
    ThighR,
    ShinL,
    ShinR,
    FootL,
    FootR,
};

enum class Side { Left, Right };
inline constexpr std::array kSides{Side::Left, Side::Right};

constexpr Bone onSide(Bone left, Side side) {
    return Bone(int(left) + int(side));
}
/// Which way that side lies along x.
constexpr float outward(Side side) {
    return side == Side::Left ? -1 : 1;
}

/// At rest a figure stands on its origin with its arms hanging, facing +z, and no bone is turned.
struct Joint {
    std::string_view name;
    Bone parent;   ///< The hips are their own.
    Vec3 position; ///< m, in the figure's space
};

inline constexpr float kSkeletonHeight = 1.78f; ///< m
inline constexpr std::array<Joint, 17> kSkeleton{{
    {"Hips", Bone::Hips, {0, 0.96f, 0}},
    {"Spine", Bone::Hips, {0, 1.08f, 0}},
    {"Chest", Bone::Spine, {0, 1.26f, 0}},
    {"Neck", Bone::Chest, {0, 1.49f, -0.01f}},
    {"Head", Bone::Neck, {0, 1.58f, 0}},
    {"UpperArmL", Bone::Chest, {-0.2f, 1.42f, -0.01f}},
    {"UpperArmR", Bone::Chest, {0.2f, 1.42f, -0.01f}},
    {"ForearmL", Bone::UpperArmL, {-0.235f, 1.13f, -0.01f}},
    {"ForearmR", Bone::UpperArmR, {0.235f, 1.13f, -0.01f}},
    {"HandL", Bone::ForearmL, {-0.25f, 0.87f, -0.01f}},
    {"HandR", Bone::ForearmR, {0.25f, 0.87f, -0.01f}},
    {"ThighL", Bone::Hips, {-0.09f, 0.92f, 0}},
    {"ThighR", Bone::Hips, {0.09f, 0.92f, 0}},
    {"ShinL", Bone::ThighL, {-0.09f, 0.49f, 0}},
    {"ShinR", Bone::ThighR, {0.09f, 0.49f, 0}},
    {"FootL", Bone::ShinL, {-0.09f, 0.08f, 0}},
    {"FootR", Bone::ShinR, {0.09f, 0.08f, 0}},
}};

/// Where the sole's ends touch the ground, ahead of the ankle.
inline constexpr float kHeel = -0.06f, kToe = 0.16f; // m

constexpr const Joint& joint(Bone bone) {
    return kSkeleton[std::size_t(bone)];
}

/// The bone's child path below a figure, for the tracks of a clip.
inline std::string bonePath(Bone bone) {
    const std::string name(joint(bone).name);
    return bone == Bone::Hips ? name : bonePath(joint(bone).parent) + '/' + name;
}

} // namespace rw::content
