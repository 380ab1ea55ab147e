/*
 * Builds a pedestrian as two nested objects with an animator each: the outer one moves the walker
 * along a path made to fit the crossing, the inner one switches the body between standing and
 * walking. Both are tuned to one speed, so that the steps match the ground covered. The signal
 * receives references to both, and their transitions wait for the parameters "Move", "Stop" and
 * "WALK".
 */
#include "content/roads/pedestrians.hpp"

#include "content/ground/paving.hpp"
#include "content/people/person.hpp"
#include "content/people/person_clips.hpp"
#include "engine/animation/animator.hpp"
#include "world/signals/crowd_culling.hpp"

namespace rw::content {
namespace {

using Test = AnimatorTransition::Condition::Test;

constexpr float kWalkTime = 20;    // s that a signal shows walk
constexpr float kStandBack = 1;    // m from the kerb
constexpr float kKeepRight = 0.9f; // m
constexpr float kStep = 0.4f;      // m in which the kerb is stepped off or onto

/// Over the road along z. Whoever has time left turns right, up the pavement.
AnimationClipPtr crossingClip(float width, float speed) {
    // Distances become key times by dividing by the speed. For a 16 m road at 1 m/s the kerbs are
    // at 1 s and 17 s and the turn is at 19 s. The width must exceed two steps, 0.8 m, or the keys
    // would be out of order.
    const float farKerb = kStandBack + width, corner = farKerb + 2;
    AnimationClip::Track place{.path = "Walker", .interpolation = Interpolation::Linear};
    for (const auto& [z, y] : {std::pair(0.0f, kKerbHeight),
                               {kStandBack, kKerbHeight},
                               {kStandBack + kStep, 0},
                               {farKerb - kStep, 0},
                               {farKerb, kKerbHeight},
                               {corner, kKerbHeight}})
        place.keys.push_back({z / speed, {0, y, z}});
    // A whole walk time is added after the turn, so the clip cannot run out while the signal still
    // shows walk.
    const float turnTime = corner / speed, length = turnTime + kWalkTime;
    place.keys.push_back({length, {speed * kWalkTime, kKerbHeight, corner}});
    const AnimationClip::Track facing{
        "Walker", AnimationClip::Channel::Rotation, {{turnTime - 0.4f, {}}, {turnTime + 0.4f, {0, 90, 0}}}};
    return std::make_shared<AnimationClip>(AnimationClip{.length = length, .tracks = {place, facing}});
}

} // namespace

void addPedestrian(WalkSignal& signal, const Path& crossing, std::string_view look) {
    const PathPoint kerb = crossing.at(0);
    Object& whole = signal.object().addChild("BlueBoy");
    whole.setPose({kerb.beside(kKeepRight) - kerb.forward * kStandBack, lookRotation(kerb.forward)});
    const Person person = buildPerson(whole.addChild("Walker", kUp * kKerbHeight), look);
    person.skin->drawDistance = CrowdCulling::kSight;

    // Brisker on a wide road, to be over it in time.
    const float stride = kWalkSpeed * person.root->localScale().z;
    // The distance includes standing back at both ends: a 24 m crossing needs at least 26 / 20 =
    // 1.3 m/s.
    const float speed = std::max(stride, (crossing.length() + 2 * kStandBack) / kWalkTime);
    auto& mover = whole.add<Animator>();
    const AnimationClipPtr journey = crossingClip(crossing.length(), speed);
    // At speed 0 the journey stays on its first key, which is the waiting place. Cross starts from
    // that same key, so it needs no fade.
    mover.addState({.name = "Wait", .clip = journey, .speed = 0});
    mover.addState("Cross", journey);
    mover.addTransition(
        {.from = "Wait", .to = "Cross", .conditions = {{"Move", Test::True}, {"Stop", Test::False}}, .fade = 0});

    auto& body = person.root->add<Animator>();
    body.addState("Idle", idleClip());
    // Played faster by the same factor as the journey, or the feet would slide.
    body.addState({.name = "Walk", .clip = walkClip(), .speed = speed / stride});
    body.addTransition({.from = "Idle", .to = "Walk", .conditions = {{"WALK", Test::True}}});
    body.addTransition({.from = "Walk", .to = "Idle", .conditions = {{"WALK", Test::False}}});

    signal.BlueBoy = whole;
    signal.BoyMoveAnim = mover;
    signal.BoyWalkAnim = body;
}

} // namespace rw::content
