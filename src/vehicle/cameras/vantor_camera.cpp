/*
 * Follows the player's car, after an opening flight in the modes that have one.
 * Vantor_Camera::onStart() enables the flight, which moves the same object from waypoint to
 * waypoint while follows() is false. At the end CameraMoveFirstTime::finish() calls
 * FirstUiHiden(), which sets StartGo and so hands the object to the chase camera.
 */
#include "vehicle/cameras/vantor_camera.hpp"

#include "cockpit/gear_swich.hpp"
#include "engine/physics/wheel.hpp"
#include "vehicle/cameras/camera_tuning.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

constexpr float kHoverDamping = 5;        // 1/s
constexpr float kHoverDampingAt = 100;    // km/h
constexpr float kTurnRoundSpeed = -10;    // km/h
constexpr float kWaypointsRideFor = 0.2f; // s
constexpr float kWaypointReach = 0.1f;    // m

} // namespace

Vantor_Camera::Vantor_Camera(CarControleScriptAndroid& car) : car_(car) {
    playerCarImt = car;
    playerCar = car.object();
    playerRigid = car.object().get<Body>();
}

void Vantor_Camera::onStart() {
    const CameraStand& stand = cameraStands(car_->SaveData).chase;
    TPSDistance = stand.distance;
    TPSHeight = stand.height;
    // Without a front left wheel the car's own object stands in, so that FLTire refers to
    // something.
    FLTire = car_->wheelFL ? car_->wheelFL->object() : car_->object();
    ChaseCamera::onStart();
    if (opensWithFlight())
        flight->setEnabled(true);
}

void Vantor_Camera::FirstUiHiden() {
    if (const GearSwich& cockpit = *car_->imt2; cockpit.NaviActive && cockpit.NaviUi1)
        cockpit.NaviUi1->show();
    car_->BackMirror->show();
    StartGo = true;
}

bool Vantor_Camera::opensWithFlight() const {
    return car_->SceneCheckv == Mode::RoadTest || car_->SceneCheckv == Mode::FreeDriving;
}

bool Vantor_Camera::follows() const {
    return opensWithFlight() ? StartGo : car_->SceneCheckv == Mode::FunctionTest || car_->MultiChk;
}

Quat Vantor_Camera::wantedRotation() {
    if (!car_->imt2->Airhover)
        return ChaseCamera::wantedRotation();
    // The damping grows with speed: 2.5 at 50 km/h and 0 at a standstill. The view turns round
    // only beyond 10 km/h in reverse, so that slow manoeuvring does not swing it.
    TPSRotationDamping = lerp(0, kHoverDamping, playerRigid->speed() * kKmhPerMps / kHoverDampingAt);
    const bool reversing = playerVelocity.z * kKmhPerMps < kTurnRoundSpeed;
    return euler(0, reversing ? 180 : 0, 0) * playerCar->rotation();
}

void CameraMoveFirstTime::onEnable() {
    // Shown again after the driver got out, it goes on from where it was.
    if (StopBrake || currentLerptime > 0)
        return;
    // The last waypoint must take the camera's pose before the camera jumps to the first, or the
    // place where the flight should end is lost. ToCamera must not be empty.
    ToCamera.back()->setPose(object().pose());
    object().setPose(ToCamera.front()->pose());
    CameraSW->hide();
    after(kWaypointsRideFor, "posiout", &CameraMoveFirstTime::posiout);
}

void CameraMoveFirstTime::posiout() {
    // From here on the waypoints share the camera's parent instead of moving with the car.
    for (const Ref<Object>& waypoint : ToCamera)
        waypoint->setParent(object().parent());
}

void CameraMoveFirstTime::onFrame() {
    if (StopBrake)
        return;
    // The index moves on only when a waypoint is reached, and the same frame then heads for the
    // next one. A frame without time is skipped, because UpdateMove() takes its share from the
    // total time flown and would move even then.
    if (distance(object().position(), ToCamera[i]->position()) <= kWaypointReach && ++i == ToCamera.size())
        finish();
    else if (deltaTime() > 0)
        UpdateMove();
}

void CameraMoveFirstTime::UpdateMove() {
    currentLerptime = std::min(currentLerptime + deltaTime(), LerpTime);
    // This is the share of the remaining gap that one frame closes: with a LerpTime of 100, 0.05
    // after 5 s and 0.1 after 10 s. The time runs on across waypoints. Angles go the short way
    // round, from 350 to 10 degrees through 0.
    const float share = currentLerptime / LerpTime;
    const Vec3 from = object().eulerAngles(), to = ToCamera[i]->eulerAngles();
    object().setPose(
        {lerp(object().position(), ToCamera[i]->position(), share),
         euler(lerpAngle(from.x, to.x, share), lerpAngle(from.y, to.y, share), lerpAngle(from.z, to.z, share))});
}

void CameraMoveFirstTime::finish() {
    // Stops onFrame() for good; the index is now past the last waypoint and must not be used
    // again.
    StopBrake = true;
    currentLerptime = 0;
    imt->FirstUiHiden();
    CameraSW->show();
}

} // namespace rw
