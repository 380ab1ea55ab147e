/*
 * Polls a light or lamp every 0.3 s and hides or shows one lane's wall to match. The base class
 * owns the timer, and each Corout decides for the lane code in CollName.
 */
#include "world/traffic/stop_walls.hpp"

#include "world/signals/traffic_lights.hpp"

namespace rw {

void StopWallPoller::onStart() {
    every(0.1f, 0.3f, "Corout", [this] {
        if (running())
            Corout();
    });
}

std::span<const LightPoller::Rule> LightPoller::fourWayRules() {
    using namespace phase;
    using enum LaneCode;
    // Static because the pollers keep only a span into it. Left opens at LeftArrow and shuts at
    // Green; SimultaneousGo is not in its rule, so the wall stays shut from Red.
    static const Rule rules[] = {
        {{SideLeft, SideStraight}, SimultaneousGo, {SimultaneousRed, SimultaneousYellow}},
        {{Left}, LeftArrow, {Green, Yellow, RedAndYellow, Red}},
        {{Straight, OuterStraight}, Green, {LeftArrow, Yellow, RedAndYellow, Red}},
    };
    return rules;
}

std::span<const LightPoller::Rule> LightPoller::threeWayRules() {
    using enum LaneCode;
    static const Rule rules[] = {
        {{Left, Straight, OuterStraight}, phase::ThreeWayGo, {phase::ThreeWayYellow, phase::ThreeWayRed}},
    };
    return rules;
}

void LightPoller::Corout() {
    const float StopLineY = imtS->vPos;
    for (const Rule& rule : rules_) {
        if (std::ranges::count(rule.lanes, CollName) == 0)
            continue;
        // An exact match: while vPos is between phases, the wall keeps its state.
        if (StopLineY == rule.open)
            CollinderN->hide();
        else if (std::ranges::count(rule.closed, StopLineY) > 0)
            CollinderN->show();
    }
}

void AiCarStopColl::Corout() {
    if (turnsRight(CollName))
        CollinderN->setActive(!WalkSignDown->active());
}

} // namespace rw
