/*
 * Judges the car's way round the course from zones that carry an In code, an Out code or both.
 * Entering one compares its codes with the last ones kept in the course, GvarIn and GvarOut, and
 * then stores its own there, so the order is known across zones. Staying drives the parking, hill,
 * speed and standstill checks, and leaving settles what was not finished. Progress is shared
 * through SceneGinung, while the two countdowns and CrossImsi belong to a single zone.
 */
#include "cockpit/function_test/g_stop_linecollider.hpp"

#include "cockpit/function_test/instructor.hpp"
#include "cockpit/referee.hpp"
#include "common/tags.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "vehicle/car/car_controle_script_android.hpp"
#include "world/signals/traffic_lights.hpp"

namespace rw {
namespace {

using namespace zone;
using Approach = SceneGinung::Approach;
using Parking = SceneGinung::Parking;

constexpr float kAccelerationSpeed = 20;
constexpr float kSignalCancelDelay = 0.3f; ///< s
/// Of the rotation's y component. The bay opens towards +z, so a car that went in nose first is close to 1.
constexpr float kMostTurnInBay = 0.9f;

bool among(int code, std::initializer_list<int> codes) {
    return std::ranges::find(codes, code) != codes.end();
}

} // namespace

void GStopLinecollider::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tag::MainCar))
        return;
    if (InColl == in::Acceleration)
        course().SpeedVar2 = true;
    if (OutColl == out::CourseEnd)
        instructor().penalise(cockpit().score >= Referee::kFunctionTestPassMark ? Penalty::Passed : Penalty::Failed);
    enterHill();
    enterBay();
    judgeLight();
    judgeOrder();
    if (endsTurn())
        after(kSignalCancelDelay, "WayLightChk2", &GStopLinecollider::WayLightChk2);
    judgeSkippedTasks();
    // Stored last, because judgeOrder, endsTurn and judgeSkippedTasks need the codes of the zones
    // before. A zero leaves the old code, so the In and Out histories move separately.
    if (InColl != 0)
        course().GvarIn = InColl;
    if (OutColl != 0)
        course().GvarOut = OutColl;
}

void GStopLinecollider::enterHill() {
    SceneGinung& course = this->course();
    course.UvarChk7 |= InColl == in::HillLower;
    course.UvarChk8 |= InColl == in::HillUpper;
    // UvarChk2 marks a missed stop so that reaching the top again does not disqualify twice. With
    // Uvar set it stays false, and a negative mytimer30 means that the car took too long.
    if (OutColl == out::HillTop && !course.UvarChk2) {
        course.UvarChk2 = !course.Uvar;
        if (!course.Uvar)
            instructor().disqualify(Penalty::HillStopMissed);
        else if (course.mytimer30 < 0)
            instructor().disqualify(Penalty::SlowOffTheHill);
    }
    // The exchange is reached only by a rollback that counts, so the penalty is not repeated while
    // UvarChk stays set. Rolling far back matters once onTriggerStay has set UvarChk3.
    if (OutColl == out::RolledBack && course.Uvar && !std::exchange(course.UvarChk, true))
        instructor().penalise(Penalty::RolledBack);
    if (OutColl == out::RolledBackFar && course.UvarChk3)
        instructor().disqualify(Penalty::RolledBackFar);
}

// Tvar counts the zones passed. At 1 the wanted code is 3 + 1 = 4, PastBay, and entering it makes
// Tvar 2; another code leaves it alone. The hint waits for the fourth zone, entered with the car
// clear of the bay mouth.
void GStopLinecollider::enterBay() {
    SceneGinung& course = this->course();
    course.TvarChk |= OutColl == out::BayMouth;
    // The section's four zones count only in their order.
    if (course.Tvar != Approach::AtBack && InColl == in::BaySection + int(course.Tvar))
        course.Tvar = Approach(int(course.Tvar) + 1);
    if (InColl == in::BayBack && !course.TvarChk && course.Tvar == Approach::AtBack &&
        course.TparkingChk == Parking::NotParked)
        cockpit().showHints({Hint::LeverToP, Hint::Brake});
}

void GStopLinecollider::judgeLight() {
    if (!among(InColl, {in::Arm1, in::Arm2, in::Arm3}))
        return;
    // In any other phase neither branch acts, and onTriggerEnter still records the arm.
    if (CrossSign->vPos == phase::SimultaneousGo)
        course().GvarIn = InColl;
    else if (CrossSign->vPos == phase::SimultaneousRed)
        instructor().disqualify(Penalty::RedLight);
}

void GStopLinecollider::judgeOrder() {
    // These are the codes of earlier zones, apart from an arm that judgeLight has just let
    // through. Entering ToCrossing (2) with lastIn at PastJunction (1), for example, is wrong.
    // Arms 2 and 4 as exits, and 3 and 4 as entries, are wrong whatever came before.
    const int lastIn = course().GvarIn, lastOut = course().GvarOut;
    const bool pastJunction = among(lastIn, {in::PastJunction, in::ToCrossing});
    const bool wrongWays[] = {
        OutColl == out::Arm1 && among(lastIn, {in::Arm1, in::Arm3, in::Arm4}),
        among(OutColl, {out::Arm2, out::Arm4}) || among(InColl, {in::Arm3, in::Arm4}),
        OutColl == out::Arm3 && among(lastIn, {in::Arm2, in::Arm3, in::Arm4}),
        OutColl == out::BeforeJunction && (lastOut == out::FromCrossing || pastJunction),
        OutColl == out::FromCrossing && (lastOut == out::BeforeJunction || pastJunction),
        InColl == in::PastJunction && (lastOut == out::BeforeJunction || lastIn == in::ToCrossing),
        InColl == in::ToCrossing && (lastOut == out::FromCrossing || lastIn == in::PastJunction),
        InColl == in::ShortCut && lastOut == out::Bend5,
    };
    for (const bool wrong : wrongWays)
        if (wrong)
            instructor().disqualify(Penalty::WrongCourse);
}

