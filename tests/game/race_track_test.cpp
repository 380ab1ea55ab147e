/*
 * Races a vehicle round the circuit against up to seven opponents and checks the order, the lap
 * times, the penalties and the pause. A helper class opens the scene, sets laps and opponents by
 * tapping the menu as a player would, and runs past the countdown. After that, cars are driven by
 * a pilot or by keys, or are put down at a distance along the centre line. In the standings, index
 * 0 is the player and the opponents follow from 1. Two tests at the start check the progress and
 * the clock without a game.
 */
#include "content/race/circuit.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/render/particles.hpp"
#include "game/front_end.hpp"
#include "game/layout_check.hpp"
#include "multiplayer/track/car_controller.hpp"
#include "multiplayer/track/lap_time_js.hpp"
#include "multiplayer/track/opponent.hpp"
#include "multiplayer/track/race_clock.hpp"
#include "multiplayer/track/standings.hpp"
#include "playtest/pilots/racer.hpp"

namespace rw {
namespace {

using playtest::Racer;

constexpr int kAllOpponents = 7;

class Track : public FrontEnd {
public:
    // The preference is set before a scene is opened. The last test turns it off again, and then
    // no best time is shown.
    explicit Track(std::uint64_t seed = 1) : FrontEnd({.seed = seed}) { prefs().setInt(pref::RacingChk, 1); }

    void open(Mode mode = Mode::RaceTrack, CarSlot slot = kDefaultCar) { enter(scenes::RaceTrack, mode, slot); }
    void choose(int laps, int opponents) {
        // Laps are first taken down to their least, 2, and then up: 3 laps need one tap. Opponents
        // are only counted up from 1, so this belongs on a freshly opened menu; 7 of them need six
        // taps.
        while (control("LapDown"))
            tap("LapDown");
        for (int more = laps - 2; more > 0; --more)
            tap("LapUp");
        for (int more = opponents - 1; more > 0; --more)
            tap("BotUp");
    }
    /// Up to the go.
    void start(int laps, int opponents) {
        open();
        choose(laps, opponents);
        tap("Play");
        // Just past the countdown, which still shows 1 at 3.3 s.
        run(3.6f);
    }

    Standings& standings() { return scene().shared<Standings>(); }
    Body& body(int car) { return *standings().CarPosList.at(car)->getInParents<Body>(); }
    std::string text(std::string_view name) { return find(name).at(0)->get<ui::Text>()->text(); }
    /// Hundredths of a second.
    int best() {
        // A best of 1:05:37 gives 6000 + 500 + 37 = 6537. Zero means that no lap has been timed.
        return prefs().getInt(pref::Bmin) * 6000 + prefs().getInt(pref::Bsec) * 100 + prefs().getInt(pref::Bfra);
    }

    /// Stands a car on the course, turned that far from the way of the race.
    void put(std::string_view car, float along, float aside = 0, float turn = 0) {
        // The height is the car's present one, so put it down from a normal stance. A negative
        // distance is counted back from the line.
        const content::PathPoint point = circuit.centre.at(along);
        place(car, point.beside(aside) + kUp * scene().find(car)->position().y, point.heading() + turn);
    }
    /// Hops from one timing segment to the next, back to the line, in about that time.
    void hopLap(float seconds) {
        // Time passes first and the hop comes after it. Each hop lands 1 beyond the segment's end,
        // so the last one is already over the line.
        for (int segment = 1; segment <= LapTimeJs::kSegments; ++segment) {
            run(seconds / LapTimeJs::kSegments);
            put("Car", circuit.centre.length() * float(segment) / LapTimeJs::kSegments + 1);
        }
        run(0.1f);
    }

