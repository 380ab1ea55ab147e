/*
 * Plays the driving test stage by stage and checks how it is judged. A Candidate stores the
 * preferences and loads the scene; a FunctionTestPilot then drives by a brief that holds a stage
 * and, if wanted, one mistake to make and the corners of a wrong route. The outcome is read from
 * the cockpit's list of faults and its score, from the buttons on the panel and from the saved
 * progress. Some tests take the controls from the pilot halfway, and the last ones cover the stage
 * selector and the spoken prompts.
 */
#include "cockpit/function_test/g_stop_linecollider.hpp"
#include "cockpit/referee.hpp"
#include "cockpit/virtualjoystick.hpp"
#include "content/function_test/test_grounds.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "game_test.hpp"
#include "layout_check.hpp"
#include "playtest/pilots/function_test.hpp"
#include "shell/modes/scroll_rect_snap.hpp"

namespace rw {
namespace {

using enum Penalty;
using playtest::FunctionTestPilot;
using testing::ElementsAre;
using testing::IsEmpty;
using Step = Instructor::Step;

class Candidate : public PlayedGame {
public:
    // The preferences are written before enter loads the scene, so that the scene starts with
    // them. By default the whole test is open, and with it the stages before it. Only a rate of 30
    // sets the frame rate flag; another value leaves it off.
    explicit Candidate(int openStage = Stages::WholeTest, CarSlot slot = kDefaultCar, int frameRate = 60) {
        prefs().setInt(pref::btnnum, openStage);
        prefs().setInt(pref::FPSActive, frameRate == 30);
        enter(scenes::FunctionTest, Mode::FunctionTest, slot);
    }

