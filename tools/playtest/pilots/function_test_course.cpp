// The robot on the function test's course.
#include "cockpit/function_test/g_stop_linecollider.hpp"
#include "content/function_test/test_grounds.hpp"
#include "playtest/pilots/function_test.hpp"
#include "vehicle/car/car_setup.hpp"
#include "world/signals/traffic_lights.hpp"

namespace rw::playtest {
namespace {

using namespace zone;
using content::Path;

// In the game's speed units, not m/s; driveTo converts its braking speed to match.
constexpr float kCruise = 16, kFast = 28, kManoeuvring = 6;
constexpr float kDeceleration = 1.2f; ///< m/s² on the way to a stop
constexpr float kBeforeStopLine = 3;  ///< m before its zone

// The scene must have a checker with that number, as the search result is dereferenced unchecked.
// The reference is to the scene's script, not into the local list, so it outlives the call.
const GStopLinecollider& checkerOf(Scene& scene, int inColl) {
    const auto checkers = scene.findComponents<GStopLinecollider>();
    return **std::ranges::find_if(checkers, [&](const auto& checker) { return checker->InColl == inColl; });
}

} // namespace

Vec3 FunctionTestPilot::placeOf(int inColl) {
    return checkerOf(driver().scene(), inColl).object().position();
}

void FunctionTestPilot::joinRoute() {
    const CarSetup::Mounts& mounts = car().setup().mounts;
    // From the rear axle to the front of the collision box, along the car's own z. With a box
    // centred at 0.2 and 4 long, and the axle at -1.3, that is 0.2 + 2 + 1.3 = 3.5 m.
    reach_ = mounts.boxCentre.z + mounts.boxSize.z / 2 - car().object().toLocalPoint(rearAxle()).z;
    const content::TestGrounds grounds;
    const Path way = brief_.detour.empty() ? grounds.path("route") : Path::rounded(brief_.detour, 10);
    // A kerb or yellow line mistake is made by driving the whole route shifted sideways.
    std::vector<Vec3> points = way.offset(makes(Penalty::Kerb) ? 3.6f : makes(Penalty::YellowLine) ? 2.5f : 0).points();
    for (Vec3& point : points)
        point += content::kTestGroundsOrigin;
    route_ = points;
    // Searched for once. From here followRoute moves `along_` on by small steps, so it can't jump
    // to another stretch where the route passes close to itself.
    along_ = route_.nearest(rearAxle());
}

void FunctionTestPilot::followRoute() {
    const content::PathPoint here = route_.at(along_);
    // Adds just the part of the movement that lies along the route: 0.3 m ahead of the point at 40
    // gives 40.3, and a sideways error adds nothing.
    along_ += dot(rearAxle() - here.position, here.forward);
    // A long vehicle's nose swings wide, so its rear axle keeps to the inside of a bend.
    const content::PathPoint ahead = route_.at(along_ + 2 + wheelbase());
    // Positive for a bend to the right. The shift grows with the square of the nose's reach: at
    // most 0.2 m for a reach of 4 m, but about 1 m for 9 m.
    const float bend = dot(route_.at(along_ + 2 * wheelbase()).forward, here.right);
    const float inwards = std::clamp(3 * bend, -1.0f, 1.0f) * reach_ * reach_ / 80;
    steerTowards(ahead.beside(inwards));
}

Play FunctionTestPilot::driveTo(float mark, float speed, bool stopThere) {
    while (nose() < mark) {
        // The order to stop can come on any stretch, so it is looked for here, in the loop that
        // all driving along the route goes through.
        if (instructor().step() == Step::SuddenStop && !makes(Penalty::SuddenStopFailed))
            co_await stopSuddenly();
        followRoute();
        // The speed from which kDeceleration just stops the car at the mark: with 30 m left,
        // sqrt(2 * 1.2 * 30) is about 8.5 m/s. The floor of 0.3 m keeps about 0.85 m/s, so that
        // the car still reaches the mark instead of creeping ever slower.
        const float braking = kSpeedUnitsPerMps * std::sqrt(2 * kDeceleration * std::max(mark - nose(), 0.3f));
        holdSpeed(makes(Penalty::Speeding) ? kFast : stopThere ? std::min(speed, braking) : speed);
        co_await nextFrame();
    }
    if (stopThere)
        co_await stop();
}

Play FunctionTestPilot::driveCourse() {
    joinRoute();
    // A detour has none of the course's tasks. Otherwise each is skipped if it already lies behind
    // the car, so that a stage can begin part of the way round.
    if (brief_.detour.empty()) {
        const SceneGinung& course = *instructor().course;
        if (course.z != SceneGinung::StartCheck::Done)
            co_await leaveStart();
        if (along_ < markOf(in::HillUpper) && !course.Uvar && !makes(Penalty::HillStopMissed))
            co_await climbHill();
        if (nose() < markOf(in::Arm1))
            co_await cross(in::Arm1);
        if (along_ < markOf(in::PastBay) && !makes(Penalty::NotParked))
            co_await park();
        if (nose() < markOf(in::Arm2))
            co_await cross(in::Arm2);
        co_await accelerate();
    }
    co_await driveTo(route_.length(), kCruise, true);
}

Play FunctionTestPilot::leaveStart() {
    // The course's state, not a place, ends this stretch, so it is driven in half metres with a
    // fresh look after each. `accelerate` does the same.
    while (instructor().course->z < SceneGinung::StartCheck::SignalOff)
        co_await driveTo(nose() + 0.5f, kCruise);
    if (!makes(Penalty::SignalLeftOn))
        co_await setSignal(Key::Q, false);
}

Play FunctionTestPilot::climbHill() {
    co_await driveTo(markOf(in::HillUpper), kCruise, true);
    // Standing still isn't enough: driving on before the course has set Uvar would lose the stop.
    co_await until([this] { return instructor().course->Uvar; }, 5, "the hill stop to count");
    if (makes(Penalty::SlowOffTheHill))
        co_await wait(30);
    // In neutral with no foot on a pedal the slope moves the car, and idling lets it roll until
    // the panel shows.
    if (makes(Penalty::RolledBack) || makes(Penalty::RolledBackFar)) {
        co_await select(Lever::N);
        setFoot(Foot::Off);
        co_await idle();
    }
}

Play FunctionTestPilot::cross(int arm) {
    const SignLightAniDONGSI_Ginung& light = *checkerOf(driver().scene(), arm).CrossSign;
    // For the red light mistake the roles are swapped: the robot waits for red and then drives.
    const float wanted = makes(Penalty::RedLight) ? phase::SimultaneousRed : phase::SimultaneousGo;
    const auto mayGo = [&light, wanted] { return light.vPos == wanted && light.mytimerSign > 6; };
    const float line = markOf(arm) - kBeforeStopLine;
    // Decides 10 m before the line. For a zone at 120 the line is at 117, so the light is read at
    // 107: the car either keeps its speed or stops at 117 and waits.
    co_await driveTo(line - 10, kCruise);
    if (!mayGo()) {
        co_await driveTo(line, kCruise, true);
        co_await until(mayGo, 45, "the light");
    }
    co_await driveTo(line + 1, kCruise);
    if (arm == in::Arm2)
        co_await setSignal(Key::Q, !makes(Penalty::NoSignalAtCrossing));
    if (makes(Penalty::StoodInCrossing)) {
        co_await driveTo(line + 10, kCruise, true);
        co_await idle();
    }
}

Play FunctionTestPilot::park() {
    const Vec3 bay = placeOf(in::BayBack);
    // The bay is beside the route, so a point 15 m in front of its back is projected onto the
    // route to find where the car is level with it.
    const float abreast = route_.nearest(bay + kForward * 15.0f);
    // Goes into the bay nose first, without the reversing that the course expects. The loop has no
    // exit, and ends with the test when the panel shows.
    if (makes(Penalty::BayApproachSkipped)) {
        co_await driveTo(abreast - 3, kCruise, true);
        const Path way = wayIntoBay(bay);
        while (true) {
            manoeuvre(way);
            co_await nextFrame();
        }
    }
    // Far enough for a quarter turn with some lock to spare.
    co_await driveTo(abreast + 2 * wheelbase() + 1 + reach_, kCruise, true);
    if (makes(Penalty::ParkingTimeOver))
        co_await idle();
    co_await reverseIntoBay();
    if (!makes(Penalty::ParkedWithoutBrake)) {
        co_await setParkingBrake(true);
        co_await wait(0.5f);
        co_await setParkingBrake(false);
    }
    co_await leaveBay();
}

Path FunctionTestPilot::wayIntoBay(Vec3 bay) {
    // Starts from `along_`, which stands still during manoeuvres. So leaveBay gets the same point
    // in the aisle as reverseIntoBay, and followRoute can pick up the route there afterwards. With
    // a wheelbase of 2.6 m the corner is rounded by 4.7 m, while `park` stops the rear axle about
    // 6.2 m past the bay, which leaves room for the turn.
    const Vec3 aisle = route_.at(along_).position;
    return Path::rounded({aisle, {bay.x, 0, aisle.z}, bay - kForward * 10.0f}, 2 * wheelbase() - 0.5f);
}

void FunctionTestPilot::manoeuvre(const Path& way) {
    // Serves both directions: the path runs the way the car travels, and the gear chosen
    // beforehand decides whether it backs or drives.
    steerTowards(way.at(way.nearest(rearAxle()) + 0.6f * wheelbase()).position);
    holdSpeed(kManoeuvring);
}

Play FunctionTestPilot::reverseIntoBay() {
    const Path way = wayIntoBay(placeOf(in::BayBack) + kRight * (makes(Penalty::BayLine) ? 2.4f : 0));
    co_await select(Lever::R);
    // The course decides when the car is parked. The path goes on 10 m beyond the zone at the
    // back, so there is still something to steer towards until then.
    while (instructor().course->TparkingChk == SceneGinung::Parking::NotParked) {
        manoeuvre(way);
        co_await nextFrame();
    }
    co_await stop();
}

Play FunctionTestPilot::leaveBay() {
    const Path way = wayIntoBay(placeOf(in::BayBack)).reversed();
    co_await select(Lever::D);
    // Ends a wheelbase short, so that the aim, 0.6 of a wheelbase ahead, stays on the path.
    while (way.nearest(rearAxle()) < way.length() - wheelbase()) {
        manoeuvre(way);
        co_await nextFrame();
    }
}

Play FunctionTestPilot::accelerate() {
    const SceneGinung& course = *instructor().course;
    while (!course.SpeedVar2 && !cockpit().endboxc)
        co_await driveTo(nose() + 0.5f, kCruise);
    // Fast between the two flags alone; staying at cruising speed here is what makes the TooSlow
    // mistake.
    while (course.SpeedVar2 && !course.SpeedVar)
        co_await driveTo(nose() + 0.5f, makes(Penalty::TooSlow) ? kCruise : kFast);
    while (!cockpit().endboxc)
        co_await driveTo(nose() + 0.5f, kCruise);
    co_await setSignal(Key::E, !makes(Penalty::NoSignalAtFinish));
}

Play FunctionTestPilot::stopSuddenly() {
    setFoot(Foot::Brake);
    // The hazard lights are due as soon as the braking counts, so W is pressed before the car has
    // come to rest. The second press switches them off, and driveTo then carries on with its
    // stretch.
    co_await until([this] { return instructor().step() == Step::Hazards; }, 1, "the braking to count");
    co_await press(Key::W);
    co_await stop();
    co_await until([this] { return instructor().step() == Step::HazardsOff; }, 10, "leave to drive on");
    co_await press(Key::W);
}

} // namespace rw::playtest
