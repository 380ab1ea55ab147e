/*
 * Simulates a two-wheeled motorbike whose body is held level while its visible part leans and
 * rears. The physics step is the core: it measures speed, reads inputs, shifts gears, handles each
 * wheel and the nitro, and last turns the engine, which sends torque to the wheels. The frame only
 * takes manual shifts and poses the visible parts from what the steps left behind. The crash flag,
 * set from outside, turns off balancing and swaps the rolling wheels for solid ones.
 */
#include "vehicle/bike/bike_control.hpp"

#include "engine/input/input.hpp"

namespace rw::Zorvik2 {
namespace {

constexpr std::array efficiencyTable{0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f, 1.0f, 0.95f, 0.8f,
                                     0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
constexpr float efficiencyTableStep = 250; ///< rpm for each entry
constexpr float kRedLine = 5500, kRevLimiterDrop = 5200;
constexpr float kFullLeanSpeed = 100;
constexpr float kNitroSpeed = 50;
constexpr float kNitroToRearm = 20;
constexpr float kNitroBurn = 10, kNitroRefill = 5; // A second, for each wheel.

} // namespace

void BikeControl::onCreate() {
    if (bikeSetting.automaticGear)
        NeutralGear = false;
    myRigidbody = object().get<Body>();
    if (bikeSetting.bikeSteer)
        SteerRotation = bikeSetting.bikeSteer->localRotation();
    const ConnectWheel& parts = bikeWheels.wheels;
    scene().construct([&] {
        wheels = {SetWheelComponent(*parts.wheelFront, *parts.AxleFront, false, bikeSetting.maxSteerAngle),
                  SetWheelComponent(*parts.wheelBack, *parts.AxleBack, true, 0)};
    });
}

void BikeControl::onFrame() {
    if (!local)
        return;
    if (online && activeControl && !bikeSetting.automaticGear) {
        if (input().pressed(Key::PageUp))
            ShiftUp();
        if (input().pressed(Key::PageDown))
            ShiftDown();
    }

    const float dt = deltaTime();
    steer2 = lerpAngle(steer2, -steer * bikeSetting.maxSteerAngle, dt * 10);
    // Lean grows with speed up to 100, so at 50 it is half of the full angle. The minus above
    // makes steering right lean the bike right.
    MotorRotation = lerpAngle(MotorRotation, steer2 * bikeSetting.maxTurn * clamp01(speed / kFullLeanSpeed), dt * 5);
    if (bikeSetting.bikeSteer)
        bikeSetting.bikeSteer->setLocalRotation(SteerRotation * euler(0, wheels[0].collider->steerAngle, 0));
    if (crash) {
        // After a fall the visible part follows the body exactly, as the body is now free to tip
        // over.
        bikeSetting.MainBody->setLocalRotation({});
        Wheelie = 0;
        return;
    }

    Wheelie = std::clamp(Wheelie, 0.0f, bikeSetting.maxWheelie);
    // While the nitro burns, speed is above 50, so the divisor stays above 1; at 100 the front
    // rises half as fast as near 50.
    if (shifting)
        Wheelie += bikeSetting.speedWheelie * dt / (speed / kNitroSpeed);
    else
        Wheelie = moveTowards(Wheelie, 0, 2.6f * bikeSetting.speedWheelie * dt);
    bikeSetting.MainBody->setLocalRotation(euler(-Wheelie, 0, rollToCancel() + MotorRotation));
}

void BikeControl::onPhysicsStep() {
    speed = body().speed() * kSpeedUnit;
    if (!crash)
        holdUpright();
    readInputs();
    showBrakeLights();
    if (bikeSetting.automaticGear)
        shiftAutomatically();

    // Once the bike has stood in gear 0 this holds until a forward gear. Rolling forwards at 5 in
    // gear 0 is therefore not yet reversing.
    Backward = currentGear == 0 && (Backward || speed < 1);
    // Speed has no sign, so this can hold only with a negative gears[0]. Below the limit, pulling
    // back turns into drive; above it, accel stays negative and brakes.
    if (reversing() && speed < -10 * bikeSetting.gears[0])
        accel = -accel;
    wantedRPM = lerp(wantedRPM, accel * kRedLine, 0.1f);

    body().setCentreOfMass(crash ? Vec3() : bikeSetting.shiftCentre);
    for (WheelComponent& wheel : wheels) {
        wheel.collider->setEnabled(!crash);
        wheel.solid->setEnabled(crash);
        applyBrakes(wheel);
        // Being in the loop, this runs twice a step: a full reserve of 100 burns at 20 a second
        // and lasts 5 s, and refills at 10 a second.
        burnNitro();
        followGround(wheel);
    }
    turnEngine();
    soundEngine();
}

// Past the vertical, as in a loop, the level roll reads 180.
float BikeControl::rollToCancel() const {
    const float roll = object().eulerAngles().z;
    const float flipRotate = roll > 90 && roll < 270 ? 180 : 0;
    // A roll of 10 gives -10, and 350 gives -350, the same as 10 the other way. Upside down, 170
    // gives 10 and completes the half turn.
    return flipRotate - roll;
}

// In the step and not in the frame, which sees only a pose between two steps.
void BikeControl::holdUpright() {
    object().rotate({0, 0, rollToCancel()});
    // Takes out the spin about the forward axis, which would roll the body again, and keeps pitch
    // and yaw.
    body().setAngularVelocity(projectOnPlane(body().angularVelocity(), object().forward()));
}

void BikeControl::setUpright(float yaw, float push) {
    body().addForce(kUp * push);
    object().setRotation(euler(0, yaw, 0));
}

void BikeControl::readInputs() {
    if (activeControl && controlMode == ControlMode::touch) {
        // Forward wins if both pedals are pressed. The buttons write brake and shift themselves,
        // so this branch leaves them alone.
        accel = accelFwd != 0 ? accelFwd : accelBack;
        steer = moveTowards(steer, steerAmount, 0.07f);
    } else if (activeControl && !crash) {
        steer = moveTowards(steer, input().axis(Axis::Horizontal), 0.1f);
        accel = input().axis(Axis::Vertical);
        brake = input().held(Key::Space);
        shift = input().held(Key::LeftShift) || input().held(Key::RightShift);
    } else {
        accel = steer = 0;
        shift = brake = false;
    }
}

void BikeControl::shiftAutomatically() {
    // Accel is still the raw input here, since its sign is turned for reverse later in the step.
    // Pushing forwards thus leaves reverse, once the bike is slower than 5.
    if (currentGear == 0 && accel > 0) {
        if (speed < 5)
            ShiftUp();
    } else if (currentGear == 1 && accel < 0) {
        if (speed < 1)
            ShiftDown();
    } else if (motorRPM > bikeSetting.shiftUpRPM && accel > 0 && speed > 10 && !brake) {
        ShiftUp();
    } else if (motorRPM < bikeSetting.shiftDownRPM && currentGear >= 2) {
        ShiftDown();
    }
}

bool BikeControl::mayShift() const {
    return clock().time() >= shiftDelay;
}

void BikeControl::noteShift(float pause, float silence) {
    bikeSounds.switchGear->play();
    shiftDelay = clock().time() + pause;
    shiftTime = silence;
}

void BikeControl::ShiftUp() {
    if (!mayShift() || currentGear + 1 >= std::ssize(bikeSetting.gears))
        return;
    // By hand, neutral lies between reverse and first, and shares gear 0 with reverse. Shifting up
    // from reverse just sets the flag; the next shift goes to gear 1.
    const bool leavesReverseByHand = !bikeSetting.automaticGear && currentGear == 0 && !NeutralGear;
    NeutralGear = leavesReverseByHand;
    if (!leavesReverseByHand)
        ++currentGear;
    noteShift(1, 1);
}

void BikeControl::ShiftDown() {
    if (!mayShift() || (currentGear == 0 && !NeutralGear))
        return;
    // The same path down: first goes to gear 0 with the flag set, and another shift clears it,
    // which is reverse.
    NeutralGear = !bikeSetting.automaticGear && currentGear == 1;
    currentGear = std::max(currentGear - 1, 0);
    noteShift(0.1f, 2);
}

void BikeControl::burnNitro() {
    shifting = shift && currentGear >= 2 && speed > kNitroSpeed && shifmotor;
    if (shifting) {
        // An emptied reserve locks the nitro until it has refilled past 20; without the lock it
        // would flicker on and off near zero.
        shifmotor = powerShift > 0;
        powerShift = moveTowards(powerShift, 0, deltaTime() * kNitroBurn);
    } else {
        shifmotor = shifmotor || powerShift > kNitroToRearm;
        powerShift = moveTowards(powerShift, kFullReserve, deltaTime() * kNitroRefill);
    }
    curTorque = shifting && powerShift > 0 ? bikeSetting.shiftPower : bikeSetting.bikePower;
    showNitro();
}

void BikeControl::turnEngine() {
    const float ratio = bikeSetting.gears[std::size_t(currentGear)];
    // In neutral, or braking in the lowest gears, the engine follows the throttle; otherwise the
    // back wheel turns it.
    const float sample = NeutralGear                ? 2 * bikeSetting.idleRPM * accel
                         : brake && currentGear < 2 ? bikeSetting.idleRPM * accel
                                                    : wheels[1].collider->rpm();
    motorRPM = lerp(motorRPM, std::abs(sample * ratio), 0.05f);
    if (motorRPM > kRedLine)
        motorRPM = kRevLimiterDrop;

    // 1900 rpm falls in entry 7, with full torque. Exactly 5500 would give 22, one past the end,
    // so the index is held at 21.
    const auto band = std::min(std::size_t(motorRPM / efficiencyTableStep), efficiencyTable.size() - 1);
    for (WheelComponent& wheel : wheels)
        driveAndSteer(wheel, curTorque * ratio * efficiencyTable[band]);
}

} // namespace rw::Zorvik2
