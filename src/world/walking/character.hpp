#pragma once

#include <vector>

#include "engine/scene/script.hpp"

namespace rw {

class Animator;
class AnimatorMovement;
class Body;
class CameraController;
class CameraOrbitCenterInfo;
class CGUI;
class CharacterInteraction;
class InputManager;
class InteractiveObject;
class Inventory;
class Skill;

/// A full push of the stick, and the pace of a character that walks by itself.
inline constexpr float kFullStride = 1.522809f;

/// A person on foot: a body that its animation moves. It turns input, or a place to walk to, into animator parameters.
/// See docs/on_foot.md.
class Character final : public Script {
public:
    Ref<Body> rb;
    Ref<Collider> capsule;
    Ref<Animator> animator; ///< On the model, a child.
    Ref<AnimatorMovement> animatorMovement;
    Ref<InputManager> inputs;
    Ref<CharacterInteraction> interaction;
    Ref<Skill> weaponsController;
    Ref<Inventory> inventory;
    Ref<CGUI> gui;
    Ref<CameraController> cameraController; ///< Empty for a character that nobody steers.
    Ref<CameraOrbitCenterInfo> cameraCenter;
    Ref<Object> originalParent;           ///< The holder, which is what rides in a car.
    std::vector<Ref<Object>> ItemsInHand; ///< By an item's visualIndex.
    Ref<Object> stepRayUpper, stepRayLower;
    /// The camera and the interface, which come and go with the player's character.
    std::vector<Ref<Object>> viewAndControls;

    float moveDampTime = 0.1f;        ///< s
    float rotateSmoothnessAim = 0.1f; ///< s, when it is not steered
    float stepSmooth = 2;             ///< m/s up a step
    /// m above the feet. An edge of the scenery that the body touches lower down is stepped onto, not walked into; it
    /// must lie below where the body is widest, which is all that a wall touches.
    float highestLedge = 0.17f;
    bool Jumpchk = false;               ///< A jump is under way.
    bool canControl = true;             ///< Input drives it.
    bool followPhysics = true;          ///< Root motion drives the body, and the model follows.
    Vec3 moveTarget;                    ///< Where it walks by itself.
    float vertical = 0, horizontal = 0; ///< Forward and sideways inputs.
    bool isMove = false;
    Vec3 horizontalForward; ///< The heading that it turns to.

    void StartGoToInteraction(const Ref<InteractiveObject>& target);
    void InterruptInteraction();
    void StopCharacter();
    void SwitchControl(bool on);
    void Jump();
    void UseItem();
    void hideItems();

    /// Shows or hides the player's character together with its camera and its interface.
    void setPresent(bool present);
    /// Not solid, nothing meets the character and it stays where it stands; its body rests with its collider, or it
    /// would fall. On its way to something, and while it uses it, it stays solid all the same: it walks on its body,
    /// and the standing point's trigger must meet it. It lets go once it is free again.
    void setSolid(bool solid);
    void placeAt(const Pose& ground);
    /// The clip sets the pace, so a stride must lose nothing to the ground's friction, or the feet would slip on it;
    /// standing, the friction holds the character on a slope. A stride that meets a kerb steps up onto it.
    void stride(Vec3 pace);
    /// The pace less what would push into a car or anything else that moves: a stride does not shove a car along.
    Vec3 unhindered(Vec3 pace) const;

    void onCreate() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onCollisionEnter(const Collision& collision) override { lean(collision); }
    void onCollisionStay(const Collision& collision) override { lean(collision); }
    void onDisable() override { hideItems(); }

private:
    void followInput();
    void walkByItself();
    void feedAnimator();
    void JumpCk();
    void setFriction(float friction);
    void lean(const Collision& collision);

    void stepUp();

    void updateSolidity();

    bool solid_ = true;           ///< Unless it is busy; see setSolid().
    std::vector<Vec3> leaningOn_; ///< Level normals, from what moves, towards the character, in the last step.
    std::vector<Vec3> ledges_;    ///< Level normals of low edges of the scenery, towards the character, likewise.
    Vec3 pace_;                   ///< m/s, level, that the clip asks for

    Ref<Object> cameraTarget;
    float aimAngle = 0; ///< Degrees between the camera's forward and straight down.
};

} // namespace rw