    GearSwich& cockpit() { return the<GearSwich>(); }
    // Returns the pilot's final status, which is "done" when the brief was carried out; the tests
    // compare it so that a pilot that got stuck is not mistaken for a result.
    std::string take(FunctionTestPilot::Brief brief) {
        return fly(std::make_unique<FunctionTestPilot>(std::move(brief)), 600);
    }
    /// Lets the robot play up to a step, and takes over.
    void reach(Step step, int stage = Stages::EquipmentCheck) {
        setPilot(std::make_unique<FunctionTestPilot>(FunctionTestPilot::Brief{stage}));
        // A failed ASSERT leaves only this function, not the test that called it, and it needs a
        // function that returns void.
        ASSERT_TRUE(runUntil([&] { return the<Instructor>().step() == step; }, 120));
        // Without this the pilot would go on working the controls against the keys that the test
        // presses.
        setPilot(nullptr);
    }
    /// Answers every panel up to the result.
    void sitItOut() {
        // Ends at the first panel without an OK button, which is the result with its home button,
        // or when no panel comes within 60 s.
        while (runUntil([&] { return cockpit().panelShown(); }, 60) && control("gamjumokwin"))
            tap("gamjumokwin");
    }
    // Keeps the order in which the entries were made. The list also holds verdicts that cost
    // nothing, such as Passed and ParkingAccepted, so a clean run is not an empty list.
    std::vector<Penalty> faults() {
        std::vector<Penalty> codes;
        for (const Fault& fault : cockpit().faults)
            codes.push_back(Penalty(fault.code));
        return codes;
    }
    /// 1 is OK, 2 replay and 3 home.
    std::string buttons() {
        // Joins the digits of the buttons on show: "123" is a panel with all three, "3" one that
        // only leads home.
        return format("{}{}{}", control("gamjumokwin") ? "1" : "", control("playagainbtn") ? "2" : "",
                      control("homebtn") ? "3" : "");
    }
};

struct Attempt {
    CarSlot slot;
    int randomvar, frameRate;
};

class WholeTest : public testing::TestWithParam<Attempt> {};

TEST_P(WholeTest, IsPassedWithoutAFaultAndEarnsTheLicence) {
    Candidate game(Stages::WholeTest, GetParam().slot, GetParam().frameRate);
    // Set before the pilot starts, so that both variants are played by plan and not by chance.
    game.the<Instructor>().randomvar = GetParam().randomvar;
    ASSERT_EQ(game.take({}), "done");
    EXPECT_THAT(game.faults(), ElementsAre(ParkingAccepted, Passed));
    EXPECT_EQ(game.cockpit().score, 100);
    EXPECT_EQ(game.the<Instructor>().step(), Step::Finishing) << "the sudden stop was staged";
    EXPECT_EQ(game.prefs().getInt(pref::FreeJuhang1), 1);
    EXPECT_EQ(game.buttons(), "3");
}

// Gives 11 attempts: three single ones, then two cars with two variants at two frame rates each,
// which makes eight.
std::vector<Attempt> attempts() {
    std::vector<Attempt> all{{CarSlot::Metroliner, 0, 60}, {CarSlot::Retrowave, 1, 60}, {CarSlot::Lumo, 0, 60}};
    for (const CarSlot slot : {kDefaultCar, CarSlot::Packhorse})
        for (const int randomvar : {0, 1})
            for (const int frameRate : {60, 30})
                all.push_back({slot, randomvar, frameRate});
    return all;
}

INSTANTIATE_TEST_SUITE_P(FunctionTest, WholeTest, testing::ValuesIn(attempts()), [](const auto& test) {
    return format("Slot{}Random{}At{}", number(test.param.slot), test.param.randomvar, test.param.frameRate);
});

TEST(FunctionTest, EachStageOpensTheNextAndEarnsNoLicence) {
    Candidate game(Stages::EquipmentCheck);
    // The stages count from 0, and passing one stores the next: after stage 2 the preference holds
    // 3. Each round therefore relies on the one before to have opened its stage.
    for (int stage = 0; stage < Stages::WholeTest; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_EQ(game.take({stage}), "done");
        EXPECT_EQ(game.cockpit().score, 100);
        // The bay adds ParkingAccepted to the Passed that each stage ends with.
        EXPECT_EQ(game.faults().size(), stage == Stages::Bay ? 2 : 1);
        EXPECT_EQ(game.prefs().getInt(pref::btnnum), stage + 1);
        game.tap("homebtn");
        game.frame();
    }
    EXPECT_EQ(game.prefs().getInt(pref::FreeJuhang1), 0);
}

// One row of the table: the fault to provoke, where, and what it should cost. A fault that offers
// "123" has 0 points here, as it ends the attempt instead of lowering the score.
struct Mistake {
    Penalty code;
    int stage;
    int points;
    std::string_view buttons = "1";
    std::vector<Penalty> onTheWay{}; ///< What cannot be avoided before it.
};

// The points are those of the row's own fault. For Kerb the car has to cross the yellow line
// first; that fault is listed in onTheWay, and its 15 points are not counted in the 0.
const Mistake kMistakes[] = {
    {TooEarly, Stages::EquipmentCheck, 5},
    {WrongControl, Stages::EquipmentCheck, 5},
    {TimeUp, Stages::EquipmentCheck, 5},
    {NeverStarted, Stages::EquipmentCheck, 0, "123"},
    {NeverStarted, Stages::PullingAway, 0, "123"},
    {EngineOff, Stages::PullingAway, 5},
    {NoSignalAtStart, Stages::PullingAway, 5},
    {SignalLeftOn, Stages::PullingAway, 5},
    {CourseTimeOver, Stages::Hill, 3},
    {HillStopMissed, Stages::Hill, 0, "123"},
    {RolledBack, Stages::Hill, 10},
    {RolledBackFar, Stages::Hill, 0, "123", {RolledBack}},
    {SlowOffTheHill, Stages::Hill, 0},
    {Speeding, Stages::Crossing, 3},
    {RedLight, Stages::Crossing, 0, "123"},
    {StoodInCrossing, Stages::Crossing, 5},
    {BayApproachSkipped, Stages::Bay, 5},
    {NotParked, Stages::Bay, 0, "123"},
    {BayLine, Stages::Bay, 10},
    {ParkingTimeOver, Stages::Bay, 10},
    {ParkedWithoutBrake, Stages::Bay, 10},
    {ParkingAccepted, Stages::Bay, 0},
    {NoSignalAtCrossing, Stages::LeftTurn, 5},
    {RedLight, Stages::LeftTurn, 0, "123"},
    {SuddenStopFailed, Stages::SuddenStop, 10},
    {TooSlow, Stages::Acceleration, 10},
    {YellowLine, Stages::Acceleration, 15},
    {Kerb, Stages::Acceleration, 0, "123", {YellowLine}},
    {NoSignalAtFinish, Stages::WholeTest, 5, "1", {ParkingAccepted}},
};

class OneMistake : public testing::TestWithParam<Mistake> {};

TEST_P(OneMistake, StopsTimeAndCostsItsPoints) {
    const Mistake& mistake = GetParam();
    Candidate game;
    // The pilot is set without take(), so that the test can stop between the unavoidable faults
    // and the one it is about.
    game.setPilot(std::make_unique<FunctionTestPilot>(FunctionTestPilot::Brief{mistake.stage, mistake.code}));
    GearSwich& cockpit = game.cockpit();
    // With nothing on the way this holds at once, and the score is taken untouched. For
    // RolledBackFar it waits for RolledBack, so that its 10 points are gone before the score is
    // noted.
    ASSERT_TRUE(game.runUntil([&] { return cockpit.faults.size() >= mistake.onTheWay.size(); }, 600));
    const int before = cockpit.score;
    // Any status but "driving" ends the wait, also that of a pilot that gave up; the status is
    // printed if the faults then differ.
    ASSERT_TRUE(game.runUntil([&] { return game.pilotStatus() != "driving"; }, 600));

    std::vector<Penalty> expected = mistake.onTheWay;
    expected.push_back(mistake.code);
    EXPECT_EQ(game.faults(), expected) << game.pilotStatus();
    EXPECT_EQ(before - cockpit.score, mistake.points);
    EXPECT_EQ(cockpit.scoretext->text(), std::to_string(cockpit.score));
    // A cost of 5 is written "-5", while a cost of 0 leaves the text empty.
    EXPECT_EQ(game.the<Referee>().panel.gamjumtxt2->text(), mistake.points ? std::to_string(-mistake.points) : "");
    EXPECT_FALSE(game.the<Referee>().panel.scoreBlock->activeSelf()) << "a fault shows no final score";
    EXPECT_EQ(game.buttons(), mistake.buttons);
    EXPECT_EQ(game.game().clock().timeScale, 0);
}

INSTANTIATE_TEST_SUITE_P(FunctionTest, OneMistake, testing::ValuesIn(kMistakes), [](const auto& test) {
    return format("Code{}InStage{}", int(test.param.code), test.param.stage);
});

struct WrongWay {
    std::string_view name;
    int stage;
    std::vector<Vec3> corners;
};

// Each name becomes the name of a test, so it must be unique and made of letters and digits. The
// corners are in driving order: the first route stays on z = -44 past the junction at x = 3, the
// second turns there and then leaves to the right at z = -3.
const WrongWay kWrongWays[] = {
    {"PastTheJunction", Stages::Crossing, {{30, 0, -44}, {-30, 0, -44}}},
    {"RightAtTheCrossing", Stages::Crossing, {{30, 0, -44}, {3, 0, -44}, {3, 0, -3}, {30, 0, -3}}},
    {"LeftAtTheCrossing", Stages::Crossing, {{30, 0, -44}, {3, 0, -44}, {3, 0, 3}, {-30, 0, 3}}},
    {"RightInsteadOfLeft", Stages::LeftTurn, {{50, 0, 3}, {3, 0, 3}, {3, 0, 30}}},
    {"StraightInsteadOfLeft", Stages::LeftTurn, {{50, 0, 3}, {-30, 0, 3}}},
    {"TheShortCut", Stages::SuddenStop, {{-40, 0, -34}, {-40, 0, -3}, {-20, 0, -3}}},
};

class WrongTurn : public testing::TestWithParam<WrongWay> {};

TEST_P(WrongTurn, IsNoticed) {
    Candidate game;
    ASSERT_EQ(game.take({GetParam().stage, WrongCourse, GetParam().corners}), "done");
    // Only the last entry is compared, since the wrong route may cause other faults before it.
    EXPECT_EQ(game.faults().back(), WrongCourse);
    EXPECT_EQ(game.buttons(), "123");
}

INSTANTIATE_TEST_SUITE_P(FunctionTest, WrongTurn, testing::ValuesIn(kWrongWays),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(FunctionTest, AFailedStageRecordsNothing) {
    Candidate game(Stages::Acceleration);
    ASSERT_EQ(game.take({Stages::Acceleration, Failed}), "done");
    EXPECT_EQ(game.faults().back(), Failed);
    EXPECT_EQ(game.buttons(), "3");
    EXPECT_EQ(game.prefs().getInt(pref::btnnum), Stages::Acceleration);
    EXPECT_TRUE(game.shows("You need 80 points to pass"));
    // Its one button takes the key that answers every other panel, and leads back to the stages.
    game.key(Key::Return, true);
    // The key has to be down for a frame, or the game would never see it pressed.
    game.frame();
    game.key(Key::Return, false);
    game.run(0.1f);
    EXPECT_TRUE(game.the<Instructor>().scrollp->activeSelf());
    EXPECT_EQ(game.cockpit().score, 100);
}

TEST(FunctionTest, EachTaskLeftUndoneCostsOnceAndEightyStillPasses) {
    for (const CarSlot slot : {kDefaultCar, CarSlot::Packhorse}) {
        Candidate game(Stages::WholeTest, slot);
        game.reach(Step::GearsExplained);
        game.runUntil([&] { return game.the<Instructor>().step() == Step::IntoGear; }, 20);
        // A manual car is put in second while the task waits, with C held around the change. It
        // must end with the same faults as the automatic one.
        if (isManual(slot)) {
            game.key(Key::C, true);
            game.run(0.2f);
            game.press(Key::Num2);
            game.run(1);
            game.key(Key::C, false);
            ASSERT_EQ(game.cockpit().imt6->GearNum, 2);
        }
        game.sitItOut();
        // Four tasks at 5 points each bring 100 down to 80, which is just enough to pass.
        EXPECT_THAT(game.faults(), ElementsAre(TimeUp, TimeUp, TimeUp, TimeUp, Passed));
        EXPECT_EQ(game.cockpit().score, 80);
        const PenaltyPanel& panel = game.the<Referee>().panel;
        EXPECT_TRUE(panel.scoreBlock->active());
        EXPECT_EQ(panel.score->text(), "80");
        // Passing the first stage alone would store 1, less than what is already there.
        EXPECT_EQ(game.prefs().getInt(pref::btnnum), Stages::WholeTest) << "progress is never lowered";
    }
}

TEST(FunctionTest, AControlLeftWrongDoesNotSpoilTheNextTask) {
    // The high beam in place of the headlights, and the lever left in D without a foot on the brake.
    for (const auto& [step, key] : {std::pair(Step::Headlights, Key::I), std::pair(Step::IntoGear, Key::D)}) {
        Candidate game;
        game.reach(step);
        game.press(key);
        ASSERT_TRUE(game.runUntil([&] { return game.cockpit().panelShown(); }, 11));
        // A new pilot takes over with the panel still up and the control still wrong, and has to
        // finish the stage from there.
        ASSERT_EQ(game.take({Stages::EquipmentCheck}), "done");
        EXPECT_THAT(game.faults(), ElementsAre(TimeUp, Passed));
    }
}

TEST(FunctionTest, APanelHoldsAllSoundOnceItsOwnHasEnded) {
    Candidate game;
    game.take({Stages::Crossing, Speeding});
    EXPECT_FALSE(game.game().audio().listenerPaused);
    // A panel sets the time scale to 0, so a pause timed by scaled time would never come.
    game.run(4);
    EXPECT_TRUE(game.game().audio().listenerPaused);
    game.tap("gamjumokwin");
    EXPECT_FALSE(game.game().audio().listenerPaused);
    EXPECT_EQ(game.game().clock().timeScale, 1);
}

TEST(FunctionTest, TheReminderToCancelTheSignalComesInTimeToObey) {
    // The robot pulls away at 16 with the left signal on, and cancels it as soon as it is reminded.
    Candidate game;
    const SceneGinung& course = game.the<SceneGinung>();
    game.setPilot(std::make_unique<FunctionTestPilot>(FunctionTestPilot::Brief{Stages::PullingAway}));
    using enum SceneGinung::StartCheck;
    ASSERT_TRUE(game.runUntil([&] { return course.z == SignalOff; }, 120));
    const double reminded = game.game().clock().time();
    ASSERT_TRUE(game.runUntil([&] { return course.z == Done; }, 30));
    // Three seconds are what the driver has at least between being told and being judged.
    EXPECT_GE(game.game().clock().time() - reminded, 3) << "from the reminder to the judgment";
    EXPECT_THAT(game.faults(), IsEmpty());
}

TEST(FunctionTest, TheBayRefusesACarThatWentInNoseFirst) {
    Candidate game;
    game.reach(Step::Driving, Stages::Bay);
    // Leads the car past the bay along z = 38, back to x = 27 and then in towards smaller z. At a
    // heading of 180 it faces the way it moves, so it goes in nose first. The stops of 0.2 s let
    // the course notice each spot.
    for (const Vec3& spot : {Vec3(15, 0.8f, 38), Vec3(35, 0.8f, 38), Vec3(27, 0.8f, 28.2f), Vec3(27, 0.8f, 24)}) {
        game.place("Car", content::kTestGroundsOrigin + spot, 180);
        game.run(0.2f);
    }
    EXPECT_TRUE(game.shows("facing out"));
    // The same spot as the last, now turned to face out; only the heading makes the difference.
    game.place("Car", content::kTestGroundsOrigin + Vec3(27, 0.8f, 24), 0);
    game.run(0.2f);
    EXPECT_THAT(game.faults(), ElementsAre(ParkingAccepted));
}

TEST(FunctionTest, FullLockFromTheWhiteLineLeadsIntoTheBayAsTheInstructorSays) {
    Candidate game;
    game.setPilot(std::make_unique<FunctionTestPilot>(FunctionTestPilot::Brief{Stages::Bay}));
    ASSERT_TRUE(game.runUntil([&] { return game.shows("Steer fully right"); }, 40));
    game.setPilot(nullptr);
    game.key(Key::Z, true);
    game.key(Key::Right, true);
    game.run(4);
    game.press(Key::R);
    game.key(Key::Z, false);
    const Object& car = *game.cockpit().CarPack;
    // Reversing on right lock swings the nose to the left until it points nearly along +z, the
    // heading that the bay accepts. A sideways part of 0.12 is about 7 degrees off.
    ASSERT_TRUE(game.runUntil([&] { return car.forward().x < 0.12f; }, 30));
    game.key(Key::Right, false);
    EXPECT_TRUE(game.runUntil([&] { return game.shows("You are in"); }, 30));
    EXPECT_THAT(game.faults(), IsEmpty());
}

TEST(FunctionTest, APassAtTheCoursesVeryEndIsRecordedToo) {
    Candidate game(Stages::Hill);
    game.reach(Step::Driving, Stages::Hill);
    game.place("Car", content::kTestGroundsOrigin + Vec3(132, 0.8f, 31), 180);
    game.run(0.2f);
    // The stage and the end of the course each enter a pass here, and the progress must still go
    // up by just one stage.
    EXPECT_THAT(game.faults(), ElementsAre(Passed, Passed));
    EXPECT_EQ(game.prefs().getInt(pref::btnnum), Stages::Hill + 1);
}

TEST(StageSelector, OpensOnlyAnUnlockedCardInTheMiddle) {
    Candidate game(Stages::Hill);
    const ScrollRectSnap_CS& strip = game.the<ScrollRectSnap_CS>();
    const auto tapAndWait = [&](std::string_view card) {
        game.tap(card);
        game.run(1.5f);
    };
    game.run(1);
    EXPECT_EQ(strip.minButtonNum, Stages::Hill);
    // The first tap brings the locked card to the middle, and the second tries to open it. The
    // strip must stay, and the engine must stay off.
    tapAndWait("buttonclick3");
    tapAndWait("buttonclick3");
    EXPECT_EQ(strip.minButtonNum, Stages::Crossing);
    EXPECT_TRUE(strip.FullScroll->activeSelf());
    EXPECT_FALSE(game.cockpit().keyswnum);

    // A drag of two cards, less a little, snaps to the second.
    game.touch(1, TouchPhase::Began, {400, 360});
    // Moves 540 to the right in steps of 20, with a frame before each so that they arrive as
    // separate movements. Steps of 20 are exact in a float, so the loop does reach 940.
    for (float x = 400; x <= 940; x += 20) {
        game.frame();
        game.touch(1, TouchPhase::Moved, {x, 360});
    }
    game.touch(1, TouchPhase::Ended, {940, 360});
    game.run(1);
    EXPECT_NEAR(game.control("buttonclick1")->rect.centre().x, 640, 1);
    expectSoundLayout(game);
    tapAndWait("buttonclick1");
    EXPECT_FALSE(strip.FullScroll->activeSelf());
    EXPECT_TRUE(game.cockpit().keyswnum);
    game.cockpit().showCountdown(4.5f); // with what it counts
    expectSoundLayout(game);
    game.cockpit().gamjumwin(RedLight);
    expectSoundLayout(game);
    // Clears the panel of the red light, so that the next one is checked by itself.
    game.the<Referee>().acknowledge();
    game.cockpit().score = 60; // a fail has the longest message
    game.the<Referee>().endTest();
    EXPECT_EQ(game.the<Referee>().panel.gamjumtxt2->text(), "FAIL");
    expectSoundLayout(game);
}

TEST(StageSelector, EnterOpensTheCardInTheMiddleAndOnlyThatCardShowsIt) {
    Candidate game(Stages::Hill);
    game.run(1);
    // Covers the locked cards too: of the whole strip, just the one in the middle may show the
    // key.
    for (int stage = 0; stage < Stages::Count; ++stage)
        EXPECT_EQ(game.control(format("buttonclick{}", stage))->object->child("KeyCap")->activeSelf(),
                  stage == Stages::Hill)
            << stage;
    game.press(Key::Return);
    game.run(1.5f);
    EXPECT_FALSE(game.the<ScrollRectSnap_CS>().FullScroll->activeSelf());
    EXPECT_TRUE(game.cockpit().keyswnum);
}

TEST(StageSelector, SendsTheMotorbikeBack) {
    Candidate game(Stages::Hill, CarSlot::Patrol);
    game.run(1);
    EXPECT_FALSE(game.control("buttonclick2"));
    EXPECT_TRUE(game.shows("Choose another vehicle"));
    game.tap("Menu");
    game.frame();
    EXPECT_EQ(game.scene().name(), scenes::Menu);
}

TEST(SpokenPrompts, DependOnTheModeAndOnAVoice) {
    struct Case {
        Mode mode;
        Prompt prompt;
        // Counts the entries after the second call alone, as the first one must leave none.
        std::size_t times;
    };
    for (const Case& test : {Case{Mode::FreeDriving, Prompt::LeftIn100, 2}, Case{Mode::FreeDriving, Prompt::Arrived, 1},
                             Case{Mode::RoadTest, Prompt::Arrived, 0}, Case{Mode::RoadTest, Prompt::TurnRight, 1},
                             Case{Mode::Parking, Prompt::Deduction, 0}}) {
        PlayedGame game;
        game.prefs().setString(pref::Language2, "en-US");
        game.enter(scenes::Parking, test.mode);
        game.the<GearSwich>().VoiceMessage(test.prompt);
        // Long enough for the voice to be found but not to be ready, so the first message must be
        // dropped and not kept for later.
        game.run(2.1f);
        EXPECT_THAT(game.game().speech().transcript(), IsEmpty()) << "before the voice is found, and while it warms up";
        game.the<GearSwich>().VoiceMessage(test.prompt);
        EXPECT_EQ(game.game().speech().transcript().size(), test.times) << int(test.mode) << ", " << int(test.prompt);
    }
}

} // namespace
} // namespace rw