bool GStopLinecollider::endsTurn() const {
    const int lastIn = course().GvarIn, lastOut = course().GvarOut;
    const bool junction = (InColl == in::ToCrossing && lastOut == out::BeforeJunction) ||
                          (InColl == in::PastJunction && lastOut == out::FromCrossing) ||
                          (OutColl == out::BaySection && lastIn == in::BaySection) ||
                          (OutColl == out::Arm1 && lastIn == in::Arm2);
    const bool bend =
        (InColl == in::AfterHill && lastOut == out::HillTop) || (OutColl == out::Bend1 && lastOut == out::BaySection) ||
        (OutColl == out::Bend2 && lastOut == out::Bend1) || (OutColl == out::Bend3 && lastOut == out::Bend2) ||
        (OutColl == out::Bend4 && lastIn == in::PastJunction) || (OutColl == out::Bend5 && lastOut == out::Bend4);
    // A bend counts if a signal is already on at entry. A junction counts regardless, since
    // WayLightChk2 looks at the signals itself after the delay.
    return junction || (bend && (cockpit().arrowlight1 || cockpit().arrowlight2));
}

void GStopLinecollider::judgeSkippedTasks() {
    const SceneGinung& course = this->course();
    if (OutColl == out::Arm1 && course.GvarOut == out::Bend3 && !cockpit().arrowlight1)
        instructor().penalise(Penalty::NoSignalAtCrossing);
    if (InColl == in::Bay && course.GvarIn == in::BaySection)
        instructor().penalise(Penalty::BayApproachSkipped);
    if (OutColl == out::BaySection && course.GvarOut == out::Arm3 && course.TparkingChk == Parking::NotParked)
        instructor().disqualify(Penalty::NotParked);
}

void GStopLinecollider::WayLightChk2() {
    if (cockpit().arrowlight1)
        cockpit().allowlightSW();
    else if (cockpit().arrowlight2)
        cockpit().allowlightSW2();
}

void GStopLinecollider::onTriggerStay(Collider&) {
    SceneGinung& course = this->course();
    // Parked waits for the parking brake; moving on to Confirmed makes this run once, though a
    // stay repeats.
    if (course.TparkingChk == Parking::Parked && !cockpit().sidegearswnum) {
        course.TparkingChk = Parking::Confirmed;
        cockpit().gamjumwin(Penalty::ParkingAccepted);
        instructor().write(Lesson::LeaveTheBay);
    }
    // UvarChk3 shows the advice once and also lets enterHill disqualify a long roll back.
    if (course.inHillStop() && !course.Uvar && !std::exchange(course.UvarChk3, true)) {
        cockpit().showHints({Hint::Brake});
        instructor().write(Lesson::HoldOnTheHill);
    }
    if (InColl == in::BayBack)
        judgeParking();
    else if (InColl == in::Acceleration)
        timeAcceleration();
    else if (InColl == in::Crossing)
        timeStandstill();
}

void GStopLinecollider::judgeParking() {
    SceneGinung& course = this->course();
    if (course.TvarChk || course.Tvar != Approach::AtBack || course.TparkingChk != Parking::NotParked)
        return;
    // The sign is dropped first: -0.95 and 0.95 both exceed 0.9 and ask for reversing in. The
    // state stays NotParked, so another try is possible.
    if (std::abs(cockpit().imt->object().rotation().y) > kMostTurnInBay)
        return instructor().write(Lesson::ReverseIntoBay);
    course.TparkingChk = Parking::Parked;
    cockpit().hideHints({Hint::LeverToP, Hint::Brake});
    cockpit().showHints({Hint::ParkingBrake});
    instructor().Tok->play();
    instructor().write(Lesson::ApplyParkingBrake);
}

void GStopLinecollider::timeAcceleration() {
    // Slowing down stops the countdown without resetting it: 1.5 s fast, a slow stretch and 0.5 s
    // fast are enough.
    if (cockpit().imt->currentSpeed >= kAccelerationSpeed)
        mytimer2 -= deltaTime();
    course().SpeedVar |= mytimer2 <= 0;
}

void GStopLinecollider::timeStandstill() {
    // Separate stops add up as well, since mytimer20 is not refilled here.
    if (cockpit().imt->currentSpeed < 1)
        mytimer20 -= deltaTime();
    if (mytimer20 < 0 && !std::exchange(CrossImsi, true))
        instructor().penalise(Penalty::StoodInCrossing);
}

void GStopLinecollider::onTriggerExit(Collider& other) {
    if (!other.hasTag(tag::MainCar))
        return;
    SceneGinung& course = this->course();
    if (InColl == in::Bay && course.TparkingChk == Parking::Parked)
        instructor().penalise(Penalty::ParkedWithoutBrake);
    if (InColl == in::Acceleration) {
        course.SpeedVar2 = false;
        if (!course.SpeedVar)
            instructor().penalise(Penalty::TooSlow);
    }
    // Clears the way for judgeParking, which does not accept the car while it still touches the
    // mouth.
    if (OutColl == out::BayMouth)
        course.TvarChk = false;
    // Each hill zone clears its own flag, so leaving the lower one keeps the mark of the upper
    // one.
    if (InColl == in::HillLower || InColl == in::HillUpper) {
        (InColl == in::HillLower ? course.UvarChk7 : course.UvarChk8) = false;
        cockpit().hideHints({Hint::Brake});
        cockpit().clearCountdown();
    }
}

} // namespace rw
