// The signals of pedestrian crossings, most of them with someone who waits at the kerb and then crosses.
#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/script.hpp"
#include "world/signals/signal_phase.hpp"

namespace rw {

class Animator;
class MeshRenderer;

/// What sets one kind of walk signal apart.
struct WalkSignalKind {
    enum class Display {
        None,
        Lamps,
        SharedTexture, ///< Slides the texture of the material WalkR2.
        OwnTexture,    ///< Slides that of a material of its own.
    };
    enum class Activation {
        Continue,
        Walk,
        WalkLate, ///< The pedestrian sets off a few seconds after the signal.
        Stop,
    };

    Display display = Display::Lamps;
    float stopDuration = 76; ///< s
    bool pedestrian = true;
    Activation activation = Activation::Continue;
    float firstCountdown = 0; ///< s after an activation
};

class WalkSignal : public Script {
public:
    Ref<Object> HidenSignUp;      ///< The walk lamp.
    Ref<Object> HidenSignDown;    ///< The stop lamp.
    Ref<MeshRenderer> WalkR;      ///< Shows the texture; unset, the signal's own renderer does.
    MaterialPtr WalkR2;           ///< The material that it shares with signals in step with it.
    float mytimerSign = 3;        ///< s left of this phase
    float vPos = phase::DontWalk; ///< Walk or DontWalk.
    Ref<Animator> BoyMoveAnim;    ///< Carries the pedestrian over the road: "Move", "Stop".
    Ref<Animator> BoyWalkAnim;    ///< Moves the body: "WALK".
    Ref<Object> BlueBoy;          ///< The pedestrian.
    bool switchT = true;          ///< This stop phase has yet to show its waiting pedestrian.

    const WalkSignalKind& kind() const { return kind_; }
    void firstwalk();

    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override { cancelCalls("firstwalk"); }

protected:
    using enum WalkSignalKind::Display;
    using enum WalkSignalKind::Activation;

    explicit WalkSignal(const WalkSignalKind& kind) : kind_(kind) {}

private:
    enum class Errand { Away, Waiting, Crossing };

    void enter(float phase, float countdown);
    void showPhase();
    void direct(Errand errand);

    WalkSignalKind kind_;
};

// Four-way junctions, beside the avenue: walk with its green.

struct SignWalk final : WalkSignal {
    SignWalk() : WalkSignal({Lamps, 76, true, Walk, 20}) {}
};
struct SignWalk_Girl final : WalkSignal {
    SignWalk_Girl() : WalkSignal({Lamps, 76, true, Walk, 20}) {}
};
struct SignWalk_hiden_1 final : WalkSignal {
    SignWalk_hiden_1() : WalkSignal({None, 76, true, Walk, 20}) {}
};
struct SignWalk1 final : WalkSignal {
    SignWalk1() : WalkSignal({SharedTexture, 76, false, Walk, 20}) {}
};

// Four-way junctions, over the avenue: walk with the first or the second side street.

struct SignWalk_4_1 final : WalkSignal {
    SignWalk_4_1() : WalkSignal({Lamps, 76, true, Stop, 48}) {}
};
struct SignWalk_4_1_2 final : WalkSignal {
    SignWalk_4_1_2() : WalkSignal({SharedTexture, 76, false, Stop, 48}) {}
};
struct SignWalk_4_2 final : WalkSignal {
    SignWalk_4_2() : WalkSignal({Lamps, 76, true, Stop, 72}) {}
};
struct SignWalk_4_2_2 final : WalkSignal {
    SignWalk_4_2_2() : WalkSignal({SharedTexture, 76, false, Stop, 72}) {}
};

// Three-way junctions: over the road that ends, and twice over the one that runs through.

struct SignWalk_3Way_L final : WalkSignal {
    SignWalk_3Way_L() : WalkSignal({Lamps, 44, true, WalkLate, 0}) {}
};
struct SignWalk_3Way_L_2 final : WalkSignal {
    SignWalk_3Way_L_2() : WalkSignal({Lamps, 44, true, WalkLate, 24}) {}
};
struct SignWalk_3Way_L2 final : WalkSignal {
    SignWalk_3Way_L2() : WalkSignal({OwnTexture, 44, false}) {}
};

// Crossings of their own.

struct SignWalk_New final : WalkSignal {
    SignWalk_New() : WalkSignal({SharedTexture, 76, true}) {}
};
struct SignWalk2 final : WalkSignal {
    SignWalk2() : WalkSignal({SharedTexture, 76, false}) {}
};
struct SignWalk_Ginung final : WalkSignal {
    SignWalk_Ginung() : WalkSignal({OwnTexture, 24, false}) {}
};

} // namespace rw
