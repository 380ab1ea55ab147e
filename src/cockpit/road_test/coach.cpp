/*
 * Picks at most one tip a frame and touches the text only when the tip changes. choose places the
 * car relative to the line of the current leg, then puts the rules in order of urgency, and the
 * first that has something to say wins. The rules are const and read the car, the lights and the
 * referee's state. The one thing gathered over time is how long the car has stood in gear.
 */
#include "cockpit/road_test/coach.hpp"

#include "cockpit/road_test/start_col.hpp"
#include "cockpit/road_test/stop_lines.hpp"
#include "common/layers.hpp"
#include "engine/physics/physics_world.hpp"
#include "vehicle/car/crash_watch.hpp"

namespace rw {
namespace {

// Metres before the line.
constexpr float kLightRange = 75;
constexpr float kTurnRange = 45;
constexpr float kZebraRange = 20;
constexpr float kLastLaneChange = 28;
constexpr float kFirstInLine = 10;
constexpr float kTurnUnderWay = -6;
constexpr float kNose = 2; ///< From the middle of the car.

constexpr float kLateGreen = 6;        ///< s of a go phase left
constexpr float kClearingDistance = 8; ///< m past the line
constexpr float kTimeToMoveOff = 2.5f; ///< s
constexpr float kLongSignal = -3;      ///< s; a signal's countdown after 7 s
constexpr float kEarlyWarning = 3;     ///< m before the car ahead is too close

// A leg without a light counts as free to go.
bool mayGo(const RouteLeg& leg) {
    return !leg.light || leg.light->vPos == leg.goPhase;
}

bool walking(const Ref<WalkSignal>& zebra) {
    return zebra && zebra->vPos == phase::Walk;
}

// Being red for walkers is not enough: with 5 s left on the timer the answer is still no. A
// missing zebra also gives no.
bool staysEmpty(const Ref<WalkSignal>& zebra) {
    return zebra && !walking(zebra) && zebra->mytimerSign > kLateGreen;
}

// Distances run from the middle of the car, so the tips for a light end when the nose reaches the
// line.
bool approachesLight(const RouteLeg& leg, float ahead) {
    return leg.light && ahead > kNose && ahead < kLightRange;
}

std::string_view firstOf(std::initializer_list<std::string_view> tips) {
    const auto found = std::ranges::find_if_not(tips, &std::string_view::empty);
    return found == tips.end() ? std::string_view() : *found;
}

} // namespace

void Coach::onFrame() {
    const bool standing = car().currentSpeed == 0;
    // Starts again from 0 as soon as the car moves or waits in neutral with the brake on.
    stoodInGear_ = standing && !inNeutralWithBrake() ? stoodInGear_ + deltaTime() : 0;
    const bool coaching = referee().judging() && !cockpit().endboxc;
    briefing->setActive(coaching && referee().z == StartCol::WantLeftSignal && !route->current());

    // shown_ keeps a view, not a copy, so a tip has to be a string literal that outlives the
    // frame.
    const Tip now = coaching ? choose() : Tip();
    if (now != std::exchange(shown_, now))
        now.empty() ? tip->setText({}) : tip->setTerm(format("coach.{}", now));
}

Coach::Tip Coach::choose() const {
    const RouteLeg* leg = route->current() ? &route->legs[*route->current()] : nullptr;
    if (!leg)
        return firstOf({forWaiting(leg), forLeavingCentre()});
    // Undoing the line's rotation gives the offset in the line's own axes. A local z of -30 means
    // 30 m still to go; past the line, ahead turns negative.
    const Vec3 place = conjugate(leg->line.rotation) * (car().object().position() - leg->line.position);
    const float ahead = -place.z;
    // The order is the priority. All the rules are evaluated before one is picked, so each has to
    // check its own range.
    return firstOf({forDistance(), forWaiting(leg), forLateGreen(*leg, ahead), forLane(*leg, ahead, place.x),
                    forSignal(*leg, ahead), forRedLight(*leg, ahead), forTurn(*leg, ahead)});
}

Coach::Tip Coach::forDistance() const {
    if (car().breakon || car().currentSpeed == 0)
        return {};
    const Object& body = car().object();
    // Looks a little further than the crash sensor: a sensor of 5 m gives a ray of 8 m, so the tip
    // comes before the fault.
    const float reach = car().parts.crashWatch->sensorLength + kEarlyWarning;
    return physics().raycast(body.position(), body.forward(), reach, layer::kTraffic) ? "too_close" : Tip();
}

Coach::Tip Coach::forLeavingCentre() const {
    if (referee().z == StartCol::WantRightSignal)
        return cockpit().arrowlight2 ? "give_way" : "leave_centre";
    // The signal has been judged, and the wheel may have cancelled it in the turn: the lane is what counts now.
    return referee().z == StartCol::Cancel ? "give_way" : Tip();
}

Coach::Tip Coach::forWaiting(const RouteLeg* leg) const {
    if (referee().CollName != SceneJuhang::kInStopZone || car().currentSpeed > 0)
        return {};
    const bool manual = isManual(cockpit().SaveData2);
    const bool go = !leg || mayGo(*leg);
    // At red the limit is 0, so the tip comes at once; when the way is free, the driver first gets
    // 2.5 s to move off.
    if (stoodInGear_ > (go ? kTimeToMoveOff : 0))
        return manual ? "neutral_manual" : "neutral";
    // With 5 s of green left this stays silent, and forLateGreen speaks instead.
    if (leg && go && inNeutralWithBrake() && (!leg->light || leg->light->mytimerSign > kLateGreen))
        return manual ? "go_manual" : "go";
    return {};
}

Coach::Tip Coach::forLateGreen(const RouteLeg& leg, float ahead) const {
    if (!approachesLight(leg, ahead) || !mayGo(leg))
        return {};
    const float left = leg.light->mytimerSign;
    const float reach = left * car().currentSpeedB / kSpeedUnitsPerMps;
    return left < kLateGreen && reach < ahead + kClearingDistance ? "light_changing" : Tip();
}

Coach::Tip Coach::forRedLight(const RouteLeg& leg, float ahead) const {
    if (!approachesLight(leg, ahead) || mayGo(leg))
        return {};
    if (ahead < kFirstInLine && referee().Rightturn && staysEmpty(leg.firstZebra) && staysEmpty(leg.secondZebra))
        return "right_on_red";
    return leg.manoeuvre == Guidance::UTurn ? "wait_u_turn" : leg.needsArrow ? "wait_arrow" : "wait_green";
}

Coach::Tip Coach::forSignal(const RouteLeg& leg, float ahead) const {
    // At a red light, stopping comes first.
    const bool due =
        ahead < kTurnRange && ahead > kTurnUnderWay && (mayGo(leg) || car().currentSpeed == 0 || ahead < 0);
    // A moving car 30 m from a red light is not due yet. Once it stands, a missing signal outranks
    // the red light's tip, since choose asks this rule first.
    if (!due || leg.manoeuvre == Guidance::Straight || referee().GvarOut == SceneJuhang::kUTurning)
        return {};
    if (leg.manoeuvre == Guidance::Right)
        return cockpit().arrowlight2 ? Tip() : "signal_right";
    return cockpit().arrowlight1 ? Tip() : "signal_left";
}

Coach::Tip Coach::forTurn(const RouteLeg& leg, float ahead) const {
    if (leg.manoeuvre == Guidance::Straight || ahead > kTurnRange)
        return {};
    // Speed matters until 8 m past the line, because the turn itself lies beyond it.
    if (ahead > -kClearingDistance && car().currentSpeed > StopLinecollider1::kTurnSpeed)
        return "slow_for_turn";
    return ahead < kZebraRange && walking(leg.secondZebra) ? "pedestrians" : Tip();
}

// Takes a wrong lane step by step: signal, hold the signal, then change. With lanes from 3 to 6
// and the car at 1, it has to go right.
Coach::Tip Coach::forLane(const RouteLeg& leg, float ahead, float across) const {
    const GearSwich& cockpit = this->cockpit();
    if (ahead < kLastLaneChange || referee().GvarOut == SceneJuhang::kUTurning)
        return {};
    if (across >= leg.lanes.x && across <= leg.lanes.y) {
        // Countdowns go on below zero while a signal stays lit. Within 45 m nothing is said, as
        // the signal may be meant for the turn.
        const bool forgotten = std::min(cockpit.mytimerArrow1, cockpit.mytimerArrow2) < kLongSignal;
        if (forgotten && ahead > kTurnRange)
            return "signal_off";
        return leg.needsArrow && ahead < kLightRange && across > 1 ? "pocket" : Tip();
    }
    const bool right = across < leg.lanes.x;
    if (!(right ? cockpit.arrowlight2 : cockpit.arrowlight1))
        return right ? "lane_right" : "lane_left";
    // CharoChange reports a change made at 0 or above as signalled late.
    if ((right ? cockpit.mytimerArrow2 : cockpit.mytimerArrow1) >= 0)
        return "keep_signalling";
    // i is 1 after leaving one lane strip, until CharoChange::onTriggerStay has counted out its
    // settling time.
    return referee().i == 1 ? "one_lane_at_a_time" : "change_now";
}

} // namespace rw
