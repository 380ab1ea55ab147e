/*
 * Puts crossing signals into bare scenes and steps the game clock, then compares the phase each
 * signal keeps in vPos with a timetable and with what the signal shows. What shows is either an
 * object switched on and off or a texture offset that follows vPos. The later tests follow the
 * pedestrian through two cycles and a flashing-test light through its phases, including spells in
 * which it is hidden.
 */
#include "content/roads/pedestrians.hpp"
#include "content/roads/signal_heads.hpp"
#include "engine/animation/animator.hpp"
#include "engine/test_game.hpp"

namespace rw::content {
namespace {

/// One signal on a crossing 28 m wide, in a bare scene.
template <class T>
T& addCrossing(TestGame& game) {
    // Filled within the construct call, so the signal already has its display and, where needed,
    // its pedestrian when the reference is returned.
    Ref<T> signal;
    game.scene().construct([&] {
        signal = game.scene().addObject("Crossing").add<T>();
        addWalkDisplay(*signal, {Spot()});
        // The path ends 28 m from the origin, the number that the pedestrian's test compares z
        // with.
        if (signal->kind().pedestrian)
            addPedestrian(*signal, Path::line({}, kForward * 28.0f), "woman");
    });
    return *signal;
}

TEST(Signals, EachKindWalksAtItsTimes) {
    TestGame game;
    // The walking time lies between from and to, counted from the start of each cycle.
    struct Case {
        const WalkSignal& signal;
        float from, to, cycle; // s
    };
    // All the kinds stand in one scene and so run on one clock.
    const Case cases[] = {
        {addCrossing<SignWalk>(game), 0, 20, 96},         {addCrossing<SignWalk_Girl>(game), 0, 20, 96},
        {addCrossing<SignWalk_hiden_1>(game), 0, 20, 96}, {addCrossing<SignWalk1>(game), 0, 20, 96},
        {addCrossing<SignWalk_4_1>(game), 48, 68, 96},    {addCrossing<SignWalk_4_1_2>(game), 48, 68, 96},
        {addCrossing<SignWalk_4_2>(game), 72, 92, 96},    {addCrossing<SignWalk_4_2_2>(game), 72, 92, 96},
        {addCrossing<SignWalk_3Way_L>(game), 44, 64, 64}, {addCrossing<SignWalk_3Way_L2>(game), 3, 23, 64},
        {addCrossing<SignWalk_New>(game), 3, 23, 96},     {addCrossing<SignWalk2>(game), 3, 23, 96},
        {addCrossing<SignWalk_Ginung>(game), 3, 23, 44}};
    // Starting half a second in keeps the samples off the whole seconds at which phases change.
    game.run(0.5f);
    // The loop moves time and the game on together, up to 199.5 s, which is over two rounds of
    // even the 96 s cycles.
    for (float time = 0.5f; time < 200; time += 1, game.run(1))
        for (const auto& [signal, from, to, cycle] : cases) {
            // With 3, 23 and 44, 47.5 s wraps to 3.5 and walks, while 23.5 s does not.
            const bool walks = wrap(time, cycle) > from && wrap(time, cycle) < to;
            ASSERT_EQ(signal.vPos, walks ? phase::Walk : phase::DontWalk) << signal.className() << " at " << time;
            // This object stands for the don't-walk sign, so it is active exactly when the signal
            // does not walk.
            if (signal.HidenSignDown) {
                ASSERT_EQ(signal.HidenSignDown->active(), !walks);
            } else if (signal.WalkR) {
                ASSERT_EQ(signal.WalkR->materials[0]->textureOffset.x, signal.vPos);
            }
        }
}

// This kind walks from 48 to 68 s of 96. The checks fall at 37 s (not there yet), 47 s (waiting
// before the kerb) and 67.8 s (across, just in time).
TEST(Signals, ThePedestrianWaitsCrossesInTimeAndStartsOverFromTheKerb) {
    TestGame game;
    const WalkSignal& signal = addCrossing<SignWalk_4_1>(game);
    const Object& body = signal.BoyWalkAnim->object();
    game.run(37);
    for (int cycle = 0; cycle < 2; ++cycle) {
        EXPECT_FALSE(body.active());
        game.run(10);
        EXPECT_TRUE(body.active());
        EXPECT_LT(body.position().z, 0);
        EXPECT_EQ(signal.BoyWalkAnim->state(), "Idle");
        game.run(20.8f);
        EXPECT_GT(body.position().z, 28);
        EXPECT_EQ(signal.BoyWalkAnim->state(), "Walk");
        // 10 + 20.8 + 65.2 = 96 s, one full cycle, so the second round checks the same moments and
        // fails if the walker does not return to its start.
        game.run(65.2f);
    }
}

TEST(Signals, TheFunctionTestsLightSlidesItsTextureAndGoesOnAfterBeingHidden) {
    TestGame game;
    Ref<SignLightAniDONGSI_Ginung> light;
    game.scene().construct([&] {
        Scenery scenery(game.scene());
        light = addFunctionTestLight(scenery, scenery.root(), {}, 3, {0, 0, -20});
    });
    game.run(4);
    // The runs add up to 20 + 4 + 20 = 44 s, after which the first phase is expected again. The
    // last entry has nothing to wait for.
    for (const auto& [value, seconds] : {std::pair(phase::SimultaneousGo, 20.0f),
                                         {phase::SimultaneousYellow, 4},
                                         {phase::SimultaneousRed, 20},
                                         {phase::SimultaneousGo, 0}}) {
        EXPECT_EQ(light->vPos, value);
        EXPECT_EQ(light->WalkR->materials[0]->textureOffset.y, value);
        // Hidden in the middle of a phase, the light must still reach the next one once it is
        // shown again.
        light->object().hide();
        game.run(2);
        light->object().show();
        game.run(seconds);
    }
    // Written straight into the field, as no phase has this value. The 30 s are longer than any
    // wait above.
    light->vPos = 0.9f;
    game.run(30);
    EXPECT_EQ(light->vPos, 0.9f) << "an unknown phase freezes it";
}

} // namespace
} // namespace rw::content
