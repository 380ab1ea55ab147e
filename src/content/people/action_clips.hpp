// What a character does besides walking, with the events that its scripts wait for.
#pragma once

#include "content/people/person.hpp"
#include "engine/animation/animation_clip.hpp"

namespace rw::content {

AnimationClipPtr jumpClip();
AnimationClipPtr eatClip();
AnimationClipPtr drinkClip();
/// Holds a nozzle out to a car, until the second clip takes it back.
AnimationClipPtr refuelClip();
AnimationClipPtr refuelEndClip();
/// Where the right wrist then is, in the figure's space.
inline constexpr Vec3 kRefuellingWrist{0.12f, 0.9f, 0.42f};

/// The way into one car's driving seat. Places are in the car's space.
struct BoardingPath {
    Pose stand; ///< On the ground, clear of the door's swing.
    Vec3 entry; ///< On the ground, in the open doorway.
    SeatedPose seated;
    float figureScale = 1; ///< Of the figure on foot.
    float seatedSize = 1;  ///< Its size in the seat, as a share of that.
};

enum class Doorway { Shut, Open };
/// Both begin, or end, on the standing point. With the door shut they keep time with CarDoor.
AnimationClip getInClip(const BoardingPath& path, Doorway doorway);
AnimationClip getOutClip(const BoardingPath& path, Doorway doorway);

} // namespace rw::content
