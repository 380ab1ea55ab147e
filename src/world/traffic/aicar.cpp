/*
 * Drives one traffic car at two rates: steering, sensing, wheel meshes and blinkers run every
 * frame, drive torque and brake lamp every 0.2 s. The two meet in isBraking and the wheels' brake
 * torque: the sensor sets both, and Move keeps off while the car brakes, then takes leftover brake
 * torque as the cue to drive again. All of it pauses unless the driver is Traffic. The waypoint
 * and pose saved on enabling are what a crash returns the car to.
 */
#include "world/traffic/aicar.hpp"

#include "common/tags.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace rw {
namespace {

constexpr float kMass = 400; // kg, of all but buses
constexpr float kTyreStiffness = 2;
constexpr float kBusReach = 20;                      // In the units of its steering frame
constexpr float kBusTorque = 120;                    // N·m
constexpr float kBehind = 150;                       // Degrees
constexpr float kTurningFrom = 10;                   // km/h
constexpr float kTurningLimit = 40;                  // km/h
constexpr float kRpmToKmh = 6.285714f * 60 * 0.001f; // For each metre of radius
constexpr float kHandbrake = 3000;                   // N·m

} // namespace

void AICAR::onEnable() {
    stopchk = Ray::Long;
    sensorLength = 25;
    frontSensorSideDistance = -1.5f;
    // Move only acts on a braked car, so a trace of brake is what makes it start.
    setTorques(Axles::All, 0, 1);
    for (const Ref<Wheel>& wheel : {WheelFL, WheelFR, WheelRL, WheelRR})
        wheel->settings.forwardFriction.stiffness = wheel->settings.sidewaysFriction.stiffness = kTyreStiffness;
    BackUpcurrentPathObj = currentPathObj;
    backUpPose_ = object().pose();
    spinAngle = 0;
    RGBDY->setCentreOfMass(centerOfMass);
    if (Bus) {
        distFromPath = kBusReach;
        maxTorque = kBusTorque;
        if (Busstop)
            Busstop->show();
    } else if (!drivenByPlayer()) {
        RGBDY->setMass(kMass);
    }
    every(0.1f, 0.2f, "AIMove", &AICAR::AIMove);
}

void AICAR::onDisable() {
    stopchk = Ray::Off;
    // Rewound so that the next onEnable saves the same starting waypoint again.
    currentPathObj = BackUpcurrentPathObj;
    cancelCalls("AIMove");
    leaveZones();
    // With nobody steering it must not drive on.
    if (WheelRR)
        setTorques(Axles::All, 0, kHandbrake);
}

void AICAR::onFrame() {
    if (AICarDrive != Driver::Traffic)
        return;
    GetSteer();
    Sensors();
    turnWheelMeshes();
    startBlinker();
}

void AICAR::AIMove() {
    if (AICarDrive != Driver::Traffic)
        return;
    Move();
    BrakingEffect();
}

void AICAR::Move() {
    // A wheel of 0.4 m radius at 300 rpm gives 0.4 * 300 * 0.377 = 45.3, so 45 km/h.
    currentSpeed = roundHalfEven(WheelRL->settings.radius * WheelRL->rpm() * kRpmToKmh);
    if (currentSpeed > topSpeed || isBraking)
        return;
    // Easing off pits motor against brake. With a maxTorque of 80, a car at 45 km/h gets 48 N·m of
    // drive against 180 of brake; from 10 to 40 km/h it merely has its brakes released.
    const bool turning = !ArrowZone && arrowlightOnOff && currentSpeed >= kTurningFrom;
    if (!turning)
        releaseBrakes(Axles::All, SlowZone ? 0.5f : 1);
    else if (Bus)
        setTorques(Axles::Main, maxTorque * 0.4f, currentSpeed);
    else if (currentSpeed > kTurningLimit)
        setTorques(Axles::Main, maxTorque * 0.6f, 4 * currentSpeed);
    else
        releaseBrakes(Axles::All, 1);
}

void AICAR::releaseBrakes(Axles axles, float share) {
    // One wheel answers for all, since every call of setTorques includes it. A car without brake
    // torque keeps the drive it has.
    if (WheelRR->brakeTorque != 0)
        setTorques(axles, maxTorque * share, 0);
}

void AICAR::setTorques(Axles axles, float motor, float brake) {
    const auto set = [&](const Ref<Wheel>& wheel) {
        wheel->motorTorque = motor;
        wheel->brakeTorque = brake;
    };
    for (const Ref<Wheel>& wheel :
         axles == Axles::All ? brakedWheels() : std::vector{WheelFL, WheelFR, WheelRL, WheelRR})
        set(wheel);
}

std::vector<Ref<Wheel>> AICAR::brakedWheels() const {
    std::vector wheels{WheelFL, WheelFR, WheelRL, WheelRR};
    // The second steered axle of an eight-wheeler is left out, so it is neither driven nor braked
    // here.
    if (isTruck())
        wheels.insert(wheels.end(), {WheelRL2, WheelRR2});
    return wheels;
}

