// The promises of docs/architecture.md that scripts lean on.
#include "engine/scene/object_pool.hpp"
#include "engine/scene/script.hpp"
#include "engine/scene/tween.hpp"
#include "engine/test_game.hpp"

namespace rw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Writes down every callback that it gets.
class Witness : public Script {
public:
    // Keeps a reference to the journal, so the journal has to outlive the script and whatever
    // destroys it.
    Witness(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    void note(std::string_view what) { journal_.push_back(format("{} {}", name_, what)); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onPhysicsStep() override { note("step"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    Journal& journal_;
    std::string name_;
};

/// Does whatever a test hands it.
struct Puppet : Script {
    // They start as empty lambdas because calling an unset std::function throws, and a test often
    // sets just one of the two.
    std::function<void()> step = [] {}, frame = [] {};
    void onPhysicsStep() override { step(); }
    void onFrame() override { frame(); }
};

// The coroutine keeps the reference and the pointer, not what they refer to, so the witness and
// the text must still exist when the moment comes.
Routine noteAfter(Witness& witness, Wait moment, const char* what) {
    co_await moment;
    witness.note(what);
}

// Has no end of its own. It stops when its script's routines are dropped, and count must live
// until then.
Routine countEvery(float seconds, int& count) {
    while (true) {
        co_await wait(seconds);
        ++count;
    }
}

class SceneTest : public testing::Test {
protected:
    // Hands over the entries and leaves the journal empty, so each expectation sees only what came
    // after the previous one.
    Journal taken() { return std::exchange(journal, {}); }
    Puppet& addPuppet() { return world.scene().addObject("Puppet").add<Puppet>(); }

    // Stands before world because members are destroyed in reverse order: a Witness that is still
    // alive when the world goes may write here.
    Journal journal;
    TestGame world;
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    Witness& a = world.scene().addObject("A").add<Witness>(journal, "a");
    world.frame();
    Object& b = world.scene().addObject("B");
    // The first frame has already created, enabled and started a, so from here on a adds only its
    // recurring callbacks.
    journal.clear();

    b.add<Witness>(journal, "b");
    // Started before the other routine but noted after both late callbacks: the awaited moment
    // decides the order, not the order of starting.
    a.startRoutine(noteAfter(a, endOfFrame(), "end of frame"));
    a.startRoutine(noteAfter(a, nextFrame(), "routine"));
    a.after(0, "call", [&] { a.note("call"); });
    // Destruction waits for the end of the frame. That is why b still starts, steps and runs its
    // frame before it is disabled and destroyed.
    b.destroy();
    world.frame();
    EXPECT_THAT(journal,
                ElementsAre("b create", "b enable", "b start", "a step", "b step", "a frame", "b frame", "a call",
                            "a routine", "a late", "b late", "a end of frame", "b disable", "b destroy"));
}

TEST_F(SceneTest, ScriptsWakeWithTheirObjectAndKeepTheirOrder) {
    Object& parent = world.scene().addObject("Parent");
    parent.hide();
    Witness& first = parent.addChild("First").add<Witness>(journal, "a");
    parent.addChild("Second").add<Witness>(journal, "b");
    // A millisecond is too short for a physics step to fall due, so no list in this test holds
    // one.
    world.frame(0.001f);
    EXPECT_THAT(taken(), IsEmpty());

    parent.show();
    EXPECT_THAT(taken(), ElementsAre("a create", "a enable", "b create", "b enable"));
    // Disabled before its first frame, a has not started yet. The start stays owed and comes after
    // the next enable, when a also takes its place ahead of b again.
    first.setEnabled(false);
    world.frame(0.001f);
    EXPECT_THAT(taken(), ElementsAre("a disable", "b start", "b frame", "b late"));
    first.setEnabled(true);
    world.frame(0.001f);
    EXPECT_THAT(taken(), ElementsAre("a enable", "a start", "a frame", "b frame", "a late", "b late"));
}

TEST_F(SceneTest, ACopyWakesWiredAndInPlace) {
    struct Probe : Script {
        Ref<Object> partner;
        Vec3 seenAt;
        void onCreate() override { seenAt = partner->position(); }
    };
    world.scene().defineTemplate("Crate", [](Object& root) {
        Probe& probe = root.add<Probe>();
        // The partner is set after the probe was added, so onCreate must not run while the
        // template is built: it would find the reference empty. In the copy the partner must be
        // the copy's own lid, at (5, 0, 0) + (0, 1, 0); the template's lid would give (0, 1, 0).
        probe.partner = root.addChild("Lid", kUp);
    });
    Object& copy = world.scene().instantiate(world.scene().resource("Crate"), Pose{{5, 0, 0}});
    EXPECT_EQ(copy.name(), "Crate(Clone)");
    EXPECT_EQ(copy.get<Probe>()->seenAt, Vec3(5, 1, 0));
}

TEST_F(SceneTest, DelayedCallsFollowScaledTimeAndTheirScript) {
    Puppet& script = addPuppet();
    int once = 0, repeated = 0, cancelled = 0;
    script.after(0.5f, "once", [&] { ++once; });
    // The first call is due after 0.1 s and the next ones 0.2 s apart, so half a second holds
    // three: at 0.1, 0.3 and 0.5.
    script.every(0.1f, 0.2f, "repeated", [&] { ++repeated; });
    script.after(0.1f, "cancelled", [&] { ++cancelled; });
    script.after(0.2f, "cancelled", [&] { ++cancelled; });
    // One cancellation drops both calls that share the name.
    script.cancelCalls("cancelled");
    // Hiding the object does not hold up its delayed calls, which are all counted below while it
    // is hidden.
    script.object().hide();

    world.game().clock().timeScale = 0;
    world.run(1);
    world.game().clock().timeScale = 1;
    // 29 frames make about 0.483 s, just short of the 0.5 s that the single call waits for; the
    // next frame reaches it. The second at time scale zero has added nothing.
    world.run(29 * TestGame::kFrame);
    EXPECT_EQ(once, 0);
    world.frame();
    EXPECT_EQ(std::tuple(once, repeated, cancelled), std::tuple(1, 3, 0));

    script.object().destroy();
    world.run(1);
    EXPECT_EQ(repeated, 3);
}

TEST_F(SceneTest, RoutinesSurviveDisablingButNotDeactivation) {
    Puppet& script = addPuppet();
    int count = 0;
    script.startRoutine(countEvery(0.25f, count));
    // A disabled script keeps its routines: one second still holds four waits of 0.25 s.
    script.setEnabled(false);
    world.run(1);
    EXPECT_EQ(count, 4);

    // Hiding the object drops the running routine, and the one started while it is hidden does not
    // run either. Showing it again revives neither, so the count stays at four.
    script.object().hide();
    script.startRoutine(countEvery(0.25f, count));
    script.object().show();
    world.run(1);
    EXPECT_EQ(count, 4);
}

TEST_F(SceneTest, AtTimeScaleZeroFramesRunAndStepsDoNot) {
    Puppet& script = addPuppet();
    int steps = 0;
    std::vector<float> frameTimes;
    // The second step sets the time scale to zero, and no third step follows in either frame. The
    // first frame keeps the 0.1 s that it was given, while the second still calls onFrame but with
    // a delta of zero.
    script.step = [&] { script.clock().timeScale = ++steps == 2 ? 0 : 1; };
    script.frame = [&] { frameTimes.push_back(script.deltaTime()); };
    world.frame(0.1f);
    world.frame(0.1f);
    EXPECT_EQ(steps, 2);
    EXPECT_THAT(frameTimes, ElementsAre(0.1f, 0));
}

TEST_F(SceneTest, AnEmptyReferenceEndsOneCallbackAndIsLoggedOnce) {
    const Ref<Object> target = world.scene().addObject("Target");
    int reached = 0, neighbour = 0;
    addPuppet().frame = [&] {
        target->show();
        ++reached;
    };
    addPuppet().frame = [&] { ++neighbour; };
    // The target lives until the end of the first frame, so show() succeeds once. In the other
    // four frames the empty reference ends the callback before the count, while the neighbour runs
    // all five times.
    target->destroy();
    world.run(5 * TestGame::kFrame);

    EXPECT_FALSE(target);
    EXPECT_EQ(std::pair(reached, neighbour), std::pair(1, 5));
    EXPECT_THAT(world.game().errors(), ElementsAre(HasSubstr("Puppet")));
    // The destructor of TestGame compares the number of errors with this and would otherwise fail
    // the test.
    world.expectedErrors = 1;
}

TEST_F(SceneTest, SubscriptionsAndTweensEndWithTheirOwner) {
    Puppet& owner = addPuppet();
    Object& moved = world.scene().addObject("Moved");
    Event<int> event;
    int sum = 0;
    event.subscribe(owner, [&](int value) { sum += value; });
    tweenPosition(owner, moved, {10, 0, 0}, 1).ease(Ease::Linear);
    event.raise(1);
    world.run(29 * TestGame::kFrame);

    // The owner still gets the frame in which it is destroyed, so the tween runs for 30 frames in
    // all: half of its second, and 5 of the 10 units.
    owner.destroy();
    world.run(1);
    event.raise(10);
    EXPECT_EQ(sum, 1);
    EXPECT_NEAR(moved.position().x, 5, 1e-3f);
}

TEST_F(SceneTest, ATweenStartsFromTheValueAfterItsDelay) {
    Object& moved = world.scene().addObject("Moved");
    int completed = 0;
    tweenPosition(addPuppet(), moved, {4, 0, 0}, 0.5f).delay(0.5f).loops(2, Tween::Loop::PingPong).onComplete([&] {
        ++completed;
    });
    world.run(0.25f);
    // Moved during the delay, so the tween must start from 2 and not from 0. It reaches 4 after
    // one second, returns to 2 in its second loop and completes once for both loops.
    moved.setPosition({2, 0, 0});
    world.run(0.75f);
    EXPECT_NEAR(moved.position().x, 4, 0.01f);
    world.run(1);
    EXPECT_EQ(moved.position().x, 2);
    EXPECT_EQ(completed, 1);
}

TEST_F(SceneTest, WhatMovesInStepsIsSeenMovingEvenlyInFrames) {
    Puppet& mover = addPuppet();
    Object& object = mover.object();
    std::vector<float> seen;
    // Travels one unit per second whatever the length of a step, so two neighbouring frames should
    // see positions one frame time apart.
    mover.step = [&] { object.setPosition(object.position() + kForward * mover.deltaTime()); };
    mover.frame = [&] {
        // Steps and frames need not coincide. The position read here has to be blended between
        // steps, or some frames would see no movement and others too much.
        seen.push_back(object.position().z);
        object.rotate({0, 1, 0}); // Must not disturb the travel.
    };
    world.run(1);
    for (std::size_t i = 2; i < seen.size(); ++i)
        EXPECT_NEAR(seen[i] - seen[i - 1], TestGame::kFrame, 1e-4f) << "frame " << i;
}

TEST_F(SceneTest, LookupsFollowNamesTagsAndActivity) {
    Scene& scene = world.scene();
    // Comes first in the scene and has the same name as the visible panel, so the lookup must pass
    // over it because it is inactive.
    Object& hidden = scene.addObject("Panel");
    hidden.hide();
    Object& panel = scene.addObject("Canvas").addChild("Panel");
    Object& button = panel.addChild("Ok");
    button.setTag("Button");
    Puppet& script = button.add<Puppet>();

    EXPECT_EQ(scene.find("Panel").get(), &panel);
    // A path may begin at any depth: this Panel is itself a child of Canvas.
    EXPECT_EQ(scene.find("Panel/Ok").get(), &button);
    EXPECT_EQ(scene.findByTag("Button").get(), &button);
    EXPECT_EQ(scene.findComponent<Script>().get(), &script);

    button.setName("Cancel");
    EXPECT_FALSE(scene.find("Ok"));
    // Under a hidden parent the button becomes inactive, so the scene's searches lose it, while a
    // direct question to the parent still finds it.
    button.setParent(&hidden);
    EXPECT_FALSE(scene.findByTag("Button") || scene.findComponent<Puppet>());
    EXPECT_TRUE(hidden.child("Cancel"));
}

TEST_F(SceneTest, ANewParentKeepsTheWorldPose) {
    Object& parent = world.scene().addObject("Parent", {1, 2, 3}, euler(0, 90, 0));
    parent.setLocalScale(Vec3(2));
    Object& child = world.scene().addObject("Child", {5, 2, 3});
    child.setParent(&parent);
    // The child lies 4 units along world x, which is the parent's forward after its turn. Halved
    // by the scale of 2, that gives 2 along local z.
    EXPECT_LT(distance(child.localPosition(), Vec3(0, 0, 2)), 1e-4f);
    EXPECT_EQ(child.worldScale(), Vec3(1));
    // Moves along the parent's own forward, so the child goes from x = 5 to x = 6.
    parent.translate(kForward);
    EXPECT_LT(distance(child.position(), Vec3(6, 2, 3)), 1e-4f);
}

TEST_F(SceneTest, ThePoolHandsOutACopyOnceAndReusesIt) {
    const TemplatePtr star = world.scene().defineTemplate("Star", [](Object&) {});
    ObjectPool& pool = world.scene().shared<ObjectPool>();
    Object& first = pool.spawn(star, {});
    pool.despawn(first);
    // The second despawn must change nothing. If the pool held the copy twice, the next two spawns
    // would hand out the same object.
    pool.despawn(first);
    EXPECT_EQ(&pool.spawn(star, {}), &first);
    EXPECT_NE(&pool.spawn(star, {}), &first);
    EXPECT_TRUE(first.active());
}

// Each yield reports progress and ends one portion of the work, leaving three objects behind.
// Running off the end counts as the full 1.
SceneBuild buildInQuarters(Scene& scene) {
    for (const float done : {0.25f, 0.5f, 0.75f}) {
        scene.addObject("Quarter");
        co_yield done;
    }
}

TEST(SceneLoading, TakesEffectAfterTheFrameAndReportsTrueProgress) {
    TestGame world({.scenes = {{"Town", buildInQuarters, 4}}});
    Game& game = world.game();
    const std::shared_ptr<const SceneLoad> load = game.loadSceneAsync("Town");
    std::vector<float> progress;
    // One portion is built per frame. The old scene is still current in the frame that reports 1,
    // and the new one takes over in the frame after, which ends the loop.
    for (world.frame(); world.scene().name() == "Empty"; world.frame())
        progress.push_back(load->progress);
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1));

    const Ref<Object> old = world.scene().find("Quarter");
    // Loads by the number given in the settings above. The old scene and its objects stay until
    // the next frame has run.
    game.loadScene(4);
    EXPECT_TRUE(old);
    world.frame();
    EXPECT_FALSE(old);
    EXPECT_EQ(world.scene().findAll("Quarter").size(), 3);
    EXPECT_THROW(game.loadScene("Nowhere"), std::runtime_error);
}

} // namespace
} // namespace rw
