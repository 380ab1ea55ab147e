#include "cockpit/road_test/coach.hpp"

#include "cockpit/road_test/start_col.hpp"
#include "cockpit/road_test/stop_lines.hpp"

namespace rw {
namespace {

// Metres before the line.
constexpr float kLightRange = 75;
constexpr float kTurnRange = 45;
constexpr float kZebraRange = 20;
constexpr float kLastLaneChange = 28;
constexpr float kNose = 2; ///< From the middle of the car.

constexpr float kLateGreen = 6;        ///< s of a go phase left
constexpr float kClearingDistance = 8; ///< m past the line
constexpr float kTimeToMoveOff = 2.5f; ///< s
constexpr float kLongSignal = -3;      ///< s; a signal's countdown after 7 s
constexpr float kLineGap = 20;         ///< Canvas units

bool mayGo(const RouteLeg& leg) {
    return !leg.light || leg.light->vPos == leg.goPhase;
}

bool walking(const Ref<WalkSignal>& zebra) {
    return zebra && zebra->vPos == phase::Walk;
}

/// Nobody is on either zebra, or about to be.
bool freeToTurnRight(const RouteLeg& leg) {
    const auto free = [](const Ref<WalkSignal>& zebra) {
        return zebra && !walking(zebra) && zebra->mytimerSign > kLateGreen;
    };
    return free(leg.firstZebra) && free(leg.secondZebra);
}

} // namespace

void Coach::onFrame() {
    const bool standing = car().currentSpeed == 0;
    stoodInGear_ = standing && !inNeutralWithBrake() ? stoodInGear_ + deltaTime() : 0;
    const bool coaching = referee().judging() && !cockpit().endboxc;
    briefing->setActive(coaching && referee().z == StartCol::WantLeftSignal && !route->current());

    const Tip now = coaching ? choose() : Tip();
    if (now != std::exchange(shown_, now))
        now.empty() ? tip->setText({}) : tip->setTerm(format("coach.{}", now));
    const ui::Text& line = *cockpit().helptext;
    if (!now.empty())
        tip->object().setLocalPosition({0, line.text().empty() ? 0 : -line.extent().y - kLineGap, 0});
}

Coach::Tip Coach::choose() const {
    const RouteLeg* leg = route->current() ? &route->legs[*route->current()] : nullptr;
    if (const Tip waiting = forWaiting(leg); !waiting.empty())
        return waiting;
    if (!leg)
        return forLeavingCentre();
    const Vec3 place = conjugate(leg->line.rotation) * (car().object().position() - leg->line.position);
    for (const Tip candidate : {forLight(*leg, -place.z), forLane(*leg, -place.z, place.x), forTurn(*leg, -place.z)})
        if (!candidate.empty())
            return candidate;
    return {};
}

Coach::Tip Coach::forLeavingCentre() const {
    const bool due = referee().z == StartCol::WantRightSignal || referee().z == StartCol::Cancel;
    return !due ? Tip() : cockpit().arrowlight2 ? "give_way" : "leave_centre";
}

Coach::Tip Coach::forWaiting(const RouteLeg* leg) const {
    if (referee().CollName != SceneJuhang::kInStopZone || car().currentSpeed > 0)
        return {};
    const bool manual = isManual(cockpit().SaveData2);
    const bool go = !leg || mayGo(*leg);
    if (stoodInGear_ > (go ? kTimeToMoveOff : 0))
        return manual ? "neutral_manual" : "neutral";
    if (leg && go && inNeutralWithBrake() && (!leg->light || leg->light->mytimerSign > kLateGreen))
        return manual ? "go_manual" : "go";
    return {};
}

Coach::Tip Coach::forLight(const RouteLeg& leg, float ahead) const {
    if (!leg.light || ahead < kNose || ahead > kLightRange)
        return {};
    if (!mayGo(leg) && referee().Rightturn && freeToTurnRight(leg))
        return "right_on_red";
    if (!mayGo(leg))
        return leg.manoeuvre == Guidance::UTurn ? "wait_u_turn" : leg.needsArrow ? "wait_arrow" : "wait_green";
    const float left = leg.light->mytimerSign;
    const float reach = left * car().currentSpeedB / kSpeedUnitsPerMps;
    return left < kLateGreen && reach < ahead + kClearingDistance ? "light_changing" : Tip();
}

Coach::Tip Coach::forTurn(const RouteLeg& leg, float ahead) const {
    if (leg.manoeuvre == Guidance::Straight || ahead > kTurnRange)
        return {};
    const bool right = leg.manoeuvre == Guidance::Right;
    if (ahead > 0 && !(right ? cockpit().arrowlight2 : cockpit().arrowlight1) &&
        referee().GvarOut != SceneJuhang::kUTurning)
        return right ? "signal_right" : "signal_left";
    if (ahead < kZebraRange && walking(leg.secondZebra))
        return "pedestrians";
    return car().currentSpeed > StopLinecollider1::kTurnSpeed && ahead > 0 ? "slow_for_turn" : Tip();
}

Coach::Tip Coach::forLane(const RouteLeg& leg, float ahead, float across) const {
    const GearSwich& cockpit = this->cockpit();
    if (ahead < kLastLaneChange || referee().GvarOut == SceneJuhang::kUTurning)
        return {};
    if (across >= leg.lanes.x && across <= leg.lanes.y) {
        const bool forgotten = std::min(cockpit.mytimerArrow1, cockpit.mytimerArrow2) < kLongSignal;
        if (forgotten && ahead > kTurnRange)
            return "signal_off";
        return leg.needsArrow && ahead < kLightRange && across > 1 ? "pocket" : Tip();
    }
    const bool right = across < leg.lanes.x;
    if (!(right ? cockpit.arrowlight2 : cockpit.arrowlight1))
        return right ? "lane_right" : "lane_left";
    if ((right ? cockpit.mytimerArrow2 : cockpit.mytimerArrow1) >= 0)
        return "keep_signalling";
    return referee().i == 1 ? "one_lane_at_a_time" : "change_now";
}

} // namespace rw
