/*
 * Plays a fixed cycle of timed phases on a set of lamps. Frame time runs the countdown down to
 * zero; the current phase is then found in the cycle by its value, and entering the next one sets
 * countdown, value and lamps together. The constructors only supply the cycles as data, each phase
 * with the address of its lamp field. The flashing bend sign shares none of this and runs on two
 * repeating calls.
 */
#include "world/signals/traffic_lights.hpp"

#include "engine/render/mesh_renderer.hpp"

namespace rw {

void TrafficLight::onEnable() {
    // Without a first countdown, phase and time left stay as they were, so the light resumes where
    // it stopped.
    if (firstCountdown_)
        enter(cycle_.front(), *firstCountdown_);
}

void TrafficLight::onFrame() {
    mytimerSign -= deltaTime();
    if (mytimerSign > 0)
        return;
    // A value that is not in the cycle, such as the initial 0, finds nothing and the light stays
    // as it is.
    auto current = std::ranges::find(cycle_, vPos, &Phase::value);
    if (current == cycle_.end())
        return;
    const Phase& next = ++current == cycle_.end() ? cycle_.front() : *current;
    enter(next, next.duration);
}

void TrafficLight::enter(const Phase& phase, float countdown) {
    mytimerSign = countdown;
    // The value must be set before showPhase, which reads it.
    vPos = phase.value;
    showPhase();
}

void TrafficLight::showPhase() {
    // Each phase needs a lamp of its own; with a shared one, a later entry would switch off what
    // an earlier one lit.
    for (const Phase& phase : cycle_)
        (*phase.lamp)->setActive(phase.value == vPos);
}

// The phases add up to 96 s, as do those of SimultaneousLight (72 + 20 + 4). Red begins at 48 s,
// which is when a side street with a first red of 48 s gets its go; one with 72 s follows as that
// street's yellow ends.
SignLightAniILBAN::SignLightAniILBAN()
    : TrafficLight({{phase::Green, 20, &Ilban_G},
                    {phase::RedAndYellow, 4, &Ilban_R_Y},
                    {phase::LeftArrow, 20, &Ilban_R_Left},
                    {phase::Yellow, 4, &Ilban_Y},
                    {phase::Red, 48, &Ilban_R}},
                   20) {}

SimultaneousLight::SimultaneousLight(float firstRed)
    : TrafficLight({{phase::SimultaneousRed, 72, &Ilban_R},
                    {phase::SimultaneousGo, 20, &Dongsi_Left_G},
                    {phase::SimultaneousYellow, 4, &Ilban_Y}},
                   firstRed) {}

// No phase has a lamp here, so the inherited showPhase would dereference null; the override is
// required.
SignLightAniDONGSI_Ginung::SignLightAniDONGSI_Ginung()
    : TrafficLight({{phase::SimultaneousGo, 20}, {phase::SimultaneousYellow, 4}, {phase::SimultaneousRed, 20}}, {}) {}

void SignLightAniDONGSI_Ginung::onStart() {
    WalkR = object().get<MeshRenderer>();
}

void SignLightAniDONGSI_Ginung::showPhase() {
    WalkR->ownMaterial().textureOffset = {0, vPos};
}

SignLightAni_3Way_L::SignLightAni_3Way_L()
    : TrafficLight({{phase::ThreeWayGo, 20, &HidenSignLeft_R_Left},
                    {phase::ThreeWayYellow, 4, &HidenSignLeft_Y},
                    {phase::ThreeWayRed, 40, &HidenSignLeft_R}},
                   20) {}

// The first red lasts 24 s instead of 20, to cover the other road's go and yellow (20 + 4).
SignLightAni_3Way_L2::SignLightAni_3Way_L2()
    : TrafficLight({{phase::ThreeWayRed, 20, &HidenSignLeft_R},
                    {phase::ThreeWayGo, 40, &HidenSignLeft_G},
                    {phase::ThreeWayYellow, 4, &HidenSignLeft_Y}},
                   24) {}

void CurveSign::onEnable() {
    constexpr float kPeriod = 1.16f; // s
    every(0, kPeriod, "Sign1P", &CurveSign::Sign1P);
    // Half a period of delay puts Sign2P at 0.58 s, 1.74 s and so on, midway between the calls of
    // Sign1P at 0 s and 1.16 s.
    every(kPeriod / 2, kPeriod, "Sign2P", &CurveSign::Sign2P);
}

void CurveSign::showFirst(bool first) {
    Sign1->setActive(first);
    Sign2->setActive(!first);
}

} // namespace rw