void AICAR::steerFront(float left, float right) {
    WheelFL->steerAngle = left;
    WheelFR->steerAngle = right;
    if (DumpTruck == Truck::EightWheels) {
        WheelFL2->steerAngle = left;
        WheelFR2->steerAngle = right;
    }
}

void AICAR::GetSteer() {
    Vec3 waypoint = path[currentPathObj]->position();
    // Levelled with the car, so that a difference in height neither adds to the distance nor
    // weakens the steering.
    waypoint.y = object().position().y;
    const Vec3 steerVector = (Bus ? *BusNtransform : object()).toLocalPoint(waypoint);
    // The normalized x is the sine of the bearing: a waypoint 10 m ahead and 10 m to the right
    // gives 15 * 0.707 = 10.6 degrees.
    const float newSteer = maxSteer * normalized(steerVector).x;
    steerFront(newSteer, newSteer);

    const bool reached = length(steerVector) <= distFromPath;
    // A waypoint straight behind gives almost no steering, so the car would drive away from it for
    // good; from 150 degrees on it counts as passed.
    const bool passed = std::abs(degrees(std::atan2(steerVector.x, steerVector.z))) >= kBehind;
    // Each true test adds one, so a waypoint both near and behind advances the index by two. The
    // remainder wraps the loop and needs a path that is not empty.
    currentPathObj = (currentPathObj + reached + passed) % path.size();
}

void AICAR::rejoinLoop() {
    // A loop may cross itself or come back along the same road, so only what runs the car's way counts.
    float least = kInfinity;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 point = path[i]->position(), onward = path[(i + 1) % path.size()]->position() - point;
        const float gap = lengthSquared(point - object().position());
        // Above 0.5 means that the stretch after this waypoint runs within 60 degrees of the car's
        // heading. The car then aims for the end of that stretch; if none qualifies, the waypoint
        // stays as it was.
        if (gap < least && dot(normalized(onward), object().forward()) > 0.5f) {
            least = gap;
            currentPathObj = (i + 1) % path.size();
        }
    }
    // Otherwise onDisable would bring back the old waypoint.
    BackUpcurrentPathObj = currentPathObj;
}

void AICAR::turnWheelMeshes() {
    // One rpm is 6 degrees per second. The remainder keeps the angle within 180 degrees either
    // way, so it does not lose precision as it grows.
    spinAngle = std::remainder(spinAngle + WheelRL->rpm() * 6 * deltaTime(), 360.0f);
    const Quat spin = angleAxis(WheelArrow && !isTruck() ? -spinAngle : spinAngle, kRight);
    // The spin applies first, about the wheel's own axle, and the steering then turns the result;
    // the other way round, a steered wheel would wobble.
    const Quat left = angleAxis(WheelFL->steerAngle, kUp) * spin, right = angleAxis(WheelFR->steerAngle, kUp) * spin;
    wheelFLTrans->setLocalRotation(left);
    wheelFRTrans->setLocalRotation(right);
    wheelRLTrans->setLocalRotation(spin);
    wheelRRTrans->setLocalRotation(spin);
    if (isTruck()) {
        wheelRLTrans2->setLocalRotation(spin);
        wheelRRTrans2->setLocalRotation(spin);
    }
    if (DumpTruck == Truck::EightWheels) {
        wheelFLTrans2->setLocalRotation(left);
        wheelFRTrans2->setLocalRotation(right);
    }
}

void AICAR::BrakingEffect() {
    // Stores the new state and compares the old one, so the lamp is touched only when braking
    // starts or ends.
    if (std::exchange(BrakVar, isBraking) == isBraking)
        return;
    if (bugatti)
        bugattiBrake->setActive(isBraking);
    else
        brakingMesh->materials.front() = isBraking ? activeBrakeLight : idleBrakeLight;
}

void AICAR::onCollisionEnter(const Collision& collision) {
    Object& other = collision.otherObject;
    if (!object().active() || drivenByPlayer() || !other.hasTag(tag::AI) || inSight())
        return;
    returnToStart();
    // Hiding rewinds the other's waypoint, so its place must go back with it.
    if (const Ref<AICAR> car = other.get<AICAR>())
        car->returnToStart();
    other.hide();
    // The player may have come to where it started.
    if (inSight())
        object().hide();
}

bool AICAR::inSight() const {
    // Compares squares: 100 m gives 10000 and is in sight, 120 m gives 14400 and is not.
    return lengthSquared(MainCar->position() - object().position()) < kOutOfSightSquared;
}

void AICAR::returnToStart() {
    currentPathObj = BackUpcurrentPathObj;
    RGBDY->placeAtRest(backUpPose_);
}

} // namespace rw