    const content::Circuit circuit{Data::load("maps/race_track.json")};
};

TEST(RaceProgress, CountsCheckpointsInOrderAndLapsAtTheLine) {
    RaceProgress car;
    struct Step {
        int enters, last, laps;
    };
    // Each step gives the checkpoint entered and the last and laps expected after it. Entering 3
    // first does nothing, 1 opens lap one, 3 is then refused because 2 was skipped, and a repeated
    // 1 or 3 changes nothing. Only 1 after 3 adds a lap.
    for (const Step& step :
         {Step{3, 0, 0}, {1, 1, 1}, {3, 1, 1}, {1, 1, 1}, {2, 2, 1}, {3, 3, 1}, {3, 3, 1}, {1, 1, 2}}) {
        car.pass(step.enters, 3);
        EXPECT_EQ(std::pair(car.nChk, car.nLapsP), std::pair(step.last, step.laps));
    }
    // 2 laps * 10000 + 5 checkpoints * 100 + 12.5 of distance = 20512.5.
    EXPECT_EQ((RaceProgress{5, 2, 12.5}.score()), 20512.5);
    // The distance has to be limited to less than one checkpoint is worth. Added in full, 10100 +
    // 400 = 10500 would beat the 10200 of the car that is really ahead.
    EXPECT_GT((RaceProgress{2, 1, 0}.score()), (RaceProgress{1, 1, 400}.score())) << "driving off gains no place";
    EXPECT_EQ(placeAmong(std::array{7.0, 9.0, 7.0, 1.0}, 7), 2) << "a tie shares the better place";
}

TEST(RaceClock, KeepsItsOvershootAndStaysBelowTenTenths) {
    RaceClock clock;
    // 2245 steps of 0.03 s are 67.35 s, so 1:07 and 3 tenths. A clock that went back to zero at
    // each tenth, dropping the rest, would fall behind.
    for (int frame = 0; frame < 2245; ++frame) {
        clock.advance(0.03f);
        ASSERT_LT(clock.MilliCount, 10);
    }
    EXPECT_EQ(std::tuple(clock.MinuteCount, clock.SecondCount, int(clock.MilliCount)), std::tuple(1, 7, 3));
}

TEST(RaceTrack, TheChoiceStaysInRangeAndEveryoneWaitsForTheGo) {
    Track game;
    game.open();
    EXPECT_GT(game.circuit.centre.length(), 1500);
    EXPECT_FALSE(game.control("BotDown"));
    const auto standsIn = [&](std::string_view car, std::size_t box) {
        const Vec3 place = game.scene().find(car)->position(), boxPlace = game.circuit.grid[box].position;
        return distance(content::inPlan(place), content::inPlan(boxPlace)) < 0.2f;
    };
    // The grid shows the choice, with the player behind the last opponent chosen.
    EXPECT_EQ(countNumbered(game.scene(), kOpponentName), 1);
    EXPECT_TRUE(standsIn("Car", 1));
    game.choose(9, kAllOpponents);
    EXPECT_FALSE(game.control("LapUp") || game.control("BotUp"));
    game.run(7);
    EXPECT_EQ(countNumbered(game.scene(), kOpponentName), kAllOpponents);
    EXPECT_TRUE(standsIn("Car", kAllOpponents));
    for (int less = 0; less < 5; ++less)
        game.tap("BotDown");
    EXPECT_EQ(countNumbered(game.scene(), kOpponentName), 2);
    EXPECT_TRUE(standsIn("Car", 2));
    expectSoundLayout(game);

    game.key(Key::A, true);
    game.tap("Play");
    game.run(3.3f);
    EXPECT_EQ(countNumbered(game.scene(), kOpponentName), 2);
    EXPECT_FALSE(game.scene().find("AICar7"));
    // Three texts run together: "1" from the countdown, "--" for no place yet, and "9" laps.
    EXPECT_EQ(game.text("CountDown") + game.text("PosDisplay") + game.text("LapRequirement"), "1--9");
    expectSoundLayout(game);
    for (int car = 0; car < 3; ++car) {
        // The player, car 0, stands in box 2, and opponents 1 and 2 in boxes 0 and 1.
        const Pose box = game.circuit.grid[(car + 2) % 3];
        EXPECT_LT(distance(content::inPlan(game.body(car).object().position()), content::inPlan(box.position)), 0.2f)
            << car;
    }

    game.run(3);
    for (int car = 0; car < 3; ++car)
        EXPECT_GT(dot(game.body(car).velocity(), game.body(car).object().forward()), 6) << car;
    EXPECT_EQ(game.text("PosDisplay"), "3rd Place");
}

class Opponents : public testing::TestWithParam<int> {};

// The player stays on the grid, in everybody's way.
TEST_P(Opponents, AllFinishThreeLaps) {
    Track game(GetParam());
    game.start(3, kAllOpponents);
    std::array<float, kAllOpponents + 1> sinceCheckpoint{}, finishedAt{};
    std::array<int, kAllOpponents + 1> checkpoint{};
    // Zero in finishedAt means not finished. The player's entry stays zero, so the loop ends when
    // that is the only one left, or after 280 s.
    for (float time = 0; time < 280 && std::count(finishedAt.begin(), finishedAt.end(), 0) > 1; time += 0.5f) {
        game.run(0.5f);
        for (int car = 1; car <= kAllOpponents; ++car) {
            const RaceProgress& progress = game.standings().progress[car];
            const bool moved = std::exchange(checkpoint[car], progress.nChk) != progress.nChk;
            sinceCheckpoint[car] = moved ? 0 : sinceCheckpoint[car] + 0.5f;
            // Ten seconds without a new checkpoint counts as stuck, also for cars that have
            // already finished and drive on.
            ASSERT_LE(sinceCheckpoint[car], 10) << "car " << car << " after checkpoint " << progress.nChk;
            // The count goes to 1 at the first crossing of the line, so it is 4 when three laps
            // are done.
            if (progress.nLapsP == 4 && finishedAt[car] == 0)
                finishedAt[car] = time;
        }
    }
    // Skips the player's zero, so that the least is above zero only if each opponent has finished.
    const auto [first, last] = std::minmax_element(finishedAt.begin() + 1, finishedAt.end());
    EXPECT_GT(*first, 0);
    EXPECT_GT(*last - *first, 15) << "the field spreads out";
    EXPECT_FALSE(game.standings().finished) << "only the player ends the race";
    EXPECT_EQ(game.best(), 0) << "only the player is timed";
}
INSTANTIATE_TEST_SUITE_P(Seeds, Opponents, testing::Range(1, 6));

TEST(RaceTrack, AnOpponentAgainstAWallFreesItself) {
    for (const float turn : {-90.0f, 60.0f, 130.0f}) {
        Track game;
        game.start(2, 1);
        game.runUntil([&] { return game.standings().progress[1].nChk == 2; }, 10);
        // Puts the car 2.7 inside the barrier, on the side it is turned to: a turn of -90 takes
        // the negative side.
        game.put("AICar1", 45, sign(turn) * (game.circuit.barrierAt(45, 1) - 2.7f), turn);
        EXPECT_TRUE(game.runUntil([&] { return game.body(1).velocity().x > 5; }, 15)) << turn;
    }
}

TEST(RaceTrack, OpponentsSideBySideAreNotHeldBack) {
    Track game;
    game.start(2, 2);
    game.put("AICar1", -5, -1.1f);
    game.put("AICar2", -5, 1.1f);
    // The slower of the two is what counts: twice the cap is out of reach for a car that is still
    // held back.
    const auto slower = [&] { return std::min(game.body(1).speed(), game.body(2).speed()); };
    constexpr float kCap = AICarBehaviour::kCappedSpeed / Fenwild::Vehicles::Car::kMphPerMps;
    EXPECT_TRUE(game.runUntil([&] { return slower() > 2 * kCap; }, 7));
}

TEST(RaceTrack, TheRobotWinsFromTheMenuAndItsPlaceIsItsPlaceOnTheTrack) {
    Track game;
    game.openMenu();
    game.tap("Pu9");
    ASSERT_TRUE(game.arrivesIn(scenes::LoadingRaceTrack));
    game.tap("TimeAttack");
    ASSERT_TRUE(game.arrivesIn(scenes::RaceTrack));
    game.choose(3, kAllOpponents);
    game.setPilot(playtest::makePilot("race"));
    game.run(8);

    const float lap = game.circuit.centre.length();
    std::array<float, kAllOpponents + 1> driven{};
    std::set<std::string> shown;
    while (game.pilotStatus() == "driving" && !game.standings().finished) {
        ASSERT_LT(game.game().clock().time(), 240);
        for (int car = 0; car <= kAllOpponents; ++car) {
            const float along = game.circuit.centre.nearest(game.body(car).object().position());
            // Adds the shortest signed way from the last reading, so the sum runs on over the
            // line. With a lap of 1500, 1490 and then 10 gives wrap(-730) = 770, less 750 is 20,
            // and the sum is 1510. A car behind the line on the grid starts below zero.
            driven[car] += wrap(along - driven[car] + lap / 2, lap) - lap / 2;
        }
        const auto ahead = [&](float by) {
            return std::ranges::count_if(driven, [&](float m) { return m > driven[0] + by; });
        };
        // Within a car's length either order will do.
        ASSERT_GE(game.standings().posMax, 1 + ahead(5));
        // No 1 is added here: with a margin of -5 the player's own entry is counted too.
        ASSERT_LE(game.standings().posMax, ahead(-5));
        shown.insert(game.text("PosDisplay"));
        game.run(0.5f);
    }
    EXPECT_THAT(shown, testing::IsSupersetOf({"7th Place", "2nd Place", "1st Place"}));
    EXPECT_NEAR(driven[0], 3 * lap, 40);
    game.run(1);
    EXPECT_EQ(game.pilotStatus(), "done");
    EXPECT_TRUE(game.shows("You win"));
    EXPECT_EQ(game.game().clock().timeScale, 1);
    // In hundredths, so a best lap between 45 and 62 s.
    EXPECT_THAT(game.best(), testing::AllOf(testing::Gt(4500), testing::Lt(6200)));
    expectSoundLayout(game);
}

class OtherVehicles : public testing::TestWithParam<CarSlot> {};

TEST_P(OtherVehicles, GetOffTheGridAndRound) {
    Track game;
    game.open(Mode::RaceTrack, GetParam());
    game.setPilot(playtest::makePilot("race"));
    EXPECT_TRUE(game.runUntil([&] { return game.best() > 0; }, 180)) << game.pilotStatus();
}
INSTANTIATE_TEST_SUITE_P(Race, OtherVehicles,
                         testing::Values(CarSlot::Metroliner, CarSlot::Pip, CarSlot::Pulse, CarSlot::Patrol));

TEST(RaceTrack, TheMotorbikeWaitsForTheGoPaysForLeavingTheTrackAndCanWin) {
    Track game;
    game.open(Mode::RaceTrack, CarSlot::Patrol);
    game.choose(2, 1);
    game.tap("Play");
    game.run(0.2f);
    // The throttle is held from early in the countdown, so a bike that did not wait would be
    // moving by the check.
    game.key(Key::A, true);
    game.run(3);
    EXPECT_LT(game.body(0).speed(), 0.2f);
    expectSoundLayout(game);
    game.run(3);
    EXPECT_GT(game.body(0).speed(), 6);
    game.key(Key::A, false);

    const auto raisesDustAt = [&](float aside) {
        game.put("Motorbike1", 150, aside);
        game.key(Key::A, true);
        game.run(2);
        game.key(Key::A, false);
        return game.find("Puffs").at(0)->get<ParticleSystem>()->isPlaying();
    };
    EXPECT_FALSE(raisesDustAt(0));
    EXPECT_EQ(game.the<LapTimeJs>().Pmytimer, 0);
    EXPECT_TRUE(raisesDustAt(game.circuit.halfWidth + 3));
    EXPECT_NEAR(game.the<LapTimeJs>().Pmytimer, 2, 0.2f);

    const int gates = game.standings().checkpoints;
    // One hop more than two rounds: with 10 gates it runs from 0 to 20, and the remainder brings
    // hops 0, 10 and 20 to the line. The first opens lap one and the last ends lap two.
    for (int gate = 0; gate <= 2 * gates; ++gate) {
        game.put("Motorbike1", game.circuit.centre.length() * float(gate % gates) / float(gates) + 0.5f);
        game.run(0.1f);
    }
    EXPECT_TRUE(game.shows("You win"));
    EXPECT_FALSE(game.control("BikeAccelForward"));
    expectSoundLayout(game);
    game.tap("Restart");
    game.run(0.2f);
    EXPECT_TRUE(game.control("Play"));
}

class LostRace : public testing::TestWithParam<std::pair<const char*, scenes::Name>> {};

TEST_P(LostRace, StopsTimeAndSoundUntilItIsLeft) {
    Track game;
    game.open(Mode::Playground); // As through the portal.
    game.choose(2, 1);
    ASSERT_EQ(game.fly(std::make_unique<Racer>(Racer::Style{.pace = {.topSpeed = 22}}), 240), "done");
    game.run(0.2f);
    EXPECT_TRUE(game.shows("Race over") && game.shows("2nd Place"));
    // The sum is zero when both are; after leaving, the product below is 1 when both are back.
    EXPECT_EQ(game.game().clock().timeScale + game.game().audio().listenerVolume, 0);
    expectSoundLayout(game);

    game.tap(GetParam().first);
    game.run(0.2f);
    EXPECT_EQ(game.scene().name(), GetParam().second);
    EXPECT_FALSE(game.shows("Race over"));
    EXPECT_EQ(game.game().clock().timeScale * game.game().audio().listenerVolume, 1);
}
INSTANTIATE_TEST_SUITE_P(Ways, LostRace,
                         testing::Values(std::pair("Restart", scenes::RaceTrack), std::pair("homebtn", scenes::Menu)));

TEST(RaceTrack, ACutAcrossTheInfieldGainsNoLap) {
    Track game;
    game.start(2, 1);
    game.key(Key::A, true);
    game.run(7);
    ASSERT_EQ(game.text("LapCounter"), "1");
    game.put("Car", -100);
    game.run(10);
    // The car must really have driven on, or a lap counter that stands still would prove nothing.
    ASSERT_GT(game.body(0).object().position().x, 10);
    EXPECT_EQ(game.text("LapCounter"), "1");
    EXPECT_EQ(game.text("PosDisplay"), "2nd Place");
    EXPECT_EQ(game.best(), 0);
}

TEST(RaceTrack, OnlyAFasterLapWithItsPenaltyReplacesTheBest) {
    Track game;
    game.prefs().setInt(pref::Bmin, 1);
    game.prefs().setInt(pref::Bsec, 5);
    game.prefs().setInt(pref::Bfra, 37);
    game.start(9, 1);
    EXPECT_EQ(game.text("Besttimertext"), "1:05:37");
    game.scene().find("AICar1")->hide();
    game.put("Car", 1);
    game.run(1.5f);
    game.hopLap(12);
    const int first = game.best();
    EXPECT_NEAR(first, 1200, 40);
    game.hopLap(14);
    EXPECT_EQ(game.best(), first);

    const auto standFor = [&](float seconds, float aside) {
        game.put("Car", 150, aside);
        game.run(seconds);
    };
    // Far enough out to light the toggle, but not to start a penalty.
    standFor(1, game.circuit.halfWidth + 1.3f);
    EXPECT_TRUE(game.the<LapTimeJs>().Togg[1]->isOn());
    EXPECT_EQ(game.text("Ptimertext"), "") << "two wheels are still on the kerb's line";
    standFor(3, game.circuit.halfWidth + 4);
    EXPECT_NEAR(game.the<LapTimeJs>().Pmytimer, 3, 0.1f);
    expectSoundLayout(game);
    game.put("Car", 150);
    // The lap already holds 1 + 3 s of standing, and 6 more make 10. With the 3 s of penalty it
    // counts as 13, slower than the 12 to beat.
    game.hopLap(6);
    EXPECT_EQ(game.best(), first) << "10 s and 3 s of penalty";

    game.hopLap(10);
    EXPECT_NEAR(game.best(), 1000, 40);
    EXPECT_THAT(game.text("Besttimertext"), testing::StartsWith("0:10:"));
}

TEST(RaceTrack, KeyAndButtonShareOnePauseWhichEndsFastForward) {
    Track game;
    game.prefs().setInt(pref::RacingChk, 0);
    game.start(2, 1);
    EXPECT_FALSE(game.shows("Best"));
    const auto state = [&] {
        return std::tuple(game.game().clock().timeScale, game.game().audio().listenerVolume,
                          game.control("CONTINUEButton").has_value());
    };
    const std::tuple running(1.0f, 1.0f, false), paused(0.0f, 0.0f, true);
    game.press(Key::Tab);
    EXPECT_EQ(game.game().clock().timeScale, 3);
    game.press(Key::Escape);
    // Tab during the pause must not set time going again. Continuing then gives a time scale of 1
    // and not the 3 from before.
    game.press(Key::Tab);
    EXPECT_EQ(state(), paused);
    expectSoundLayout(game);
    game.tap("CONTINUEButton");
    EXPECT_EQ(state(), running);
    game.tap("pause");
    EXPECT_EQ(state(), paused);
    game.press(Key::Escape);
    EXPECT_EQ(state(), running);
    game.tap("pause");
    game.tap("HOMEButton");
    game.frame();
    EXPECT_EQ(state(), running);
}

} // namespace
} // namespace rw
