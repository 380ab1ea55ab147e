/*
 * Keeps the clocks of the hill stop and of the parking bay, from flags that the course's checkers
 * set and read through CourseChecker.
 */
#include "cockpit/function_test/scene_ginung.hpp"

#include "cockpit/function_test/instructor.hpp"
#include "engine/services/display.hpp"
#include "engine/ui/graphics.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {

void SceneGinung::onStart() {
    display().keepAwake = true;
    imt3 = scene().findComponent<GearSwich>();
    // Makes GearSwich::onFrame run the instructor in place of the opening hints.
    imt3->checkScene = true;
}

void SceneGinung::onFrame() {
    timeHillStop();
    timeParking();
}

void SceneGinung::timeHillStop() {
    if (Uvar) {
        mytimer30 -= deltaTime();
    } else if (inHillStop() && !imt3->imt->breakon) {
        // Letting go of the brake starts the 3 s afresh: 2 s held, a release and 2 s more do not
        // add up.
        mytimer10 = kHillStopTime;
    } else if (inHillStop()) {
        mytimer10 -= deltaTime();
        imt3->showCountdown(mytimer10);
        Uvar = mytimer10 <= 0;
        if (Uvar) {
            imt3->timertext->setTerm(termOf(Lesson::HillStopDone));
            imt3->timerCaption->hide();
            imt3->hideHints({Hint::Brake});
        }
    }
}

void SceneGinung::timeParking() {
    if (Tvar == Approach::NotBegun || TparkingChk != Parking::NotParked)
        return;
    mytimer120 -= deltaTime();
    if (mytimer120 < 0) {
        // Starting over makes each further 120 s cost another penalty until the car is parked.
        mytimer120 = kParkingTime;
        imt3->parts.instructor->penalise(Penalty::ParkingTimeOver);
    }
}

} // namespace rw
