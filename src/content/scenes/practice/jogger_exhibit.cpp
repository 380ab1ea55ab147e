/*
 * Builds a runner steered by the player: one WalkAgent moves the object, and the Animator on the
 * person below it switches between two clips on the WALK flag. The controller, the agent and the
 * animator are linked by reference, and the camera is a child, so it goes wherever the runner
 * goes.
 */
#include "content/people/person.hpp"
#include "content/people/person_clips.hpp"
#include "content/rig/chase_view.hpp"
#include "content/scenes/practice/exhibits.hpp"
#include "engine/animation/animator.hpp"
#include "world/navigator/example_player_controller.hpp"

namespace rw::content {

void exhibit::jogger(const Stage& stage) {
    using namespace Orlandex::Wayloom::Misc;
    using Test = AnimatorTransition::Condition::Test;

    Object& jogger = stage.root.addChild("Jogger");
    jogger.setPose(stage.grounds.start);
    const Person person = buildPerson(jogger, "woman");
    auto& body = person.root->add<Animator>();
    body.addState("Idle", idleClip());
    body.addState("Run", runClip());
    body.addTransition({.from = "Idle", .to = "Run", .conditions = {{"WALK", Test::True}}});
    body.addTransition({.from = "Run", .to = "Idle", .conditions = {{"WALK", Test::False}}});

    auto& agent = jogger.add<WalkAgent>();
    // Scaled with the body so that the feet keep pace with the ground: a person at scale 0.9
    // covers 0.9 of kRunSpeed.
    agent.speed = kRunSpeed * person.root->localScale().z;
    agent.body = body;
    jogger.add<ExamplePlayerController>().agent = agent;
    addViewCamera(jogger.addChild("Camera", {0, 2, -4}, euler(10, 0, 0)));
}

} // namespace rw::content
