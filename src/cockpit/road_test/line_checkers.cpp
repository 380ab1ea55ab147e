/*
 * Turns contact with a marked piece of road into a fault, a message, or a change to the referee's
 * and cockpit's state, chosen by the collider's CollName. Entering acts at once, staying runs a
 * countdown, and leaving rewinds a countdown or sets up what comes next, such as the end of the
 * test. GamjumLinecolliderEnd first checks that the collider is the car under test, then passes
 * the event on to the base class.
 */
#include "cockpit/road_test/line_checkers.hpp"

#include "cockpit/road_test/end_box.hpp"

namespace rw {
namespace {

constexpr float kAllowance = 5;       ///< s on a lane line, or standing in gear
constexpr float kUTurnSignalTime = 7; ///< s after a U-turn until its signal is switched off for the player

} // namespace

void GamjumLinecollider::onTriggerEnter(Collider& other) {
    using enum LineCode;
    switch (CollName) {
    case OffCourse:
    case WrongWay: return report(RoadFault::LeftTheRoute);
    case Hatching: return report(RoadFault::DroveOnHatching);
    case CentreLine: return report(RoadFault::CrossedCentreLine);
    case Pavement: return report(RoadFault::DroveOnPavement);
    case SolidLine: return report(RoadFault::CrossedSolidLine);
    case JunctionAhead: return cockpit().CrossMessage();
    case UTurnGap:
        if (!cockpit().arrowlight1)
            report(RoadFault::UTurnWithoutSignal);
        return;
    case SchoolAhead:
        if (underTest(other))
            cockpit().SchoolMessage();
        return;
    default: return;
    }
}

void GamjumLinecollider::onTriggerStay(Collider&) {
    // The code is compared first because runsOut takes time off the timer whenever it is called.
    if (CollName == LineCode::LaneLine && runsOut(mytimer5))
        report(RoadFault::StraddledLanes);
    // Neutral and brake are looked at only when the time is up. If they are right at that moment,
    // nothing is reported and another 5 s begin.
    if (CollName == LineCode::StopZone && car().currentSpeed == 0 && runsOut(mytimer6) && !inNeutralWithBrake())
        report(RoadFault::WaitedInGear);
}

void GamjumLinecollider::onTriggerExit(Collider& other) {
    if (CollName == LineCode::UTurnGap) {
        // Until checkExit stores a lawful exit lane over this value, lane changes are not judged
        // and crossing two lanes at once is forgiven.
        referee().GvarOut = SceneJuhang::kUTurning;
        after(kUTurnSignalTime, "WayLightChk2", &GamjumLinecollider::WayLightChk2);
    } else if (CollName == LineCode::SchoolAhead && underTest(other)) {
        cockpit().SchoolMessage();
    } else if (CollName == LineCode::Finish) {
        cockpit().audiovar = EndBox::Arrived;
        cockpit().endboxc = true;
    } else if (CollName == LineCode::LaneLine) {
        // Brief touches must not add up: 3 s on the line, off it, and 3 s on again is no fault,
        // while 6 s without a break is one.
        mytimer5 = kAllowance;
    }
}

bool GamjumLinecollider::runsOut(float& timer) const {
    timer -= deltaTime();
    if (timer >= 0)
        return false;
    // Winding up here makes the fault come once per allowance, not on every step after the first.
    timer = kAllowance;
    return true;
}

void GamjumLinecollider::WayLightChk2() {
    GearSwich& cockpit = this->cockpit();
    // The signals are read when the delay ends, so one that the player has already cancelled is
    // left alone, and so are both when they are on together.
    if (cockpit.arrowlight1 && !cockpit.arrowlight2)
        cockpit.allowlightSW();
    else if (cockpit.arrowlight2 && !cockpit.arrowlight1)
        cockpit.allowlightSW2();
}

void GamjumLinecolliderEnd::onTriggerEnter(Collider& other) {
    using enum LineCode;
    // Leaving the course, the wrong way and the junction message are dropped here, so the base
    // class never sees them from this type.
    if (!underTest(other) || CollName == OffCourse || CollName == WrongWay || CollName == JunctionAhead)
        return;
    GamjumLinecollider::onTriggerEnter(other);
    if (CollName == Finish) {
        cockpit().SpeakGuide2(Prompt::EndZoneAhead);
        cockpit().EndMessage();
        EndJucha->show();
    }
}

void GamjumLinecolliderEnd::onTriggerStay(Collider& other) {
    if (underTest(other))
        GamjumLinecollider::onTriggerStay(other);
}

void GamjumLinecolliderEnd::onTriggerExit(Collider& other) {
    if (!underTest(other))
        return;
    if (CollName == LineCode::Finish)
        cockpit().SpeakGuide2(Prompt::ParkInEndBox);
    GamjumLinecollider::onTriggerExit(other);
}

} // namespace rw
