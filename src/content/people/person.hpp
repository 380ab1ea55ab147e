#pragma once

#include <array>

#include "content/people/skeleton.hpp"
#include "engine/animation/inverse_kinematics.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace rw::content {

/// A skinned figure. An Animator on `root` can play the clips of person_clips.hpp.
struct Person {
    Ref<Object> root; ///< Between the feet, facing +z, scaled to the look's height.
    std::array<Ref<Object>, kSkeleton.size()> bones;
    Ref<SkinnedMeshRenderer> skin;
    Ref<ContactShadow> shadow;

    Object& bone(Bone which) const { return *bones[std::size_t(which)]; }
    Limb arm(Side side) const;
    Limb leg(Side side) const;
};

/// `look` names an entry of assets/people/looks.json: "man", "woman", "attendant", "officer" or a pedestrian's.
Person buildPerson(Object& parent, std::string_view look);

/// Where a seated figure's joints go, in the space of its root's parent. Pairs are left, right.
struct SeatedPose {
    Vec3 hips;
    float recline = 15; ///< Degrees backwards; below zero it leans forwards.
    std::array<Vec3, 2> wrists;
    std::array<Vec3, 2> ankles;
};

/// Poses a figure that no animator moves, with its head level.
void seat(const Person& person, const SeatedPose& pose);

} // namespace rw::content
