/*
 * Keeps the road test's score and shows its penalty panel and lane guidance. A fault arrives in
 * Gamjum, which prices it with costOf, records it, speaks the verdict and updates the score, then
 * has gamjumwin open the panel and stop time. gamjumokwin brings the engine sound back afterwards.
 * Navi2 works apart from this and turns the guidance fields into a picture and a prompt.
 */
#include "cockpit/road_test/scene_juhang.hpp"

#include "cockpit/ignition.hpp"
#include "common/tags.hpp"
#include "engine/services/display.hpp"
#include "engine/ui/graphics.hpp"

namespace rw {
namespace {

// No deduction costs 0, so the value is free to mark a disqualification.
constexpr int kDisqualifies = 0;

int costOf(RoadFault fault) {
    using enum RoadFault;
    switch (fault) {
    case SignalLeftOnAfterPullingAway:
    case OverranEndBox: return 3;
    case ChangedLaneInJunction:
    case DroveOnHatching:
    case StraddledLanes:
    case WaitedInGear:
    case PulledAwayWithoutSignal: return 5;
    case TooCloseToStoppedTruck:
    case CrossedSolidLine:
    case LeftTurnEndedWide:
    case RightTurnEndedWide:
    case TurnedWithoutSignal:
    case UTurnWithoutSignal:
    case LaneChangeWithoutSignal:
    case LaneChangeSignalledLate:
    case SignalLeftOnAfterLaneChange:
    case TwoLanesAtOnce: return 7;
    case EnteredAgainstLight:
    case DawdledAtGreen:
    case TurnedTooFast: return 10;
    case FailedToYieldToPedestrians:
    case CrossedCentreLine:
    case DroveOnPavement:
    case HitStoppedTruck:
    case Speeding:
    case LeftTheRoute:
    case SpeedingInSchoolZone:
    // With no default case, a compiler can warn when a new fault has no cost. Until it is given
    // one, it disqualifies.
    case RanTheLight: break;
    }
    return kDisqualifies;
}

/// The term of the panel's message. A change of lane without a signal says which way the car went, since the signal
/// that it wanted is not always the one that was on.
std::string messageOf(RoadFault fault, int laneLeft, int laneEntered) {
    // Lanes count up to the right, so going from 3 to 2 gives "left" and from 2 to 3 gives
    // "right".
    if (fault == RoadFault::LaneChangeWithoutSignal)
        return format("road_fault.{}.{}", int(fault), laneEntered < laneLeft ? "left" : "right");
    return format("road_fault.{}", fault == RoadFault::ChangedLaneInJunction ? 2 : int(fault));
}

struct Direction {
    Guidance guidance;
    int threeLaneRow, fourLaneRow; ///< 0: no picture
    int promptAt10, promptAt100, promptAt300;
};
// A U-turn has a picture only on a four-lane road, where it shares row 3 with the left turn, and
// it has no prompts here.
constexpr Direction kDirections[] = {
    {Guidance::Left, 6, 3, 5, 12, 11},
    {Guidance::Right, 4, 1, 4, 10, 9},
    {Guidance::Straight, 5, 2, 15, 14, 13},
    {Guidance::UTurn, 0, 3, 0, 0, 0},
};

int rowOf(const Direction& direction, LanePictures pictures) {
    return pictures == LanePictures::ThreeLanes  ? direction.threeLaneRow
           : pictures == LanePictures::FourLanes ? direction.fourLaneRow
                                                 : 0;
}

// Only the three exact distances have a prompt. Any other, such as the 0 set at the start of a
// leg, gives 0, which Navi2 takes as silence.
int promptOf(const Direction& direction, int distance) {
    return distance == 10    ? direction.promptAt10
           : distance == 100 ? direction.promptAt100
           : distance == 300 ? direction.promptAt300
                             : 0;
}

} // namespace

void SceneJuhang::onCreate() {
    display().keepAwake = true;
}

void SceneJuhang::onStart() {
    imt3->checkScene = false;
    imt3->keyready = true;
    imt3->scoretext->setText(std::to_string(score));
}

bool SceneJuhang::judging() const {
    return MainCar->hasTag(tag::MainCar);
}

void SceneJuhang::Gamjum(RoadFault fault) {
    // Several checkers can be touched in one step, and a lesser fault must not put an OK on a disqualification.
    if (!judging() || disqualified_)
        return;
    // A U-turn sweeps across all the lanes.
    if (fault == RoadFault::TwoLanesAtOnce && GvarOut == kUTurning)
        return;
    const int cost = costOf(fault);
    // Set before the panel is opened, which reads it for its verdict and buttons. Once true it
    // makes Gamjum ignore all later faults.
    disqualified_ = cost == kDisqualifies;
    imt3->faults.push_back({Fault::Examiner::RoadTest, int(fault)});
    imt3->VoiceMessage(disqualified_ ? Prompt::Disqualified : Prompt::Deduction);
    // A fault of 7 points at 93 leaves 86; a disqualification leaves 0 whatever the score was.
    score = disqualified_ ? 0 : score - cost;
    imt3->scoretext->setText(std::to_string(score));
    gamjumwin(fault, cost);
}

void SceneJuhang::gamjumwin(RoadFault fault, int cost) {
    // The lanes are the referee's at this moment, and matter only to a lane change without a
    // signal. A cost of 7 is shown as -7.
    panel.write(disqualified_ ? Verdict::Disqualification : Verdict::Deduction, messageOf(fault, CRvarOut, CRvarIn),
                disqualified_ ? "" : std::to_string(-cost));
    panel.open({.ok = !disqualified_, .replay = disqualified_, .home = disqualified_});
    muteEngine(true);
    clock().timeScale = 0;
}

void SceneJuhang::gamjumokwin() {
    imt3->click();
    muteEngine(false);
}

void SceneJuhang::muteEngine(bool muted) {
    // Unmuting does not start a silent engine: the sound comes back only if keyswnum is set.
    if (const Ref<Object>& Carsound = imt3->parts.ignition->runningSound)
        Carsound->setActive(!muted && imt3->keyswnum);
}

Rect SceneJuhang::uvRect(int row) {
    // Rows lie 0.16 apart and are 0.15 high, which leaves a thin gap between them. Row 1 spans
    // 0.83 to 0.98 and row 6 spans 0.03 to 0.18.
    return {0, 0.99f - 0.16f * float(row), 1, 0.15f};
}

void SceneJuhang::Navi2() {
    const auto direction = std::ranges::find(kDirections, NaviVar, &Direction::guidance);
    // Row 0 covers both a direction missing from the table, such as None, and one without a
    // picture for this road. The picture then stays as it was, unless Navi2Var asks for it to be
    // hidden.
    const int row = direction == std::end(kDirections) ? 0 : rowOf(*direction, Navi2Var);
    if (row != 0) {
        Navi2RawImg->uv = uvRect(row);
        navi2->show();
        if (const int prompt = promptOf(*direction, NaviDistance))
            imt3->VoiceMessage(Prompt(prompt));
    } else if (Navi2Var == LanePictures::Hidden) {
        navi2->hide();
    }
}

} // namespace rw
