/*
 * Turns the player's input, or the target of a walk to an interaction, into movement values for
 * the animator, and helps the body over kerbs and stairs. A frame sets the wanted movement first
 * and feeds the animator after it. Contacts passed to lean() collect in two lists, which
 * unhindered() and stepUp() read until the next physics step clears them. Jumps, interactions and
 * item use hold each other off through Jumpchk and the interaction's isFree().
 */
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
constexpr float kStandingPace = 0.05f;                  // m/s
constexpr float kLowestLedge = 0.02f;                   // m above the feet
// The level share of a unit normal is the sine of the slope, so 0.5 means surfaces steeper than 30
// degrees.
constexpr float kSteepest = 0.5f;  // The level share of a contact's normal at which it stops a stride.
constexpr float kIntoLedge = 0.1f; // m/s of the pace that runs into a ledge before the character steps up

} // namespace

void Character::onCreate() {
    if (cameraController) {
        cameraTarget = cameraController->object().parent()->addChild("Camera Target");
        cameraController->cameraTarget = cameraTarget;
    }
}

void Character::onFrame() {
    // The player's control wins over a walk. With neither, the movement values keep their last
    // state until something like StopCharacter() clears them.
    if (canControl)
        followInput();
    else if (followPhysics)
        walkByItself();
    feedAnimator();
    animatorMovement->SetPositionRotation();
    if (cameraController) {
        cameraController->isZoom = weaponsController->GetIsAim();
        // Measured from straight down, so a level view gives a right angle. It is found after
        // feedAnimator(), which therefore passes it on a frame later.
        aimAngle = angleBetween(cameraController->object().forward(), -object().up());
    }
}

void Character::followInput() {
    weaponsController->SetIsAim(inputs->isAim);
    vertical = inputs->vertical;
    horizontal = inputs->horizontal;
    isMove = inputs->isMove;
    // During a reload the trigger keeps the state it had.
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
    // Not a unit vector: its length is the distance still to go.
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
    updateSolidity();
    // Uses the ledges met since the last step, so it has to run before the lists are cleared.
    stepUp();
    leaningOn_.clear();
    ledges_.clear();
    // Below this stride the rays are skipped, but the lists above are already cleared, so no old
    // contact lingers.
    if (vertical < kClimbingStride)
        return;
    // Straight ahead, then about 56 degrees to either side, as the tangent is 1.5.
    for (const float side : {0.0f, 1.5f, -1.5f}) {
        const Vec3 direction = object().toWorldDirection(normalized(Vec3(side, 0, 1)));
        const LayerMask ground{layer::Default};
        // A hit low down with nothing at the upper ray is a step; a hit on both is a wall. The
        // rise is added for each direction that finds a step, so two of them lift twice as far.
        if (physics().raycast(stepRayLower->position(), direction, kLowerReach, ground) &&
            !physics().raycast(stepRayUpper->position(), direction, kUpperReach, ground))
            object().setPosition(object().position() + kUp * stepSmooth * deltaTime());
    }
}

void Character::StartGoToInteraction(const Ref<InteractiveObject>& target) {
    // A null target is ignored, so callers may pass whatever is closest. The weapons controller
    // can refuse as well, and then neither side is started.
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
    // Held input is dropped whichever way control goes, so a stick or trigger held while a menu
    // opens does not still count as held afterwards.
    inputs->vertical = inputs->horizontal = 0;
    inputs->isMove = inputs->isAim = inputs->isShootHold = false;
}

void Character::Jump() {
    // A jump would cut short the clip that an interaction waits for.
    if (Jumpchk || !interaction->isFree())
        return;
    Jumpchk = true;
    // The jump ends by the clock and not on landing. Until JumpCk() runs, another jump, UseItem()
    // and stepUp() are all held off.
    after(kJumpTime, "JumpCk", &Character::JumpCk);
    animator->crossFade("jump_start", 0.08f);
    hideItems();
    setFriction(0);
    const float gravity = length(kGravity);
    // The speed that rises one metre, from v = sqrt(2 * g * h): with g at 9.81 it is about 4.43
    // m/s. The old vertical speed is removed first, so that it neither adds to the jump nor takes
    // from it.
    rb->setVelocity(projectOnPlane(rb->velocity(), kUp) + kUp * std::sqrt(2 * gravity));
    rb->addForce(object().forward() * kJumpPush * gravity, ForceMode::Acceleration);
}

