// People who walk by themselves or by the player's stick. docs/on_foot.md says how the parts meet.
#pragma once

#include "content/people/person.hpp"
#include "engine/animation/animator.hpp"
#include "world/walking/character.hpp"

namespace rw::content {

struct Walker {
    Ref<Character> character;
    Person person;
};

/// A holder of that name with the character "Man" in it, shown, and steered by nobody.
Walker addWalker(Object& parent, std::string name, std::string_view look);
/// Makes a walker the player's: its belongings, and beside its holder a camera and an interface. Returns the canvas.
Object& handToPlayer(const Walker& walker);

/// Has the trigger of that name play a clip, from any state. Unless it `lasts`, the character stands idle afterwards.
void addAction(Animator& animator, std::string_view trigger, AnimationClipPtr clip, float fade, bool lasts);

/// A small trigger on the ground, as the standing point of an InteractiveObject.
Collider& addStandingPoint(Object& parent, const Pose& local);

} // namespace rw::content
