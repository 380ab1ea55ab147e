/*
 * Follows the car over lane strips and judges each change. Entering a strip shifts the lane
 * history and compares the new lane with the one last left; leaving it stores that lane and raises
 * i, the count of recent moves. Delayed calls then look for a signal left on and for two lanes
 * crossed in one go. The state lives in the referee because the strips share it.
 */
#include "cockpit/road_test/lane_checkers.hpp"

namespace rw {
namespace {

constexpr float kSettlingTime = 4;    ///< s in a lane before the next change is a separate one
constexpr float kSecondLaneDelay = 2; ///< s
constexpr float kUTurnTime = 5;       ///< s
constexpr float kLeftOnTimer = -10;   ///< s; a signal's countdown after 14 s
// Seconds after a change at which the signal must be off.
constexpr float kRecheckLate = 7, kRecheckTimely[] = {10, 17};

} // namespace

void CharoChange::onTriggerEnter(Collider&) {
    SceneJuhang& referee = this->referee();
    remember();
    if (CharoColl != referee.CRvarOut) {
        after(kSecondLaneDelay, "DoubleCk", &CharoChange::DoubleCk);
        // Lanes are numbered from the left: from 2 into 3 is a change to the right and needs
        // arrowlight2.
        if (judged())
            judgeSignal(CharoColl > referee.CRvarOut);
    }
    if (referee.GvarOut == SceneJuhang::kUTurning)
        after(kUTurnTime, "Uturn", [this] { imt4->GvarOut = 0; });
}

// Shifts the oldest first, or a lane would be overwritten before it is passed on. Entering 1, 2
// and 3 leaves 3, 2 and 1 in doubleCRck1 to doubleCRck3.
void CharoChange::remember() {
    SceneJuhang& referee = this->referee();
    if (referee.doubleCRck2 > 0)
        referee.doubleCRck3 = referee.doubleCRck2;
    if (referee.doubleCRck1 > 0)
        referee.doubleCRck2 = referee.doubleCRck1;
    referee.doubleCRck1 = referee.CRvarIn = CharoColl;
}

void CharoChange::judgeSignal(bool toTheRight) {
    const GearSwich& cockpit = this->cockpit();
    const bool lit = toTheRight ? cockpit.arrowlight2 : cockpit.arrowlight1;
    const bool otherLit = toTheRight ? cockpit.arrowlight1 : cockpit.arrowlight2;
    const bool justCancelled = toTheRight ? cockpit.arrowRChk : cockpit.arrowLChk;
    const float countdown = toTheRight ? cockpit.mytimerArrow2 : cockpit.mytimerArrow1;
    // A signal that has just been cancelled still counts as given.
    if ((!lit || otherLit) && !justCancelled)
        report(RoadFault::LaneChangeWithoutSignal);
    if (lit && countdown >= 0) {
        report(RoadFault::LaneChangeSignalledLate);
        after(kRecheckLate, "CharoC", &CharoChange::CharoC);
    }
    // With the countdown at -1 during the change, a signal still lit 10 s later stands at -11 and
    // is reported by CharoC.
    if (lit && countdown <= 0)
        for (const float delay : kRecheckTimely)
            after(delay, "CharoC", &CharoChange::CharoC);
}

void CharoChange::CharoC() {
    const GearSwich& cockpit = this->cockpit();
    const bool leftOn = (cockpit.arrowlight1 && cockpit.mytimerArrow1 <= kLeftOnTimer) ||
                        (cockpit.arrowlight2 && cockpit.mytimerArrow2 <= kLeftOnTimer);
    if (leftOn && judged() && referee().CollName == 0)
        report(RoadFault::SignalLeftOnAfterLaneChange);
}

void CharoChange::DoubleCk() {
    SceneJuhang& referee = this->referee();
    // 0 is no lane: until a third is known, two lanes' strips touched while joining a road are no two changes.
    const bool known = referee.doubleCRck3 > 0;
    // From 1 over 2 to 3 the difference is 2 and counts; from 1 to 2 and back it is 0. i must also
    // have reached 2, so a pause of 4 s in the middle lane makes them separate changes.
    if (known && referee.i >= 2 && std::abs(referee.doubleCRck3 - referee.doubleCRck1) == 2) {
        report(RoadFault::TwoLanesAtOnce);
        referee.i = 0;
    }
}

void CharoChange::onTriggerStay(Collider&) {
    if (referee().i != 1)
        return;
    mytimer62 -= deltaTime();
    if (mytimer62 <= 0) {
        referee().i = 0;
        mytimer62 = kSettlingTime;
    }
}

void CharoChange::onTriggerExit(Collider&) {
    referee().CRvarOut = CharoColl;
    // Drops the checks this strip scheduled on entry, since they concern a lane the car has now
    // left.
    cancelCalls("CharoC");
    ++referee().i;
}

// Starts the history afresh with 2 as the lane last left, so touching strip 2 next is no change.
void UnderTunnelFreezone::onTriggerExit(Collider&) {
    SceneJuhang& referee = this->referee();
    referee.doubleCRck1 = referee.doubleCRck2 = 1;
    referee.doubleCRck3 = 0;
    referee.CRvarOut = referee.CRvarIn = 2;
    referee.i = 0;
}

} // namespace rw
