/*
 * Connects the animator with the rest of the character. Root motion becomes the body's velocity,
 * while the body's rotation is eased towards the wanted heading and the model is kept at its
 * origin. Clip events are passed by name to interaction, inventory and weapons. Once the clips
 * have posed the bones, head and feet are corrected, and a curve in the animator times the
 * footstep sounds.
 */
#include "world/walking/character_model.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/physics_world.hpp"
#include "world/walking/character.hpp"
#include "world/walking/character_input.hpp"
#include "world/walking/character_interaction.hpp"
#include "world/walking/inventory.hpp"
#include "world/walking/skill.hpp"

namespace rw {
namespace {

constexpr float kSharpestTurn = 30;              // Degrees
// A turn of 30 degrees at a forward input of 1.52 leans the body by about 4.4 degrees.
constexpr float kLeanPerTurn = 0.5f / 5.204679f; // Of the turn, for each unit of forward input
constexpr float kHighestFoothold = 0.3f;         // m

} // namespace

void AnimatorMovement::onCreate() {
    character->animator->onRootMotion.subscribe(*this, &AnimatorMovement::applyRootMotion);
}

// A character that walks by itself never runs, nor does one that goes backwards.
bool AnimatorMovement::running() const {
    return RunChk && character->canControl && character->vertical > 0;
}

void AnimatorMovement::SetPositionRotation() {
    Character& character = *this->character;
    if (!character.followPhysics)
        return;
    Object& body = character.object();
    character.horizontalForward.y = 0;
    const Vec3 forward = body.forward(), heading = normalized(character.horizontalForward);
    const bool aiming = character.weaponsController->GetIsAim();

    if (aiming || character.isMove) {
        // The smaller the smoothness, the faster the turn. Steered and not aiming, it is 1 when
        // the body already faces the heading and 0.2 when it faces away, which turns it at five
        // times the rate.
        const float turn = std::clamp(-signedAngle(forward, heading, kUp), -kSharpestTurn, kSharpestTurn);
        const float smoothness =
            aiming || !character.canControl ? character.rotateSmoothnessAim : (dot(forward, heading) + 1.5f) / 2.5f;
        const Quat lean = angleAxis(turn * kLeanPerTurn * character.inputs->vertical, forward);
        body.setRotation(slerp(body.rotation(), lean * lookRotation(heading), deltaTime() * 3 / smoothness));
    } else {
        // Keeps the heading and takes out whatever lean the last stride left.
        const Quat level = lookRotation(projectOnPlane(forward, kUp));
        body.setRotation(slerp(body.rotation(), level, deltaTime() / character.rotateSmoothnessAim));
    }
    object().setLocalPosition({});
    object().setLocalRotation({});
}

void AnimatorMovement::applyRootMotion(const Pose& motion) {
    if (!character->followPhysics || character->Jumpchk)
        return;
    // Distance over time gives m/s, and halving the time doubles the pace: 0.025 m in 1/60 s is
    // 1.5 m/s, or 3 m/s when running. The body keeps its own vertical velocity, so falling is not
    // cancelled. During a jump the clip has no say.
    const Vec3 pace = character->unhindered(motion.position / (running() ? deltaTime() / 2 : deltaTime()));
    character->rb->setVelocity({pace.x, character->rb->velocity().y, pace.z});
    character->stride(projectOnPlane(pace, kUp));
}

void AnimatorEvents::onCreate() {
    character->animator->onEvent.subscribe(*this, &AnimatorEvents::handle);
}

// Names must match exactly; one that is not listed goes to the weapons with its argument. ShowItem
// needs a valid visual index, since at() throws for one out of range, a negative one included.
void AnimatorEvents::handle(const AnimationClip::Event& event) {
    Character& character = *this->character;
    const std::string& name = event.name;
    if (name == "StartInteraction")
        character.interaction->StartInteraction();
    else if (name == "RetrieveControlToCharacter")
        character.interaction->RetrieveControlToCharacter();
    else if (name == "PlayInteractionAudio")
        character.interaction->PlayInteractionAudio();
    else if (name == "UseItemFinished")
        character.inventory->UseSelectedItem();
    else if (name == "ShowItem")
        character.ItemsInHand.at(std::size_t(character.inventory->selectedItemVisualIndex()))->show();
    else if (name == "HideItem")
        character.hideItems();
    else if (name == "SetMeleeTrue" || name == "SetMeleeFalse")
        character.animator->setBool("IsMelee", name == "SetMeleeTrue");
    else
        character.weaponsController->weaponEvent(name, event.argument);
}

void IKController::onCreate() {
    // Runs after posing, because the clips would overwrite earlier corrections.
    animator->onPosed.subscribe(*this, [this] {
        if (lookAtWeight > 0)
            aimBone(*head, lookAtTarget->position(), lookAtWeight);
        place(legs[0], animator->getFloat("leftFootWeight"));
        place(legs[1], animator->getFloat("rightFootWeight"));
    });
}

void IKController::place(const Limb& leg, float weight) {
    if (weight <= 0)
        return;
    Object& foot = *leg.end;
    // The ray starts 1 m above the foot and ends 1 m below it. Ground more than 0.3 m above the
    // character's origin is no foothold, and the foot keeps the clip's pose.
    const auto ground = physics().raycast(foot.position() + kUp, -kUp, 2, footPlacementLayer);
    if (!ground || ground->point.y - object().position().y > kHighestFoothold)
        return;
    // Saved first, since solving the leg can turn the foot with it. The bend hint lies in front of
    // the knee, so the leg bends forwards.
    const Quat before = foot.rotation();
    const Quat flat = lookRotation(projectOnPlane(foot.forward(), ground->normal), ground->normal);
    solveTwoBone(leg, ground->point + footOffset, leg.lower->position() + object().forward(), weight);
    foot.setRotation(slerp(before, flat, weight));
}

void FootStepController::onFrame() {
    const float current = animator->getFloat("FootstepCurve");
    // A negative product means that the curve changed sign since the last frame: -0.2 and then 0.1
    // plays a step, 0.1 and then 0.3 does not.
    if (current * std::exchange(previousFootstepCurve, current) < 0)
        legs->playOnce(random().pick(dirtSounds));
}

} // namespace rw
