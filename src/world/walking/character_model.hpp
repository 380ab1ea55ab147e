// The scripts on a character's model, beside its animator.
#pragma once

#include <array>

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/inverse_kinematics.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/script.hpp"

namespace rw {

class Animator;
class Character;

/// Turns root motion into the body's velocity, and the heading into its rotation.
class AnimatorMovement final : public Script {
public:
    Ref<Character> character;
    bool RunChk = false; ///< The stick was tapped twice.

    /// The player's wish to run does not carry over to walking by itself, or backwards.
    bool running() const;
    void SetPositionRotation();

    void onCreate() override;

private:
    void applyRootMotion(const Pose& motion);
};

/// Hands the clips' events to whom they concern.
class AnimatorEvents final : public Script {
public:
    Ref<Character> character;

    void onCreate() override;

private:
    void handle(const AnimationClip::Event& event);
};

/// Puts standing feet on the ground as it lies, and turns the head.
class IKController final : public Script {
public:
    Ref<Animator> animator;
    std::array<Limb, 2> legs; ///< Left, right.
    Ref<Object> head;
    Ref<Object> lookAtTarget;
    float lookAtWeight = 0;
    LayerMask footPlacementLayer;
    Vec3 footOffset; ///< m from the ground to the ankle

    void onCreate() override;

private:
    void place(const Limb& leg, float weight);
};

/// Plays a step whenever the animator's "FootstepCurve" changes sign.
class FootStepController final : public Script {
public:
    Ref<Animator> animator;
    Ref<AudioSource> legs;
    std::vector<AudioClipPtr> dirtSounds;

    void onFrame() override;

private:
    float previousFootstepCurve = 0;
};

} // namespace rw
