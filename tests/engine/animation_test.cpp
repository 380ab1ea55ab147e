/*
 * Checks the animator and the two-bone solver by running a small scene for set times and comparing
 * poses with values worked out by hand. Most tests move one child object with a one-second linear
 * clip, so that its x tells directly how far the clip has played.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/inverse_kinematics.hpp"
#include "engine/test_game.hpp"

namespace rw {
namespace {

using Channel = AnimationClip::Channel;

/// Moves "Part" from x = 0 to `distance` in a second.
AnimationClip slide(float distance) {
    return {.tracks = {{"Part", Channel::Position, {{0, {}}, {1, {distance, 0, 0}}}, Interpolation::Linear}}};
}

AnimationClipPtr share(AnimationClip clip) {
    return std::make_shared<const AnimationClip>(std::move(clip));
}

// The animator sits on Root, and the clips name Part by its path from there.
class Animation : public testing::Test {
protected:
    float x() const { return part.localPosition().x; }

    TestGame test;
    Object& root = test.scene().addObject("Root");
    Object& part = root.addChild("Part");
    Animator& animator = root.add<Animator>();
};

TEST_F(Animation, AFinishedClipRunsBackAtOnceAndForwardsAgain) {
    animator.addState("Idle", {});
    animator.addState({.name = "Roof", .clip = share(slide(1)), .speedParameter = "speed"});
    for (const float direction : {1.0f, -1.0f, 1.0f}) {
        animator.setFloat("speed", direction);
        animator.play("Roof");
        test.run(0.25f);
        // Forwards, a quarter of a second gives 0.25; backwards from the end it gives 0.75.
        EXPECT_NEAR(x(), 0.5f - direction * 0.25f, 0.01f);
        // Three seconds run far past the end of the clip. The turn must still start at once,
        // without first working off the surplus.
        test.run(3);
        animator.setFloat("speed", 0);
        test.run(1);
        EXPECT_FLOAT_EQ(x(), direction > 0 ? 1 : 0);
    }
}

TEST_F(Animation, AFinishedAnimatorLeavesItsObjectsAloneUntilItIsResetOrReactivated) {
    animator.addState("Sweep", share(slide(1)));
    test.run(1.5f);
    // The clip never yields 7, so an animator that still wrote its last pose would show up as 1.
    part.setLocalPosition({7, 0, 0});
    test.run(0.5f);
    EXPECT_EQ(x(), 7);

    animator.reset();
    // The start pose is there at once, with no frame in between.
    EXPECT_EQ(x(), 0);
    test.run(0.5f);
    animator.setEnabled(false);
    test.run(0.5f);
    animator.setEnabled(true);
    test.run(0.25f);
    // The half second spent disabled does not count: 0.5 + 0.25 = 0.75. Hiding and showing the
    // root, below, starts the clip over instead.
    EXPECT_NEAR(x(), 0.75f, 0.01f);

    root.hide();
    root.show();
    test.run(0.25f);
    EXPECT_NEAR(x(), 0.25f, 0.01f);
}

TEST_F(Animation, ATriggerFadesIntoAStateWhichLeavesAtItsEnd) {
    animator.addState("Idle", share({.loop = true}));
    animator.addState("Use", share(slide(4)));
    animator.addTransition(
        {.to = "Use", .conditions = {{"UseItem", AnimatorTransition::Condition::Test::Triggered}}, .fade = 1});
    animator.addTransition({.from = "Use", .to = "Idle", .exitTime = 1.0f});
    test.run(0.5f);
    animator.setTrigger("UseItem");
    test.run(0.5f);
    // Halfway through the fade the clip stands at 4 * 0.5 = 2 and weighs one half against Idle's
    // rest pose at 0, which makes 1.
    EXPECT_NEAR(x(), 1, 0.01f);
    test.run(1);
    EXPECT_EQ(animator.state(), "Idle");
    // Idle has no track for Part, so it must return to its rest pose and not stay at 4.
    EXPECT_EQ(x(), 0);
}

TEST_F(Animation, BlendedLoopsGiveRootMotionCurvesAndOneEventEachLap) {
    const auto gait = [](float stride) {
        return share({.loop = true,
                      .curves = {{"Stride", {{0, stride}}}},
                      .events = {{0, "Left"}, {0.5f, "Right"}},
                      .rootPosition = {{0, {}}, {1, {0, 0, stride}}}});
    };
    animator.addState(
        {.name = "Move", .blendParameter = "Vertical", .blend = {{0, gait(0)}, {1, gait(2)}, {2, gait(6)}}});
    animator.applyRootMotion = true;
    // 1.25 lies a quarter of the way from stride 2 to stride 6: 0.75 * 2 + 0.25 * 6 = 3.
    animator.setFloat("Vertical", 1.25f);
    root.setEulerAngles({0, 90, 0});
    std::vector<std::string> steps;
    animator.onEvent.subscribe(animator, [&](const AnimationClip::Event& event) { steps.push_back(event.name); });

    test.run(2.25f);
    // The yaw of 90 degrees turns the clips' forward motion towards x.
    EXPECT_LT(distance(root.position(), Vec3(3 * 2.25f, 0, 0)), 0.01f);
    EXPECT_FLOAT_EQ(animator.getFloat("Stride"), 3);
    // In 2.25 laps Left falls at 0, 1 and 2 and Right at 0.5 and 1.5. Two clips are blended, yet
    // each event comes once.
    EXPECT_THAT(steps, testing::ElementsAre("Left", "Right", "Left", "Right", "Left"));
}

TEST_F(Animation, RelativeKeysAddToTheRestPoseAndAWrongPathIsNamed) {
    part.setLocalEulerAngles({0, 30, 0});
    animator.addState(
        "Turn",
        share({.tracks = {{"Part", Channel::Rotation, {{0, {}}, {1, {0, 400, 0}}}, Interpolation::Spline, true}}}));
    test.run(0.5f);
    // Half of 400 on top of the resting 30. Taking the short way, 400 would have been 40 and the
    // result 50.
    EXPECT_NEAR(part.localEulerAngles().y, 230, 0.1f);
    EXPECT_THAT([&] { animator.addState("Wrong", share({.tracks = {{"Door"}}})); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("Door")));
}

TEST_F(Animation, ALimbReachesItsTargetBentTowardsTheHintOrPointsAtIt) {
    Object& elbow = part.addChild("Elbow", {0, -0.3f, 0});
    Object& hand = elbow.addChild("Hand", {0, -0.25f, 0});
    const Limb arm{part, elbow, hand};

    // The target is about 0.36 away, within the arm's reach of 0.3 + 0.25 = 0.55, so the elbow has
    // to bend, here towards x.
    solveTwoBone(arm, {0, 0.1f, 0.35f}, {1, 0, 0});
    EXPECT_LT(distance(hand.position(), Vec3(0, 0.1f, 0.35f)), 1e-3f);
    EXPECT_GT(elbow.position().x, 0.1f);

    // At 5 the target is out of reach; the arm stretches straight towards it and ends at 0.55.
    solveTwoBone(arm, {5, 0, 0}, {0, -1, 0});
    EXPECT_LT(distance(hand.position(), Vec3(0.55f, 0, 0)), 1e-3f);
}

} // namespace
} // namespace rw
