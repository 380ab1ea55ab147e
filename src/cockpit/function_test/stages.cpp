/*
 * Puts a chosen stage into effect in two moves: ButtoncheckFun records it, and ButtonInvok, a
 * moment later, places the car and sets the instructor's step to match. For the stages in the
 * middle of the course it also brings belt and engine into the state that the skipped steps would
 * have left.
 */
#include "cockpit/function_test/stages.hpp"

#include "cockpit/function_test/instructor.hpp"
#include "cockpit/function_test/scene_ginung.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

constexpr std::string_view kSetUp = "ButtonInvok";
constexpr float kSetUpDelay = 1.1f; ///< s; a little longer than the selector takes to close

} // namespace

void Stages::ButtoncheckFun(int stage) {
    cockpit().Buttoncheck = stage;
    for (const Place& place : places)
        if (place.endMarker)
            place.endMarker->hide();
    pols->show();
    // A second choice within the 1.1 s replaces the first, so one setup runs, for the latest
    // stage.
    cancelCalls(kSetUp);
    after(kSetUpDelay, kSetUp, &Stages::ButtonInvok);
}

void Stages::ButtonInvok() {
    Instructor& instructor = *cockpit().parts.instructor;
    if (instructor.scrollp->activeSelf())
        return;
    const int stage = cockpit().Buttoncheck;
    const Place& place = places.at(stage);
    if (place.start)
        car().standOn(*place.start);
    if (place.endMarker)
        place.endMarker->show();
    pols->setActive(stage != PullingAway);
    // These two start from the belt, so neither the step nor the engine is touched.
    if (stage == EquipmentCheck || stage == WholeTest)
        return;

    instructor.go(stage == PullingAway ? Instructor::Step::BeforeDeparture : Instructor::Step::Driving);
    startEngine();
    if (stage == PullingAway)
        return;
    instructor.course->z = SceneGinung::StartCheck::Done;
    if (stage == SuddenStop)
        instructor.randomvar = 1;
    instructor.showDepartureHints();
    instructor.write(stage == LeftTurn       ? Lesson::LeftTurnStageBegins
                     : stage == Acceleration ? Lesson::AccelerationStageBegins
                                             : Lesson::StageBegins);
}

void Stages::startEngine() {
    GearSwich& cockpit = this->cockpit();
    // safebeltswf toggles, so calling it for a fastened belt would undo it.
    if (!cockpit.safebeltsw)
        cockpit.safebeltswf();
    if (cockpit.keyswnum)
        return;
    cockpit.keyready = true;
    car().brakeenter();
    cockpit.keysw();
    car().brakeexit();
}

} // namespace rw