void Character::JumpCk() {
    setFriction(kGroundFriction);
    Jumpchk = false;
}

void Character::lean(const Collision& collision) {
    const Ref<Body> other = collision.other.body();
    // Kinematic bodies count neither as something leaned on nor as a ledge.
    if (other && other->settings().kinematic)
        return;
    const float feet = object().position().y;
    for (const ContactPoint& point : collision.points) {
        const Vec3 level = projectOnPlane(point.normal, kUp);
        // Drops floors and gentle slopes, whose normals point mostly up.
        if (length(level) <= kSteepest)
            continue;
        // Other bodies hinder the pace, while scenery without a body can be a ledge. With the feet
        // at 10 m, a contact at 10.01 is too low to count, and one at 10.1 counts if highestLedge
        // is above 0.1.
        if (other)
            leaningOn_.push_back(normalized(level));
        else if (const float height = point.point.y - feet; height > kLowestLedge && height < highestLedge)
            ledges_.push_back(normalized(level));
    }
}

/// Rises by the climbing speed while a stride pushes into the edge of a kerb or a stair, until the edge passes under
/// the feet and the ground carries them onto it. Met at a slant, an edge would only turn the stride along it.
void Character::stepUp() {
    if (!followPhysics || Jumpchk)
        return;
    // The stored directions point away from the edge, so walking into it gives a negative product:
    // 1.4 m/s head on gives -1.4 and lifts, while walking along the edge gives 0 and does not.
    if (std::ranges::none_of(ledges_, [&](Vec3 away) { return dot(pace_, away) < -kIntoLedge; }))
        return;
    // The ground's push against the edge would carry on upwards, and throw the character off the top.
    const Vec3 velocity = rb->velocity();
    rb->setVelocity({velocity.x, std::min(velocity.y, 0.0f), velocity.z});
    object().setPosition(object().position() + kUp * stepSmooth * deltaTime());
}

Vec3 Character::unhindered(Vec3 pace) const {
    // Takes out only the part of the pace that runs into a body. A pace of (1, 0, 1) against a
    // body whose direction away is (-1, 0, 0) becomes (0, 0, 1); a pace that leads away is left
    // alone.
    for (const Vec3& away : leaningOn_)
        pace -= std::min(0.0f, dot(pace, away)) * away;
    return pace;
}

void Character::stride(Vec3 pace) {
    // Kept for stepUp(), which needs the intended pace and not the speed that the obstacle allows.
    pace_ = pace;
    // Without friction a moving capsule does not catch on what it brushes; at a standstill it
    // needs grip to hold on a slope.
    setFriction(length(pace) > kStandingPace ? 0 : kGroundFriction);
}

void Character::setFriction(float friction) {
    capsule->setMaterial({.staticFriction = friction, .dynamicFriction = friction});
}

void Character::UseItem() {
    // The state check keeps a second press from triggering the use again while its clip plays.
    if (!inventory->selectedItem || weaponsController->GetIsArmed() || !interaction->isFree() || Jumpchk ||
        animator->state().starts_with("Use"))
        return;
    // Set before the trigger, so the index is already right when the trigger is acted on.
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

void Character::setSolid(bool solid) {
    solid_ = solid;
    updateSolidity();
}

void Character::updateSolidity() {
    // solid_ is only the wish: an interaction makes the character solid regardless. Since this
    // runs on each physics step, the wish applies again once the interaction is over.
    const bool solid = solid_ || !interaction->isFree();
    // The capsule's state stands for the body's too, so the two must be switched together.
    if (capsule->enabled() == solid)
        return;
    capsule->setEnabled(solid);
    rb->setEnabled(solid);
}

void Character::placeAt(const Pose& ground) {
    // The body and the animator's object both take the pose, so that they start out together.
    rb->placeAtRest(ground);
    animator->object().setPose(ground);
}

} // namespace rw
