/*
 * Runs a character's use of an object as a state machine. Trigger contacts fill a list of objects
 * in sight, and the nearest one is offered while the character is free. Starting takes control
 * away and sets a place to walk to; touching the standing point, or a direct call, hands the body
 * over to the object. Clip events then begin the interaction and end it, and giving control back
 * undoes what the takeover changed. Most methods check the state first, so late or repeated events
 * do nothing.
 */
#include "world/walking/character_interaction.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/physics_world.hpp"
#include "world/walking/cgui.hpp"
#include "world/walking/character.hpp"

namespace rw {
namespace {

constexpr float kSightHeight = 0.6f; // m; a line along the ground would be blocked by it

} // namespace

bool CharacterInteraction::isStandingPoint(const Collider& collider) const {
    return currentInteractiveObject && currentInteractiveObject->interactionStartCollider.get() == &collider;
}

// Contact repeats for as long as the character stands there; arrive() ignores it unless the
// character is walking to the object. The flag is recorded in any state, for a later start from
// the same spot.
void CharacterInteraction::onTriggerStay(Collider& other) {
    if (isFree() && !TriggerChk && other.object().name() == InteractiveObject::kTrigger)
        notice(*other.object().get<InteractiveObject>());
    if (!isStandingPoint(other))
        return;
    arrive();
    isSmallTriggerReached = true;
}

// Leaving any trigger reopens the search while other objects are still listed, so an object can
// come by again; the count keeps it from being listed twice.
void CharacterInteraction::notice(InteractiveObject& found) {
    const Ref<InteractiveObject> entry = found;
    if (physics().linecast(object().position() + kUp * kSightHeight, found.object().position(),
                           blockerDetectionLayerMask)) {
        std::erase(availableInteractiveObjects, entry);
    } else if (std::ranges::count(availableInteractiveObjects, entry) == 0) {
        availableInteractiveObjects.push_back(entry);
        TriggerChk = true;
    }
}

void CharacterInteraction::onTriggerExit(Collider& other) {
    TriggerChk = false;
    std::erase(availableInteractiveObjects, other.object().get<InteractiveObject>());
    if (isStandingPoint(other))
        isSmallTriggerReached = false;
}

// A hidden character gets no exit from the triggers that it stood in.
void CharacterInteraction::forgetSurroundings() {
    availableInteractiveObjects.clear();
    closestInteractiveObject = {};
    TriggerChk = isSmallTriggerReached = false;
}

void CharacterInteraction::onFrame() {
    if (isFree())
        CalculateClosestInteractiveObject();
}

// May run only while the character is free: starting an interaction empties the list, and an empty
// list clears the current object too. Of equally near objects, the one detected first wins.
void CharacterInteraction::CalculateClosestInteractiveObject() {
    const auto nearest = std::ranges::min_element(availableInteractiveObjects, {}, [this](const auto& entry) {
        return distance(entry->object().position(), object().position());
    });
    if (nearest == availableInteractiveObjects.end())
        closestInteractiveObject = currentInteractiveObject = {};
    else
        closestInteractiveObject = *nearest;
}

void CharacterInteraction::StartGoToInteraction(InteractiveObject& target) {
    if (!isFree() || !target.isAvailable)
        return;
    if (!target.InteractionConditionsCheck(*character))
        return character->gui->playFailSound();
    // Must be worked out here, because the current object is replaced and the flag cleared just
    // below.
    const bool there = isSmallTriggerReached && currentInteractiveObject.get() == &target;
    currentInteractiveObject = target;
    target.StartGoToInteraction(*character);
    target.MoveColliders(*character);
    forgetSurroundings();

    character->hideItems();
    character->canControl = false;
    // Read after MoveColliders(), so that a standing point shifted there is the one walked to.
    character->moveTarget = target.interactionStartCollider->object().position();
    state = State::WalkToInteraction;
    if (there)
        arrive();
}

void CharacterInteraction::arrive() {
    if (state != State::WalkToInteraction)
        return;
    state = State::ReachInteraction;
    Object& model = character->animator->object();
    // The model is a child and would jump along with the body. Putting back its world pose leaves
    // it where it was seen, and glide() then closes the gap.
    const Pose before = model.pose();
    takeStandingPoint();
    model.setPose(before);
    character->animator->setTrigger(currentInteractiveObject->animatorTriggerStart);
    currentInteractiveObject->ReachInteraction(*character);
    startRoutine(glide());
}

// Unlike arrive(), it neither holds the model back nor plays a start clip, so body and model are
// in place at once.
void CharacterInteraction::settleIn(InteractiveObject& target) {
    currentInteractiveObject = target;
    target.isAvailable = false;
    state = State::ContinuouslyInteract;
    takeStandingPoint();
}

void CharacterInteraction::takeStandingPoint() {
    // With followPhysics off, AnimatorMovement stops resetting the model's local pose, which would
    // cut the glide short.
    character->canControl = character->followPhysics = false;
    character->rb->setKinematic(true);
    character->capsule->setTrigger(true);
    character->placeAt(currentInteractiveObject->interactionStartCollider->object().pose());
    character->StopCharacter();
}

Routine CharacterInteraction::glide() {
    for (float progress = 0; progress < 1;) {
        co_await nextFrame();
        progress += deltaTime() / characterLerpTime;
        Object& model = character->animator->object();
        // Moves on from the current pose with a growing weight, so it starts fast: with 0.5 s at
        // 60 frames/s, about 12% of the way is left after 10 frames.
        model.setLocalPosition(lerp(model.localPosition(), Vec3(), progress));
        model.setLocalRotation(slerp(model.localRotation(), Quat(), progress));
    }
}

void CharacterInteraction::StartInteraction() {
    if (state != State::ReachInteraction)
        return;
    state = currentInteractiveObject->isInterruptable ? State::ContinuouslyInteract : State::Interact;
    currentInteractiveObject->StartInteraction(*character);
}

// A walk is called off here. A lasting interaction is left to the object, and the state stays as
// it is: the closing event counts only once the state is InterruptInteraction. In other states
// nothing happens.
void CharacterInteraction::InterruptInteraction() {
    if (state == State::WalkToInteraction) {
        currentInteractiveObject->isAvailable = true;
        character->StopCharacter();
        giveControlBack();
    } else if (state == State::ContinuouslyInteract) {
        currentInteractiveObject->InterruptInteraction(*character);
    }
}

void CharacterInteraction::RetrieveControlToCharacter() {
    if (state == State::InterruptInteraction || state == State::Interact)
        RetrieveControlToCharacterGas();
}

void CharacterInteraction::RetrieveControlToCharacterGas() {
    // Set before the check, so that the character is free even without a current object.
    state = State::Move;
    if (!currentInteractiveObject)
        return;
    if (currentInteractiveObject->isPickable)
        std::erase(availableInteractiveObjects, currentInteractiveObject);
    currentInteractiveObject->RetrieveControlToCharacter(*character);
    giveControlBack();
}

void CharacterInteraction::giveControlBack() {
    state = State::Move;
    isSmallTriggerReached = false;
    // A glide still under way would go on pulling at the model.
    stopAllRoutines();
    character->canControl = character->followPhysics = true;
    if (character->originalParent->parent() != Parentchk.get())
        character->originalParent->setParent(Parentchk.get());
    character->rb->setKinematic(false);
    character->capsule->setTrigger(false);
    const Object& model = character->animator->object();
    // The body is placed under the model, wherever the clip has left it, and takes its level
    // heading. Otherwise the next reset of the model's local pose would snap it back to the body,
    // which would turn to an old heading.
    character->horizontalForward = projectOnPlane(model.forward(), kUp);
    character->placeAt({model.position(), lookRotation(character->horizontalForward)});
}

void CharacterInteraction::PlayInteractionAudio() {
    if (currentInteractiveObject)
        currentInteractiveObject->PlayInteractionAudio(*character);
}

} // namespace rw
