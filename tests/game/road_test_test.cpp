/*
 * Takes the road test with a scripted pilot whose habits can be spoiled one by one, and checks
 * which faults are noted, what the score comes to and what the player sees and hears. Most tests
 * set the car down shortly after the start of a leg, hand the wheel to the pilot and wait for a
 * panel, which stops the clock, or for a condition of their own. The outcome is read from the
 * referee, from the cockpit's list of faults, from the controls on the screen and from the
 * transcript of the voice. Where no drive could bring a case about, the test moves the car or
 * calls the referee itself.
 */
#include "playtest/pilots/road_test.hpp"

#include "cockpit/road_test/coach.hpp"
#include "cockpit/road_test/guidance.hpp"
#include "cockpit/road_test/sound_zones.hpp"
#include "cockpit/road_test/start_col.hpp"
#include "cockpit/road_test/stop_zones.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/speech.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "front_end.hpp"
#include "layout_check.hpp"
#include "vehicle/damage/vehicle_damage.hpp"

namespace rw {
namespace {

using content::Manoeuvre;
using playtest::Habits;
using playtest::RoadTestPilot;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The legs of the route, by what is on them.
enum Leg : int { Centre = -1, First, Avenue, School, Pocket, Tunnel, Truck, UTurn, Last = 9 };

// The helpers that read the referee or the cockpit need the city to be loaded, so startOn or a
// start from the menu comes first.
class RoadTestGame : public FrontEnd {
public:
    using FrontEnd::FrontEnd;

    /// On empty roads, near the start of a leg: in the lane in which the route joins it, or in the outer one.
    void startOn(Leg leg, Mode mode = Mode::RoadTest, bool outerLane = false) {
        // Set before the scene is entered, because the tests compare what is shown and spoken with
        // English words.
        prefs().setString(pref::Language2, "en-US");
        enter(scenes::City, mode);
        scene().find("Traffic")->hide();
        run(2.1f); // The voice is ready by now.
        if (leg == Centre)
            return;
        const auto& legs = scene().shared<content::TestRoute>().legs;
        // The first leg has no leg before it whose turn could be looked up, so it takes the last
        // lane of its road, as does a start in the outer lane. The others take the lane into which
        // the previous turn leads: for School, leg 2, that is the end of the turn of leg 1.
        const content::Lane& lane = leg == First || outerLane ? legs[leg].way->lanes.back() : *legs[leg - 1].turn->to;
        const content::PathPoint point = lane.centre.at(legs[leg].from + 25);
        // The car has not driven here, so the way out of the centre is marked as done and the
        // route is told which leg has begun. Otherwise both would still be where they are at the
        // start of a test.
        referee().z = StartCol::Done;
        the<RouteProgress>().begin(leg);
        cockpit().imt->standOn(content::Spot{point.position, point.heading()}.pose());
    }
    /// Until the first panel.
    void driveWith(const Habits& habits) {
        // Also ends when the pilot reports anything but driving, or after 200 s. Nothing is
        // returned, so callers have to check for themselves what was reached.
        setPilot(std::make_unique<RoadTestPilot>(habits));
        runUntil([this] { return cockpit().panelShown() || pilotStatus() != "driving"; }, 200);
    }

