#include "world/walking/character.hpp"

#include "common/layers.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/physics_world.hpp"
#include "world/walking/character_camera.hpp"
#include "world/walking/character_input.hpp"
#include "world/walking/character_interaction.hpp"
#include "world/walking/character_model.hpp"
#include "world/walking/inventory.hpp"
#include "world/walking/skill.hpp"

namespace rw {
namespace {

constexpr float kJumpTime = 1.2f; // s
constexpr float kJumpPush = 0.3f; // g
constexpr float kGroundFriction = 0.6f;
constexpr float kClimbingStride = 4;
constexpr float kLowerReach = 0.1f, kUpperReach = 0.2f; // m

} // namespace

void Character::onCreate() {
    if (cameraController) {
        cameraTarget = cameraController->object().parent()->addChild("Camera Target");
        cameraController->cameraTarget = cameraTarget;
    }
}

void Character::onFrame() {
    if (canControl)
        followInput();
    else if (followPhysics)
        walkByItself();
    feedAnimator();
    animatorMovement->SetPositionRotation();
    if (cameraController) {
        cameraController->isZoom = weaponsController->GetIsAim();
        aimAngle = angleBetween(cameraController->object().forward(), -object().up());
    }
}

void Character::followInput() {
    weaponsController->SetIsAim(inputs->isAim);
    vertical = inputs->vertical;
    horizontal = inputs->horizontal;
    isMove = inputs->isMove;
    if (!weaponsController->GetIsReloadWeapon())
        weaponsController->SetIsShootHold(inputs->isShootHold);
    if (cameraController)
        horizontalForward = weaponsController->GetIsAim() ? cameraTarget->position() - object().position()
                                                          : cameraController->object().forward();
}

void Character::walkByItself() {
    weaponsController->SetIsAim(inputs->isAim);
    weaponsController->SetIsShootHold(false);
    horizontal = 0;
    vertical = kFullStride;
    isMove = true;
    horizontalForward = moveTarget - object().position();
}

void Character::feedAnimator() {
    animator->setBool("IsAim", weaponsController->GetIsAim());
    animator->setFloat("Vertical", vertical, moveDampTime, deltaTime());
    animator->setFloat("Horizontal", horizontal, moveDampTime, deltaTime());
    animator->setFloat("AimAngle", aimAngle, moveDampTime, deltaTime());
    animator->setBool("IsMove", isMove);
    animator->setBool("IsRun", animatorMovement->running());
    animator->setBool("IsArmed", weaponsController->GetIsArmed());
    animator->setBool("IsReloadWeapon", weaponsController->GetIsReloadWeapon());
}

void Character::onPhysicsStep() {
    leaningOn_.clear();
    if (vertical < kClimbingStride)
        return;
    for (const float side : {0.0f, 1.5f, -1.5f}) {
        const Vec3 direction = object().toWorldDirection(normalized(Vec3(side, 0, 1)));
        const LayerMask ground{layer::Default};
        if (physics().raycast(stepRayLower->position(), direction, kLowerReach, ground) &&
            !physics().raycast(stepRayUpper->position(), direction, kUpperReach, ground))
            object().setPosition(object().position() + kUp * stepSmooth * deltaTime());
    }
}

void Character::StartGoToInteraction(const Ref<InteractiveObject>& target) {
    if (!target || !weaponsController->CheckIfCanStartGoToInteraction())
        return;
    weaponsController->StartGoToInteraction();
    interaction->StartGoToInteraction(*target);
}

void Character::InterruptInteraction() {
    interaction->InterruptInteraction();
}

void Character::StopCharacter() {
    weaponsController->SetIsAim(false);
    isMove = false;
    vertical = horizontal = 0;
    horizontalForward = {};
}

void Character::SwitchControl(bool on) {
    if (cameraController)
        cameraController->isControllable = on;
    inputs->isCharacterControllable = on;
    inputs->vertical = inputs->horizontal = 0;
    inputs->isMove = inputs->isAim = inputs->isShootHold = false;
}

void Character::Jump() {
    // A jump would cut short the clip that an interaction waits for.
    if (Jumpchk || !interaction->isFree())
        return;
    Jumpchk = true;
    after(kJumpTime, "JumpCk", &Character::JumpCk);
    animator->crossFade("jump_start", 0.08f);
    hideItems();
    setFriction(0);
    const float gravity = length(kGravity);
    rb->setVelocity(projectOnPlane(rb->velocity(), kUp) + kUp * std::sqrt(2 * gravity));
    rb->addForce(object().forward() * kJumpPush * gravity, ForceMode::Acceleration);
}

void Character::JumpCk() {
    setFriction(kGroundFriction);
    Jumpchk = false;
}

void Character::lean(const Collision& collision) {
    const Ref<Body> other = collision.other.body();
    if (!other || other->settings().kinematic)
        return;
    for (const ContactPoint& point : collision.points)
        if (const Vec3 level = projectOnPlane(point.normal, kUp); length(level) > 0.5f)
            leaningOn_.push_back(normalized(level));
}

Vec3 Character::unhindered(Vec3 pace) const {
    for (const Vec3& away : leaningOn_)
        pace -= std::min(0.0f, dot(pace, away)) * away;
    return pace;
}

void Character::setStriding(bool striding) {
    setFriction(striding ? 0 : kGroundFriction);
}

void Character::setFriction(float friction) {
    capsule->setMaterial({.staticFriction = friction, .dynamicFriction = friction});
}

void Character::UseItem() {
    if (!inventory->selectedItem || weaponsController->GetIsArmed() || !interaction->isFree() || Jumpchk ||
        animator->state().starts_with("Use"))
        return;
    animator->setInt("ItemIndex", inventory->selectedItemVisualIndex());
    animator->setTrigger("UseItem");
}

void Character::hideItems() {
    for (const Ref<Object>& item : ItemsInHand)
        if (item)
            item->hide();
}

void Character::setPresent(bool present) {
    object().setActive(present);
    inputs->setEnabled(present);
    for (const Ref<Object>& part : viewAndControls)
        part->setActive(present);
}

void Character::placeAt(const Pose& ground) {
    rb->placeAtRest(ground);
    animator->object().setPose(ground);
}

} // namespace rw
