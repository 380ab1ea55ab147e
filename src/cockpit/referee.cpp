/*
 * Turns a penalty code into a recorded fault, a filled panel and stopped time. report finds the
 * code's ruling in a table, and acknowledge lets time and sound run again. Between the two,
 * latchPenaltySound works through a pair of flags and has to be called repeatedly while the panel
 * waits. endTest compares the score with the scene's pass mark, stores progress on a pass, and
 * ends in report like any fault.
 */
#include "cockpit/referee.hpp"

#include <algorithm>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"

namespace rw {
namespace {

struct Ruling {
    Penalty code;
    Verdict verdict;
    int points = 0;
    /// The instructor takes these points off, so that the road test can show the same panel for nothing.
    bool deductedByCaller = false;
};

using enum Penalty;
using enum Verdict;

// Searched by code, so the order of rows is free. A row without points, such as SlowOffTheHill,
// leaves the score alone and shows no amount.
constexpr Ruling kRulings[] = {
    {TooEarly, Deduction, 5, true},
    {WrongControl, Deduction, 5, true},
    {TimeUp, Deduction, 5, true},
    {SuddenStopFailed, Deduction, 10, true},
    {RedLight, Disqualification},
    {WrongCourse, Disqualification},
    {NoSignalAtCrossing, Deduction, 5},
    {BayApproachSkipped, Deduction, 5},
    {NotParked, Disqualification},
    {HillStopMissed, Disqualification},
    {RolledBack, Deduction, 10},
    {RolledBackFar, Disqualification},
    {TooSlow, Deduction, 10},
    {YellowLine, Deduction, 15},
    {SlowOffTheHill, Deduction},
    {Speeding, Deduction, 3},
    {EngineOff, Deduction, 5},
    {StoodInCrossing, Deduction, 5},
    {BayLine, Deduction, 10},
    {ParkingTimeOver, Deduction, 10},
    {Kerb, Disqualification},
    {NoSignalAtStart, Deduction, 5},
    {SignalLeftOn, Deduction, 5},
    {NoSignalAtFinish, Deduction, 5},
    {Passed, Pass},
    {Failed, Fail},
    {NeverStarted, Disqualification},
    {TrafficCrash, Disqualification},
    {Tailgating, Disqualification},
    {WrongEndLane, Disqualification},
    {CourseTimeOver, Deduction, 3},
    {GotOut, Disqualification},
    {ParkingAccepted, Notice},
    {ParkedWithoutBrake, Deduction, 10},
};

PenaltyPanel::Buttons buttonsFor(Verdict verdict) {
    switch (verdict) {
    case Disqualification: return {.ok = true, .replay = true, .home = true};
    case Pass:
    case Fail: return {.home = true};
    default: return {.ok = true};
    }
}

} // namespace

// A code without a row in kRulings is still recorded and still stops time, but deducts nothing and
// gets the OK button alone.
void Referee::report(Penalty code) {
    GearSwich& cockpit = this->cockpit();
    cockpit.faults.push_back({Fault::Examiner::Cockpit, int(code)});
    const auto ruling = std::ranges::find(kRulings, code, &Ruling::code);
    const bool known = ruling != std::end(kRulings);
    if (known) {
        // RolledBack takes a score of 100 to 90 here and shows "-10". TooEarly shows "-5" but
        // leaves the score to its caller.
        if (ruling->points > 0 && !ruling->deductedByCaller)
            deduct(ruling->points);
        const std::string amount = code == Passed        ? translate("penalty.passed")
                                   : code == Failed      ? translate("penalty.failed")
                                   : ruling->points == 0 ? std::string()
                                                         : std::to_string(-ruling->points);
        // A failed test's reason names its pass mark.
        panel.write(ruling->verdict, format("penalty.{}", int(code)), amount,
                    code == Failed ? std::vector{std::to_string(passMark())} : std::vector<std::string>{});
    }
    if (code == ParkedWithoutBrake)
        cockpit.hideHints({Hint::ParkingBrake});
    panel.open(buttonsFor(known ? ruling->verdict : Notice));
    // Arms latchPenaltySound for this panel; acknowledge disarms it.
    gamjumokchk = false;
    clock().timeScale = 0;
}

void Referee::acknowledge() {
    gamjumkey = false;
    gamjumokchk = true;
    clock().timeScale = 1;
    audio().listenerPaused = false;
    panel.close();
}

void Referee::deduct(int points) {
    cockpit().score -= points;
    cockpit().scoretext->setText(std::to_string(cockpit().score));
}

// While a sound plays, the first branch just remembers it. The first call after it ends, with the
// panel unanswered, holds time and all sound. If the player has answered already, nothing is held,
// so a sound that outlasts the panel cannot freeze the game.
void Referee::latchPenaltySound() {
    if (cockpit().gamjum->isPlaying() || cockpit().silkyuck->isPlaying()) {
        gamjumkey = true;
    } else if (gamjumkey && !gamjumokchk) {
        gamjumkey = false;
        clock().timeScale = 0;
        audio().listenerPaused = true;
    }
}

void Referee::endTest() {
    const GearSwich& cockpit = this->cockpit();
    const int score = cockpit.checkScene ? cockpit.score : roadTestScore();
    const bool passed = score >= passMark();
    // Stored on a pass alone, and the mark itself passes: 80 in the function test is enough, 79 is
    // not.
    if (passed && cockpit.checkScene)
        recordFunctionTest();
    else if (passed && storedMode(prefs()) == Mode::RoadTest)
        prefs().setInt(pref::FreeJuhang2, 1);
    // Has to come before showScore, because the panel's write hides the score block.
    report(passed ? Passed : Failed);
    panel.showScore(score);
    (passed ? passSound : failSound)->play();
}

int Referee::passMark() const {
    return cockpit().checkScene ? kFunctionTestPassMark : kRoadTestPassMark;
}

void Referee::recordFunctionTest() {
    const GearSwich& cockpit = this->cockpit();
    // The stored number only rises: with Buttoncheck at 3, a stored 3 becomes 4, while a stored 5
    // stays.
    if (cockpit.Buttoncheck >= prefs().getInt(pref::btnnum))
        prefs().setInt(pref::btnnum, cockpit.Buttoncheck + 1);
    if (cockpit.endboxc)
        prefs().setInt(pref::FreeJuhang1, 1);
}

} // namespace rw
