#pragma once

#include <vector>

#include "world/walking/interactive_object.hpp"

namespace rw {

/// Finds what a character can use, walks it to the standing point, and hands control back when the object lets go.
class CharacterInteraction final : public Script {
public:
    enum class State {
        Move = 0,
        WalkToInteraction = 1,
        ReachInteraction = 2,     ///< The object's start clip plays, until its event "StartInteraction".
        Interact = 3,             ///< Until the event "RetrieveControlToCharacter".
        ContinuouslyInteract = 4, ///< Until it is interrupted.
        InterruptInteraction = 5, ///< The leaving clip plays, until the same event.
    };

    State state = State::Move;
    Ref<Character> character;
    float characterLerpTime = 0.5f; ///< s for the model's glide to the standing point
    LayerMask blockerDetectionLayerMask;
    Ref<Object> Parentchk; ///< Where the character's holder belongs while it rides nothing.

    Ref<InteractiveObject> closestInteractiveObject;
    Ref<InteractiveObject> currentInteractiveObject;
    std::vector<Ref<InteractiveObject>> availableInteractiveObjects; ///< In the order of detection.

    bool isFree() const { return state == State::Move; }

    void StartGoToInteraction(InteractiveObject& target);
    /// Ends the walk as if the standing point had been reached.
    void arrive();
    /// Goes straight into a lasting interaction, without the walk and the start clip.
    void settleIn(InteractiveObject& target);
    void StartInteraction();
    void InterruptInteraction();
    void RetrieveControlToCharacter();
    /// The same, in any state.
    void RetrieveControlToCharacterGas();
    void PlayInteractionAudio();

    void onFrame() override;
    void onDisable() override { forgetSurroundings(); }
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void notice(InteractiveObject& found);
    void CalculateClosestInteractiveObject();
    void forgetSurroundings();
    void takeStandingPoint();
    void giveControlBack();
    Routine glide();
    bool isStandingPoint(const Collider& collider) const;

    bool isSmallTriggerReached = false;
    bool TriggerChk = false; ///< An object has been listed; no other is until a trigger is left.
};

} // namespace rw
