/*
 * Turns a living character into a falling body. onLateFrame arms killTrigger when health runs out,
 * and its next call spends the trigger on kill(), which removes what only the living use and hands
 * over to the ragdoll. Clearing isAlive there keeps the trigger from being armed again.
 */
#include "world/walking/character_ragdoll.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/ragdoll.hpp"
#include "world/walking/cgui.hpp"
#include "world/walking/character.hpp"
#include "world/walking/character_camera.hpp"
#include "world/walking/character_input.hpp"
#include "world/walking/character_interaction.hpp"
#include "world/walking/character_model.hpp"
#include "world/walking/inventory.hpp"
#include "world/walking/skill.hpp"

namespace rw {

void CharacterRagdollController::onLateFrame() {
    if (std::exchange(killTrigger, false) && character)
        kill();
    // Health of exactly 0 still lives; -1 arms the trigger now and kills one late frame later.
    killTrigger = health < 0 && isAlive;
}

void CharacterRagdollController::kill() {
    Character& dying = *character;
    dying.weaponsController->DropItemInHands();
    dying.hideItems();
    dying.gui->object().hide();
    dying.cameraController->isZoom = false;
    dying.cameraController->ChangeOrbitCenter(*deadCameraOrbitCenter);
    // All pointers are gathered before the first destroy, since they are reached through the
    // character, which itself goes last.
    const std::initializer_list<Component*> living{&*dying.animator,
                                                   &*dying.animatorMovement,
                                                   &*dying.animator->object().get<FootStepController>(),
                                                   &*dying.inputs,
                                                   &*dying.weaponsController,
                                                   &*dying.interaction,
                                                   &*dying.inventory,
                                                   &*dying.capsule,
                                                   &*dying.rb,
                                                   &dying};
    for (Component* component : living)
        component->destroy();

    isAlive = false;
    // The fall goes on at the speed that the hips had in their last physics step.
    ragdoll->goLimp(hips->velocity);
}

} // namespace rw
