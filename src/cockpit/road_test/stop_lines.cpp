/*
 * Judges a junction by comparing the colliders' codes with a signal's phase and with the lanes
 * that the referee remembers. A StopLine entered on a go phase stores its approach lane in GvarIn.
 * The exit and zebra checks and StopLinecollider1 read it later, so the approach line has to be
 * crossed before they can judge a turn. The U-turn checker stands apart and looks at the lamps
 * themselves.
 */
#include "cockpit/road_test/stop_lines.hpp"

namespace rw {
namespace {

constexpr float kSignalGrace = 0.3f; ///< s
constexpr float kUTurnGrace = 1;     ///< s

bool among(int code, std::initializer_list<int> codes) {
    return std::ranges::find(codes, code) != codes.end();
}

bool turnsLeft(int lane) {
    return among(lane, {11, 21, 31, 41});
}

bool turnsRight(int lane) {
    return among(lane, {14, 23, 34, 43});
}

enum class Permission { Unknown, Go, Stop };

/// A right-turn lane goes by the walk signal of its own zebra, and a light's phases tell it nothing.
Permission permissionOf(int lane, float now) {
    // The comparison is exact: any phase other than the lane's own go phase, even one in between,
    // counts as Stop.
    const auto onlyOn = [now](float go) { return now == go ? Permission::Go : Permission::Stop; };
    if (among(lane, {11, 31}))
        return onlyOn(phase::LeftArrow);
    if (among(lane, {12, 13, 32, 33}))
        return onlyOn(phase::Green);
    if (among(lane, {21, 22, 41, 42}))
        return onlyOn(phase::SimultaneousGo);
    // Lane 14 may go on DontWalk and must stop on Walk. On other phases it stays Unknown, and
    // checkRightTurnOnRed deals with red.
    if (turnsRight(lane) && (now == phase::Walk || now == phase::DontWalk))
        return onlyOn(phase::DontWalk);
    return Permission::Unknown;
}

struct Link {
    int from, to;
};

/// From an approach lane to an exit lane.
constexpr Link kLawfulExits[] = {{41, 11}, {32, 11}, {33, 12}, {23, 13}, {41, 21}, {11, 21}, {42, 22}, {34, 23},
                                 {21, 31}, {12, 31}, {13, 32}, {43, 33}, {31, 41}, {21, 41}, {22, 42}, {14, 43}};
/// From a turning lane to the arm that it leads to.
constexpr Link kTurns[] = {{41, 1}, {23, 1}, {11, 2}, {34, 2}, {21, 3}, {43, 3}, {31, 4}, {14, 4}};
/// From a turning lane to the far side of the road that it leads to.
constexpr Link kWideTurns[] = {{11, 112}, {21, 113}, {31, 114}, {41, 111}, {14, 211}, {23, 212}, {34, 213}, {34, 214}};

bool links(std::span<const Link> table, int from, int to) {
    return std::ranges::any_of(table, [=](const Link& link) { return link.from == from && link.to == to; });
}

} // namespace

void StopLine::onTriggerEnter(Collider&) {
    // With no lane last left, CharoChange has nothing to compare with and does not judge the first
    // lane after the junction.
    referee().CRvarOut = 0;
    const float now = signalPhase();
    if (watchesLight())
        checkRightTurnOnRed(now);
    checkApproach(now);
    checkExit();
    checkZebra(now);
}

void StopLine::onTriggerExit(Collider&) {
    // Judged again on leaving, since the phase may have changed on the line. A car that is
    // braking, or whose lever is not in D, is let off.
    if (permissionOf(InColl, signalPhase()) == Permission::Stop && !car().breakon && cockpit().lever() == Lever::D)
        report(RoadFault::RanTheLight);
}

void StopLine::checkRightTurnOnRed(float now) {
    // Lanes 14 and 34 face lights with a separate left arrow, during which they still have red.
    // The other two right-turn lanes have one shared red phase.
    const bool red = among(InColl, {14, 34})
                         ? now == phase::Red || now == phase::RedAndYellow || now == phase::LeftArrow
                         : now == phase::SimultaneousRed;
    if (turnsRight(InColl) && red && !referee().Rightturn)
        report(RoadFault::RanTheLight);
}

// Unknown does nothing, so colliders without an approach lane keep the GvarIn of the line crossed
// before them.
void StopLine::checkApproach(float now) {
    const Permission permission = permissionOf(InColl, now);
    if (permission == Permission::Go)
        referee().GvarIn = InColl;
    else if (permission == Permission::Stop)
        report(RoadFault::EnteredAgainstLight);
}

void StopLine::checkExit() {
    // From lane 11, exit 21 is lawful and is stored. Exit 22 belongs to other approaches only, so
    // it is reported and GvarOut stays as it was. An OutColl of 0 is in no row and passes
    // silently.
    if (links(kLawfulExits, referee().GvarIn, OutColl))
        referee().GvarOut = OutColl;
    else if (std::ranges::count(kLawfulExits, OutColl, &Link::to) > 0)
        report(RoadFault::ChangedLaneInJunction);
}

void StopLine::checkZebra(float now) {
    if (among(InColl, {1, 2, 3, 4}) && now == phase::Walk)
        report(RoadFault::FailedToYieldToPedestrians);
    // Only the zebra at the end of a turn asks for a signal: from lane 41 that is arm 1, with the
    // left signal, and from lane 34 it is arm 2, with the right.
    if (!links(kTurns, referee().GvarIn, InColl))
        return;
    const GearSwich& cockpit = this->cockpit();
    const bool signalled = turnsLeft(referee().GvarIn) ? cockpit.arrowlight1 || cockpit.arrowLChk
                                                       : cockpit.arrowlight2 || cockpit.arrowRChk;
    if (!signalled)
        after(kSignalGrace, "WayLightChk", [this] { report(RoadFault::TurnedWithoutSignal); });
}

void StopLinecollider1::onTriggerEnter(Collider&) {
    referee().i = 0;
    const int approach = referee().GvarIn;
    if (InColl == kJunction && (turnsLeft(approach) || turnsRight(approach)) && car().currentSpeed > kTurnSpeed)
        report(RoadFault::TurnedTooFast);
    // From lane 11, touching 112 is a left turn that ended wide; from lane 23, touching 212 is a
    // right turn that did.
    if (links(kWideTurns, approach, InColl))
        report(turnsLeft(approach) ? RoadFault::LeftTurnEndedWide : RoadFault::RightTurnEndedWide);
}

void StopLinecollider1::onTriggerStay(Collider&) {
    if (car().currentSpeed > kTopSpeed)
        report(RoadFault::Speeding);
    // The speed is tested first, because the exchange clears the flag. Clearing it makes this
    // fault come once per visit to the zone.
    if (car().currentSpeed > kSchoolSpeed && std::exchange(referee().SafeZoneChk, false))
        report(RoadFault::SpeedingInSchoolZone);
}

void UturnLinecolliderIlban_1::onTriggerEnter(Collider&) {
    if (!C_Left->activeSelf() && H_Green->activeSelf())
        after(kUTurnGrace, "UturnGam", [this] { report(RoadFault::RanTheLight); });
}

} // namespace rw
