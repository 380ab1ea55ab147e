#pragma once

#include <string>

#include "engine/physics/collider.hpp"
#include "engine/scene/script.hpp"

namespace rw {

class Character;

/// Something that a character can use. It is found by a trigger on its own object, which must be named kTrigger.
class InteractiveObject : public Script {
public:
    static constexpr std::string_view kTrigger = "InteractionTrigger";

    /// A small trigger at the standing point. Its object's pose is the one that the character takes there.
    Ref<Collider> interactionStartCollider;
    std::string animatorTriggerStart; ///< Set on the character's animator on arrival.
    std::string description;          ///< The term on its prompt.
    bool isInterruptable = false;     ///< The interaction lasts until it is interrupted.
    bool isPickable = false;          ///< Once used, it leaves the character's list.
    bool isAvailable = true;

    virtual bool InteractionConditionsCheck(Character&) { return true; }
    virtual void PlayInteractionAudio(Character&) {}
    virtual void MoveColliders(Character&) {}
    virtual void StartGoToInteraction(Character&) { isAvailable = false; }
    virtual void ReachInteraction(Character&) {}
    virtual void StartInteraction(Character&) {}
    virtual void InterruptInteraction(Character&) { isAvailable = true; }
    virtual void RetrieveControlToCharacter(Character&) { isAvailable = true; }
};

} // namespace rw