    SceneJuhang& referee() { return the<SceneJuhang>(); }
    GearSwich& cockpit() { return *referee().imt3; }
    // Keeps the order in which the faults were noted, so a comparison with ElementsAre also
    // catches a wrong order and a fault too many.
    std::vector<int> codes() {
        std::vector<int> codes;
        for (const Fault& fault : cockpit().faults)
            codes.push_back(fault.code);
        return codes;
    }
};

// The result goes into the same list as the faults. A drive without mistakes therefore ends with
// kPassed alone and not with an empty list.
constexpr int kPassed = int(Penalty::Passed), kFailed = int(Penalty::Failed);

// The whole test

struct Candidate {
    int seed;
    CarSlot slot = kDefaultCar;
};
class LawfulCandidate : public testing::TestWithParam<Candidate> {};

TEST_P(LawfulCandidate, PassesWithFullMarksAmongTheTraffic) {
    RoadTestGame game({.seed = std::uint64_t(GetParam().seed)});
    game.openMenu(GetParam().slot);
    game.tap("Pu2");
    ASSERT_TRUE(game.arrivesIn(scenes::City));
    // Full marks would say little about a route that had come out too short.
    EXPECT_GT(game.scene().shared<content::TestRoute>().length(), 2000);

    // The traffic stays on here, unlike after startOn. The 1500 s are only a limit: the pilot has
    // to report that it is done within them.
    EXPECT_EQ(game.fly(playtest::makePilot("road-test"), 1500), "done");
    EXPECT_THAT(game.codes(), ElementsAre(kPassed));
    EXPECT_EQ(game.referee().score, 100);
    EXPECT_EQ(game.prefs().getInt(pref::FreeJuhang2), 1);
    EXPECT_THAT(game.game().speech().transcript(),
                testing::IsSupersetOf({"Turn left.", "Turn right.", "Go straight on.", "Make a U-turn."}));
}

INSTANTIATE_TEST_SUITE_P(RoadTest, LawfulCandidate,
                         testing::Values(Candidate{1}, Candidate{2}, Candidate{3}, Candidate{4}, Candidate{5},
                                         Candidate{6, CarSlot::Packhorse}),
                         [](const auto& info) {
                             // googletest takes only letters, digits and underscores in these
                             // names, hence the number of the car: seed 1 gives Seed1Car and that
                             // number.
                             return format("Seed{}Car{}", info.param.seed, number(info.param.slot));
                         });

// Single mistakes

constexpr int kDisqualified = 100;

struct Mistake {
    std::string name;
    Leg leg;
    Habits habits;
    int code;
    // Points taken from 100. The value kDisqualified takes them all and also tells the test which
    // panel to expect.
    int cost;
};
// googletest finds this function by its name and uses it to print the parameter. Without it a
// failure would list the bytes of the struct.
void PrintTo(const Mistake& mistake, std::ostream* out) {
    *out << mistake.name;
}

// What a habit costs depends on the leg: ignoring the lights is code 1 on Tunnel but 47 on First
// and UTurn, and leaving out the turn signal is 29 on Avenue but 31 on UTurn. Some rows change two
// habits, as TurnsTooFast does. In each row its own code has to be the first and only one noted,
// so a change to the route or to the pilot's defaults can upset rows that seem to have nothing to
// do with it.
const Mistake kMistakes[] = {
    {"EntersOnRed", Tunnel, {.obeysLights = false}, 1, 10},
    {"TurnsIntoTheMiddleLane", Avenue, {.swerve = {-3.6f, -12, -60}}, 5, 5},
    {"IgnoresPedestrians", First, {.yieldsToPedestrians = false}, 12, kDisqualified},
    {"CutsOverTheHatching", Pocket, {.swerve = {-2.6f, 64, 50}}, 14, 5},
    {"CrossesTheCentreLine", Tunnel, {.swerve = {-1.6f, 170, 130}}, 15, kDisqualified},
    {"MountsThePavement", Avenue, {.swerve = {3, 180, 130}}, 16, kDisqualified},
    {"StraddlesTwoLanes", Avenue, {.overLimit = -25, .swerve = {-1.4f, 190, 40}}, 17, 5},
    {"BrushesPastTheTruck", Truck, {.swerve = {1.1f, 122, 85}, .instead = Manoeuvre::Right}, 19, 7},
    {"CrossesASolidLine", First, {.swerve = {-1.4f, 22, 2}}, 20, 7},
    {"WaitsInGear", First, {.waitsInNeutral = false}, 22, 5},
    {"TurnsTooFast", Avenue, {.yieldsToPedestrians = false, .turnSpeed = 45}, 24, 10},
    {"Speeds", Avenue, {.turnSpeed = 80, .overLimit = 20}, 28, kDisqualified},
    {"TurnsWithoutSignal", Avenue, {.signalsTurns = false}, 29, 7},
    {"LeavesTheCentreWithoutSignal", Centre, {.signalsTurns = false}, 29, 7},
    {"MakesTheUTurnWithoutSignal", UTurn, {.signalsTurns = false}, 31, 7},
    {"ChangesLaneWithoutSignal", School, {.signalsLaneChanges = false}, 32, 7},
    {"SignalsTooLate", School, {.signalLead = 0.5f}, 33, 7},
    {"LeavesTheSignalOn", School, {.cancelsSignals = false, .overLimit = -18}, 34, 7},
    {"CrossesTwoLanesAtOnce", School, {.oneLaneAtATime = false}, 35, 7},
    {"TurnsTheWrongWay", Truck, {.instead = Manoeuvre::Left}, 36, kDisqualified},
    {"MissesTheUTurn", UTurn, {.instead = Manoeuvre::Left}, 36, kDisqualified},
    {"SpeedsPastTheSchool", School, {.overLimit = 6}, 37, kDisqualified},
    {"PullsAwayWithoutSignal", Centre, {.signalsToPullAway = false}, 39, 5},
    {"KeepsSignallingAfterPullingAway", Centre, {.cancelsSignals = false}, 40, 3},
    {"OverrunsTheEndBox", Last, {.parksBeyondMiddle = 6}, 41, 3},
    {"TurnsRightOnRedWithoutStopping", First, {.obeysLights = false}, 47, kDisqualified},
    {"MakesTheUTurnOnGreen", UTurn, {.obeysLights = false}, 47, kDisqualified},
};

class SingleMistake : public testing::TestWithParam<Mistake> {};

TEST_P(SingleMistake, StopsTimeAndCostsItsPoints) {
    const Mistake& mistake = GetParam();
    RoadTestGame game;
    // A pilot told to turn right instead starts in the outer lane, the others in the lane in which
    // the route joins the leg.
    game.startOn(mistake.leg, Mode::RoadTest, mistake.habits.instead == Manoeuvre::Right);
    game.driveWith(mistake.habits);
    // The pilot lets go before the panel is read, so that only the test's own tap can answer it.
    game.setPilot(nullptr);

    ASSERT_THAT(game.codes(), ElementsAre(mistake.code));
    const bool out = mistake.cost == kDisqualified;
    EXPECT_EQ(game.referee().score, 100 - mistake.cost);
    EXPECT_EQ(game.game().clock().timeScale, 0);
    // A deduction of 7 is shown as -7, while a disqualification shows no number.
    EXPECT_EQ(game.referee().panel.gamjumtxt2->text(), out ? "" : std::to_string(-mistake.cost));
    EXPECT_EQ(game.game().speech().transcript().back(), out ? "You are disqualified." : "Points deducted.");
    // The two panels exclude each other: one offers only a new start, the other only to go on. The
    // next check is an ASSERT because the tap below needs its button.
    EXPECT_EQ(game.control("playagainbtn").has_value(), out);
    ASSERT_NE(game.control("gamjumokwin").has_value(), out);
    if (!out) {
        game.tap("gamjumokwin");
        EXPECT_EQ(game.game().clock().timeScale, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(RoadTest, SingleMistake, testing::ValuesIn(kMistakes),
                         [](const auto& info) { return info.param.name; });

/// These cannot be made without a lesser fault on the way.
const Mistake kCompoundMistakes[] = {
    {"HitsTheTruck", Truck, {.swerve = {3, 112, 70}, .instead = Manoeuvre::Right}, 18, kDisqualified},
    {"TurnsLeftIntoTheOuterLane", Pocket, {.swerve = {7.2f, -22, -90}}, 25, 5 + 7},
    {"TurnsRightIntoTheInnerLane", Avenue, {.swerve = {-7.2f, -8, -70}}, 26, 5 + 7},
};

class CompoundMistake : public testing::TestWithParam<Mistake> {};

// The lesser fault may have any code, but its points are in the cost: 5 + 7 leaves 88. A
// disqualification leaves 0 whatever came before it.
TEST_P(CompoundMistake, IsReportedAfterTheLesserOne) {
    RoadTestGame game;
    game.startOn(GetParam().leg, Mode::RoadTest, GetParam().habits.instead == Manoeuvre::Right);
    game.setPilot(std::make_unique<RoadTestPilot>(GetParam().habits));
    // Goes on past the first panel, at which driveWith would have stopped, and so the pilot keeps
    // the wheel until the second fault.
    game.runUntil([&] { return game.codes().size() >= 2; }, 200);
    EXPECT_THAT(game.codes(), ElementsAre(testing::_, GetParam().code));
    EXPECT_EQ(game.referee().score, 100 - GetParam().cost);
}

INSTANTIATE_TEST_SUITE_P(RoadTest, CompoundMistake, testing::ValuesIn(kCompoundMistakes),
                         [](const auto& info) { return info.param.name; });

TEST(RoadTest, FreeDrivingForgivesAllOfItAndChimesAtTheSchool) {
    RoadTestGame game;
    game.startOn(Avenue, Mode::FreeDriving);
    game.setPilot(std::make_unique<RoadTestPilot>(Habits{.signalsTurns = false,
                                                         .signalsLaneChanges = false,
                                                         .obeysLights = false,
                                                         .yieldsToPedestrians = false,
                                                         .waitsInNeutral = false,
                                                         .overLimit = 6}));
    const auto schools = game.scene().findComponents<SafeZoneEnt>();
    const auto chiming = [](const Ref<SafeZoneEnt>& zone) { return zone->SpeedDing->isPlaying(); };
    EXPECT_TRUE(game.runUntil([&] { return std::ranges::any_of(schools, chiming); }, 120));
    // Another minute with all the bad habits. The pilot must still be driving at the end, since
    // one that had given up would make no faults either.
    game.run(60);
    EXPECT_EQ(game.pilotStatus(), "driving");
    EXPECT_THAT(game.codes(), IsEmpty());
    EXPECT_EQ(game.referee().score, 100);
    EXPECT_FALSE(game.referee().navi2->active());
    EXPECT_THAT(game.game().speech().transcript(), Contains(testing::HasSubstr("School zone")));
}

// The end box

TEST(RoadTest, SeventyPointsPassAndFewerFail) {
    // The lowest score that passes and the one just below it. It is set by hand after the start,
    // so no faults are needed to get there.
    for (const auto& [score, result] : {std::pair(70, kPassed), {69, kFailed}}) {
        RoadTestGame game;
        game.startOn(Last);
        game.referee().score = score;
        game.driveWith({});
        EXPECT_THAT(game.codes(), ElementsAre(result));
        // The stored value has to be 1 after a pass and 0 after a failure, which is what the
        // comparison becomes as a number.
        EXPECT_EQ(game.prefs().getInt(pref::FreeJuhang2), result == kPassed);
    }
}

TEST(RoadTest, TheWrongBoxIsRefusedOnceAndTimeThenRunsOut) {
    RoadTestGame game;
    game.startOn(Last);
    game.driveWith({.parksInOwnBox = false});
    game.setPilot(nullptr);
    game.tap("gamjumokwin");
    // The car still stands in the wrong box after the panel is closed. These two seconds show that
    // it is not refused a second time.
    game.run(2);
    EXPECT_THAT(game.codes(), ElementsAre(int(Penalty::WrongEndLane)));
    EXPECT_TRUE(game.shows("not your box"));

    game.tap("sidegearsw");
    game.runUntil([&] { return game.cockpit().panelShown(); }, 60);
    game.tap("gamjumokwin");
    game.run(1.5f);
    // Neither the refusal nor the time running out costs points, so the test is still passed with
    // 100.
    EXPECT_THAT(game.codes(), ElementsAre(int(Penalty::WrongEndLane), int(Penalty::TimeUp), kPassed));
    EXPECT_EQ(game.referee().score, 100);
}

TEST(RoadTest, TheFinishCannotBeReachedFromTheStart) {
    RoadTestGame game;
    game.startOn(Centre);
    const content::Path& lane = game.scene().shared<content::TestRoute>().endLaneFor(kDefaultCar);
    // Goes from 12 before the end lane to beyond its far end in steps of 2, with none of the legs
    // driven. The places are worked out from the lane's start and direction, so they can lie
    // outside the lane as well.
    for (float along = -12; along < lane.length() + 16; along += 2) {
        game.cockpit().imt->standOn({lane.at(0).position + lane.at(0).forward * along, {}});
        game.run(0.1f);
    }
    EXPECT_FALSE(game.cockpit().endboxc);
    EXPECT_THAT(game.codes(), testing::Not(Contains(kPassed)));
}

// Out of the gate with the right signal on: along the way out into the lane next to the kerb; wide into the middle
// lane and back onto the line beside it, as a newcomer corrects a turn; and wide into the far lane. Only the last has
// crossed into a lane on its left, and the panel says so. The second has touched two lanes' strips and left both,
// which is no change of two lanes.
TEST(RoadTest, TurningOutOfTheGateIntoTheFarLaneIsAChangeToTheLeft) {
    struct Line {
        int lane;         ///< Into which the turn is aimed; 0: the way out
        float correction; ///< Degrees to the right and back, at its end
        std::vector<int> codes;
    };
    // In order: along the way out, into lane 2 with a correction of 40 degrees, and into lane 1,
    // the far one. Only the last expects a fault.
    const Line lines[] = {{0, 0, {}}, {2, 40, {}}, {1, 0, {int(RoadFault::LaneChangeWithoutSignal)}}};
    for (const auto& [lane, correction, codes] : lines) {
        SCOPED_TRACE(lane);
        RoadTestGame game;
        game.startOn(Centre);
        EXPECT_EQ(game.fly(playtest::makePilot("ready"), 30), "done");
        game.press(Key::E);
        game.run(0.5f);
        game.referee().z = StartCol::Done;

        const auto& route = game.scene().shared<content::TestRoute>();
        const content::Path& wayOut = route.centre.wayOut;
        const content::PathPoint before = wayOut.at(wayOut.length() - 40);
        // Lane 0 stands for the way out and is no lane of this road. Lane 1 is looked up in its
        // place, and the result then goes unused.
        const content::Path& aim = route.legs[First].way->lane(std::max(lane, 1)).centre;
        // How far ahead the aimed lane lies, measured along the car's heading. A quarter circle
        // carries the car forward by its radius, so the turn has to begin 8 earlier to end on the
        // lane's middle: with 30 ahead, 22 are driven straight.
        const float radius = 8,
                    ahead = dot(aim.at(aim.nearest(before.position)).position - before.position, before.forward);
        // The last two arcs turn right and back again. With 40 degrees and a radius of 4 they move
        // the car about 1.9 to the right and leave its heading as it was; with 0 they add nothing.
        const content::Path line = lane ? content::PathPen(before.position, before.heading())
                                              .forward(ahead - radius)
                                              .turn(90, radius)
                                              .forward(3)
                                              .turn(correction, 4)
                                              .turn(-correction, 4)
                                              .path()
                                        : wayOut.slice(wayOut.length() - 40, wayOut.length());
        // Steps of 0.5 every 0.05 s make 10 a second. They have to be small, since the car is set
        // down at each point and does not drive between them.
        for (const content::PathPoint& point : line.every(0.5f)) {
            game.cockpit().imt->standOn(content::Spot{point.position, point.heading()}.pose());
            game.run(0.05f);
        }
        game.run(2); // Two lanes at once would have been judged by now.
        EXPECT_EQ(game.codes(), codes);
        EXPECT_EQ(game.shows("lane on your left without signalling left"), !codes.empty());
    }
}

// The referee

TEST(RoadTest, ADisqualificationIsNotUndoneByALaterFault) {
    RoadTestGame game;
    game.startOn(Centre);
    // The second fault is reported before the first panel has been answered. It must neither
    // change the score of 0 nor bring up the button to go on, and only a new start restores the
    // 100 points.
    game.referee().Gamjum(RoadFault::CrossedCentreLine);
    game.referee().Gamjum(RoadFault::CrossedSolidLine);
    EXPECT_EQ(game.referee().score, 0);
    EXPECT_FALSE(game.control("gamjumokwin"));
    game.tap("playagainbtn");
    game.run(0.2f);
    EXPECT_EQ(game.referee().score, 100);
    EXPECT_EQ(game.game().clock().timeScale, 1);
}

TEST(RoadTest, ARobotGivesUpWhenItsSceneIsRestarted) {
    for (const std::string_view robot : {"road-test", "cruise"}) {
        RoadTestGame game;
        game.startOn(Avenue);
        game.setPilot(playtest::makePilot(robot));
        game.run(10);
        // The scene is replaced by one of the same name, so the name alone would not tell the
        // robot that anything had changed.
        game.load(scenes::City);
        game.run(0.1f);
        EXPECT_EQ(game.pilotStatus(), "failed: the scene changed");
    }
}

// No light stays green for as long as this takes, so no drive can show it.
TEST(RoadTest, LettingALongGreenGoByIsAFault) {
    RoadTestGame game;
    game.startOn(Centre);
    auto& zone = game.the<GamjumLinecollider1>();
    zone.CollName2 = StopZone::GoPhase::Simultaneous;
    // The lamp's texture offset is what shows its phase. This one belongs to the test and nothing
    // switches it, so it stays green for as long as needed.
    zone.UpC = zone.object().add<MeshRenderer>(nullptr, makeMaterial({.textureOffset = {0, phase::SimultaneousGo}}));
    game.cockpit().imt->standOn(zone.object().pose());
    game.key(Key::Z, true);
    game.press(Key::N);
    game.referee().z = StartCol::Done;
    // No fault after 19 s and one after 21 puts the limit at about 20 s.
    game.run(19);
    EXPECT_THAT(game.codes(), IsEmpty());
    game.run(2);
    EXPECT_THAT(game.codes(), ElementsAre(int(RoadFault::DawdledAtGreen)));
}

// What the player is told

TEST(RoadTest, TheCoachSpeaksBeforeTheExaminerDoes) {
    struct Warning {
        Leg leg;
        Habits habits;
        std::string_view words;
    };
    const Warning warnings[] = {{First, {.waitsInNeutral = false}, "shift to N"},
                                {First, {.yieldsToPedestrians = false}, "Pedestrians have green"},
                                {School, {.signalLead = 0.5f}, "4 seconds"},
                                {Avenue, {.signalsTurns = false}, "Signal right"},
                                {UTurn, {.obeysLights = false}, "wait for the green arrow"}};
    for (const Warning& warning : warnings) {
        RoadTestGame game;
        game.startOn(warning.leg);
        const ui::Text& tip = *game.the<Coach>().tip;
        game.setPilot(std::make_unique<RoadTestPilot>(warning.habits));
        // Stops as soon as the words appear, and at that moment no fault may have been noted. The
        // pilot goes on with its bad habit, so a warning that came late would find the list
        // filled.
        EXPECT_TRUE(game.runUntil([&] { return tip.text().find(warning.words) != std::string::npos; }, 120))
            << warning.words;
        EXPECT_THAT(game.codes(), IsEmpty()) << warning.words;
    }
}

// Each of these is judged at the next zone on the way out. A newcomer who creeps along and obeys within half a second
// has time to, also after a small correction of the wheel at a bend, which the wheel itself takes for the end of a
// turn and so switches the signal off.
TEST(RoadTest, TheWayOutWarnsInTimeToObeyAtCreepingSpeed) {
    constexpr float kReaction = 0.5f, kBend = 14.2f; // s; m along the way out, for the middle of the car
    constexpr double kTimeToObey = 3;                // s
    struct Warning {
        std::string_view words;
        Key obey;
        int judgedBy; ///< The referee's `z` once the zone has judged it
    };
    const Warning warnings[] = {{"switch off the left", Key::Q, StartCol::WantRightSignal},
                                {"signal right", Key::E, StartCol::Cancel}};
    for (const bool corrects : {false, true}) {
        SCOPED_TRACE(corrects ? "corrects at the bend" : "straight on");
        RoadTestGame game;
        game.startOn(Centre);
        const CarControleScriptAndroid& car = *game.cockpit().imt;
        EXPECT_EQ(game.fly(playtest::makePilot("ready"), 30), "done");
        game.press(Key::Q); // It creeps in D from here on.
        if (corrects) {
            const content::Path& wayOut = game.scene().shared<content::TestRoute>().centre.wayOut;
            // The nearest point gives the distance along the way out, so this waits until the
            // middle of the car is past the bend. Then the wheel is held to the right for 0.35 s.
            ASSERT_TRUE(game.runUntil([&] { return wayOut.nearest(car.object().position()) > kBend; }, 30));
            game.key(Key::Right, true);
            game.run(0.35f);
            game.key(Key::Right, false);
        }
        for (const Warning& warning : warnings) {
            const auto judged = [&] { return game.referee().z == warning.judgedBy; };
            ASSERT_TRUE(game.runUntil([&] { return game.shows(warning.words) || judged(); }, 60)) << warning.words;
            // Unless the wheel has switched the signal off before the warning was due.
            ASSERT_TRUE(corrects || !judged()) << warning.words;
            if (judged())
                continue;
            const double warned = game.game().clock().time();
            game.run(kReaction);
            game.press(warning.obey);
            // A panel ends the wait as well, so a fault shows up as its code in the next check and
            // not as a wait that ran out.
            ASSERT_TRUE(game.runUntil([&] { return judged() || game.cockpit().panelShown(); }, 60)) << warning.words;
            ASSERT_THAT(game.codes(), IsEmpty()) << warning.words;
            // Counted from the warning to the judgement, so the half second of reaction is part of
            // the 3 s.
            EXPECT_GE(game.game().clock().time() - warned, kTimeToObey) << warning.words;
        }
        // The times above mean something only at creeping speed, so a car that has become faster
        // fails here.
        EXPECT_LT(car.currentSpeed, 12);
    }
}

TEST(RoadTest, BriefingGuidanceAndPanelFitTheScreen) {
    RoadTestGame game;
    game.startOn(Centre);
    EXPECT_TRUE(game.shows("shift to N"));
    expectSoundLayout(game);

    game.startOn(School);
    game.setPilot(playtest::makePilot("road-test"));
    ASSERT_TRUE(game.runUntil([&] { return game.referee().NaviDistance == 100; }, 30));
    game.run(0.5f);
    EXPECT_FALSE(game.shows("keep 70 points"));
    // Row 6 is the picture for a left turn on three lanes, as in the table of the test for the
    // markers below.
    EXPECT_EQ(game.referee().Navi2RawImg->uv.y, SceneJuhang::uvRect(6).y);
    expectSoundLayout(game);

    // Reported by hand while the guidance is still on the screen, so that the panel is laid out
    // together with it.
    game.referee().Gamjum(RoadFault::RanTheLight);
    expectSoundLayout(game);
}

TEST(RoadTest, TheCoachsTipStaysClearOfTheRepairOffer) {
    RoadTestGame game;
    game.startOn(Centre);
    game.the<VehicleDamage>().repairOffer->show();
    game.scene().find("CoachTip")->get<ui::Text>()->setTerm("coach.give_way"); // the longest
    // Gives an empty rectangle when nothing on the screen has that name. The check on the widths
    // below turns this into a failure, where an empty rectangle would otherwise count as clear of
    // the other.
    const auto rectOf = [](const std::vector<ui::Interface::Item>& items, std::string_view name) {
        const auto found = std::ranges::find(items, name, [](const auto& item) { return item.object->name(); });
        return found == items.end() ? Rect{} : found->rect;
    };
    for (const Int2& shape : kScreenShapes)
        for (const char* code : kLanguages) {
            // Both rectangles are read anew for each pair of shape and language, since either can
            // move or stretch them.
            game.game().display().size = shape;
            game.game().localisation().setLanguage(code);
            const Rect repair = rectOf(game.controls(), "Repair"), tip = rectOf(game.texts(), "CoachTip");
            ASSERT_GT(repair.width * tip.width, 0) << shape.x << ", " << code;
            // The smaller side decides, so rectangles that only touch are allowed: a common strip
            // 300 wide and 0.4 high passes, one 2 high does not.
            const Rect common = ui::intersection(repair, tip);
            EXPECT_LE(std::min(common.width, common.height), 0.5f) << shape.x << ", " << code;
        }
}

// The city's blocks are too short for a marker 300 m out, and each leg turns one way only: so one marker is set up
// as each in turn.
TEST(RoadTest, EveryMarkerShowsItsLanePictureAndSpeaksItsDistance) {
    struct Direction {
        Guidance guidance;
        int threeLaneRow, fourLaneRow;         ///< 0: no picture
        std::array<std::string, 3> atDistance; ///< What is said at 10, 100 and 300 m
    };
    const Direction directions[] = {
        {Guidance::Left, 6, 3, {"Turn left.", "In 100 metres, turn left.", "In 300 metres, turn left."}},
        {Guidance::Right, 4, 1, {"Turn right.", "In 100 metres, turn right.", "In 300 metres, turn right."}},
        {Guidance::Straight,
         5,
         2,
         {"Go straight on.", "In 100 metres, go straight on.", "In 300 metres, go straight on."}},
        {Guidance::UTurn, 0, 3, {}},
    };
    using Marker = NaviColl::Marker;
    // The index ties these to the shown numbers and to the spoken words. None comes last, at index
    // 3, for which the other two lists have no entry, so they may be read only where there is a
    // distance.
    const Marker markers[] = {Marker::At10, Marker::At100, Marker::At300, Marker::None};
    const std::string_view shownAt[] = {"10", "100", "300"};

    RoadTestGame game;
    game.startOn(Avenue);
    const auto& legs = game.scene().shared<content::TestRoute>().legs;
    // The lane in which the first leg's turn joins the avenue, the same one in which startOn has
    // set the car.
    const content::Path& lane = legs[First].turn->to->centre;
    RouteProgress& route = game.the<RouteProgress>();
    NaviColl& marker = *route.legs[Avenue].guidance->getInTree<NaviColl>();
    const float along = lane.nearest(marker.object().position());
    const auto standAt = [&](float distance) {
        const content::PathPoint point = lane.at(distance);
        game.cockpit().imt->standOn(content::Spot{point.position, point.heading()}.pose());
        game.run(0.3f);
    };
    // Refers to the live transcript, which goes on growing. The length noted before each pass
    // tells the new sentences from the old.
    const std::vector<std::string>& transcript = game.game().speech().transcript();

    for (const Direction& direction : directions) {
        for (const LanePictures pictures : {LanePictures::ThreeLanes, LanePictures::FourLanes}) {
            for (std::size_t i = 0; i < std::size(markers); ++i) {
                const std::string name =
                    format("{} m, guidance {}, {} lanes", int(markers[i]), int(direction.guidance), int(pictures));
                // The car has to leave the marker before each pass, or the next standAt would not
                // be a new arrival. The marker is changed while the car is away from it.
                standAt(along - 30);
                route.begin(Avenue); // As its gate does.
                marker.CollN = markers[i];
                marker.Navi2 = pictures;
                marker.NaviNum = direction.guidance;
                game.referee().navi2->hide();
                // A marker without a distance must leave its banner alone, so the old text is kept
                // to compare with.
                const std::string banner = marker.banner->Mtext->text();
                const std::size_t said = transcript.size();
                standAt(along);

                const int row = pictures == LanePictures::ThreeLanes ? direction.threeLaneRow : direction.fourLaneRow;
                EXPECT_EQ(game.referee().navi2->active(), row != 0) << name;
                if (row != 0) {
                    EXPECT_EQ(game.referee().Navi2RawImg->uv.y, SceneJuhang::uvRect(row).y) << name;
                }
                const bool hasDistance = markers[i] != Marker::None;
                EXPECT_EQ(marker.banner->Mtext->text(), hasDistance ? shownAt[i] : banner) << name;
                const std::vector<std::string> spoken(transcript.begin() + std::ptrdiff_t(said), transcript.end());
                // Something is said only if there is a picture, a distance and a sentence for it.
                // The U-turn has no picture on three lanes, and on four lanes it shows row 3 but
                // has no sentences, so it stays silent on both.
                if (row != 0 && hasDistance && !direction.atDistance[i].empty()) {
                    EXPECT_THAT(spoken, ElementsAre(direction.atDistance[i])) << name;
                } else {
                    EXPECT_THAT(spoken, IsEmpty()) << name;
                }
            }
        }
    }
    EXPECT_THAT(game.codes(), IsEmpty());
}

} // namespace
} // namespace rw
