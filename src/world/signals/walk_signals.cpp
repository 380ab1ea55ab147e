/*
 * Alternates a crossing between walk and stop by a countdown, and directs one pedestrian to match.
 * Entering a phase sets value, countdown, the switchT flag and the display together, while the
 * pedestrian is directed separately, because it may set off later than the signal or turn up in
 * the middle of a stop phase. The kind decides how an activation begins, what is displayed and
 * whether there is a pedestrian at all.
 */
#include "world/signals/walk_signals.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace rw {
namespace {

constexpr float kWalkDuration = 20; // s
constexpr float kWaitingTime = 10;  // s for which the pedestrian stands at the kerb
constexpr float kLateStart = 4;     // s

} // namespace

void WalkSignal::onEnable() {
    if (kind_.activation == Continue)
        return;
    enter(kind_.activation == Stop ? phase::DontWalk : phase::Walk, kind_.firstCountdown);
    // Hiding comes first even if a crossing follows at once, so that a pedestrian still shown from
    // before starts over.
    direct(Errand::Away);
    if (kind_.activation == Walk)
        direct(Errand::Crossing);
    if (kind_.activation == WalkLate)
        after(kLateStart, "firstwalk", &WalkSignal::firstwalk);
}

void WalkSignal::onStart() {
    // Such a kind skips onEnable's setup, so its pedestrian is first hidden here.
    if (kind_.activation == Continue)
        direct(Errand::Away);
    if (kind_.display == SharedTexture || kind_.display == OwnTexture)
        showPhase();
}

void WalkSignal::onFrame() {
    mytimerSign -= deltaTime();
    if (mytimerSign <= 0 && vPos == phase::Walk) {
        enter(phase::DontWalk, kind_.stopDuration);
        direct(Errand::Away);
    } else if (mytimerSign <= 0 && vPos == phase::DontWalk) {
        enter(phase::Walk, kWalkDuration);
        direct(Errand::Crossing);
    }
    // Runs once in a stop phase: of 76 s, the pedestrian is away for 66 and waits for the last 10.
    // Without switchT it would be directed anew every frame.
    if (switchT && vPos == phase::DontWalk && mytimerSign < kWaitingTime) {
        direct(Errand::Waiting);
        switchT = false;
    }
}

void WalkSignal::firstwalk() {
    // The phase may be over by now: with a first countdown of 0 the signal turns to stop on the
    // next frame, long before these 4 s have passed. With 24 s, 20 remain for crossing.
    if (vPos == phase::Walk)
        direct(Errand::Crossing);
}

void WalkSignal::enter(float phase, float countdown) {
    vPos = phase;
    mytimerSign = countdown;
    switchT = phase == phase::DontWalk;
    showPhase();
}

void WalkSignal::showPhase() {
    if (kind_.display == None)
        return;
    if (kind_.display == Lamps) {
        HidenSignUp->setActive(vPos == phase::Walk);
        HidenSignDown->setActive(vPos != phase::Walk);
        return;
    }
    if (!WalkR)
        WalkR = object().get<MeshRenderer>();
    // The offset written below reaches every renderer that uses this material, so signals that
    // share it must change together.
    if (kind_.display == SharedTexture)
        WalkR->materials = {WalkR2};
    Material& material = kind_.display == SharedTexture ? *WalkR2 : WalkR->ownMaterial();
    material.textureOffset = {vPos, 0};
}

void WalkSignal::direct(Errand errand) {
    if (!kind_.pedestrian)
        return;
    // Shown again after being hidden, the pedestrian's animators start over from the kerb.
    BlueBoy->setActive(errand != Errand::Away);
    BoyMoveAnim->setBool("Stop", errand == Errand::Waiting);
    BoyMoveAnim->setBool("Move", errand == Errand::Crossing);
    BoyWalkAnim->setBool("WALK", errand == Errand::Crossing);
}

} // namespace rw
