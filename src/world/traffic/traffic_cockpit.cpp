/*
 * Lets the player drive a traffic car. take binds the car, its door and the cameras, and must come
 * before anything else here, as nearly all of it works on car_. The pedal handlers mostly just set
 * MotorCo, MotorInputTouch and breakon, which drive turns into wheel torques each frame together
 * with the lever. release gives the car up with its brakes on.
 */
#include "world/traffic/traffic_cockpit.hpp"

#include "cockpit/horn.hpp"
#include "common/scene_names.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/services/display.hpp"
#include "vehicle/cameras/chase_camera.hpp"
#include "vehicle/cameras/outside_cameras.hpp"
#include "vehicle/car/car_controle_script_android.hpp"
#include "vehicle/extras/gauges.hpp"
#include "world/traffic/ai_car_enter_col.hpp"
#include "world/traffic/aicar.hpp"

namespace rw {
namespace {

constexpr float kBrakeStep = 80;     // N·m a frame
constexpr float kParkedBrake = 3000; // N·m
constexpr float kCreepMotorCo = 0.5f;
constexpr float kCrawlSpeed = 5;
constexpr float kInnerRatio = 6.0f / 83, kOuterRatio = 6.0f / 99;
constexpr float kBlinkPeriod = 0.704f; // s
constexpr float kShadowDistance = 8;   // m

/// The motor drives the four that every car has; the brakes hold all that a truck has behind.
std::array<Wheel*, 4> drivenWheels(const AICAR& car) {
    return {&*car.WheelFL, &*car.WheelFR, &*car.WheelRL, &*car.WheelRR};
}

void showPressed(ui::Image& pedal, bool pressed) {
    pedal.color.r = pressed ? 0.3f : 1.0f;
}

} // namespace

void TrafficCockpit::take(AiCarEnterCol& door, float topSpeed) {
    door_ = door;
    car_ = door.Amt;
    carspeed = topSpeed;
    UpCamera->TPSDistance = door.chaseDistance;
    UpCamera->TPSHeight = door.chaseHeight;
    UpCamera->playerCarImt = car_;
    UpCamera->playerCar = orbitCamera->car = GOLookatCamera->car = car_->object();
    UpCamera->playerRigid = speedometer->RGBDY = car_->RGBDY;
    UpCamera->FLTire = car_->WheelFL->object();
    imt3->wheelAngle = 0;
    // Ends the signal that the car was giving as traffic, whose timers would otherwise go on
    // beside those of setSignal.
    car_->stopBlinkers();
    showView(0);
    object().show();
    accelexit();
    // After accelexit, which zeroes MotorCo: this sets it again, and also frees the wheels from
    // the brake that an earlier release left on.
    brakeexit();
    showLever();
}

void TrafficCockpit::release() {
    // Done while car_ is still bound, since it darkens that car's lamps.
    setSignal(Signal::Off);
    object().hide();
    car_->isBraking = false;
    car_->BrakingEffect();
    for (const Ref<Wheel>& wheel : car_->brakedWheels()) {
        wheel->motorTorque = 0;
        // Holds the empty car in place until the brakeexit in take clears it.
        wheel->brakeTorque = kParkedBrake;
    }
}

void TrafficCockpit::ExitAICar() {
    door_->ExitAICar();
}

void TrafficCockpit::onFrame() {
    readKeys();
    AICAR& car = *car_;
    // Comes before steer and drive, which both read the rounded speed.
    car.currentSpeedB = car.RGBDY->speed() * kSpeedUnitsPerMps;
    car.currentSpeed = roundHalfEven(car.currentSpeedB);
    speedtext->setText(std::to_string(int(car.currentSpeed)));
    steer();
    car.turnWheelMeshes();
    drive();
}

void TrafficCockpit::onPhysicsStep() {
    // Presses along the car's own down axis, so on a slope it still pushes towards the wheels, and
    // harder with speed.
    car_->RGBDY->addLocalForce(-kUp * car_->currentSpeed * downForce);
}

void TrafficCockpit::readKeys() {
    if (input().pressed(Key::A))
        accelenter();
    if (input().released(Key::A))
        accelexit();
    if (input().pressed(Key::Z))
        brakeenter();
    if (input().released(Key::Z))
        brakeexit();
    using enum Lever;
    // The lever moves by key only with the brake down, just as the slider is interactable only
    // then.
    for (const auto& [key, gear] : {std::pair(Key::P, P), {Key::R, R}, {Key::N, N}, {Key::D, D}})
        if (breakon && input().pressed(key))
            slider->setValue(float(gear));
}

void TrafficCockpit::steer() {
    const float speed = car_->currentSpeed, angle = imt3->wheelAngle;
    // At crawling speed the wheel's return slows with the car: 250 at speed 5, 100 at 2 and none
    // at rest or under the brake.
    imt3->wheelReleasedSpeed = speed > kCrawlSpeed ? 400 : breakon ? 0 : speed * 50;
    // Steering weakens with speed: at a speed equal to speedFactorN the wheels turn half as far.
    const float reduced = angle / (speed / speedFactorN + 1);
    car_->steerFront(reduced * (angle < 360 ? kInnerRatio : kOuterRatio),
                     reduced * (angle < 360 ? kOuterRatio : kInnerRatio));
}

void TrafficCockpit::drive() {
    // Creeping caps the motor at half, even just after accelexit has zeroed MotorCo, so in D or R
    // the car still rolls with no pedal pressed.
    if (MotorInputTouch == kCreepForward || MotorInputTouch == kCreepBackward)
        MotorCo = kCreepMotorCo;
    const float speed = car_->currentSpeed;
    // Torque fades as speed rises. With carspeed 100 and maxTorque 1000 it is 1500 at rest and (1
    // - 60 / 300) * 1500 = 1200 at 60.
    const float maxTorqueCal = (1 - speed / (carspeed + 200)) * (car_->maxTorque + 500);
    // The brake builds up while held, 800 N·m after ten frames, and drops to zero at once when let
    // go. P brakes in the same way.
    for (const Ref<Wheel>& wheel : car_->brakedWheels())
        wheel->brakeTorque = breakon || lever() == Lever::P ? wheel->brakeTorque + kBrakeStep : 0;
    if (speed < carspeed)
        for (Wheel* wheel : drivenWheels(*car_))
            wheel->motorTorque = MotorCo * MotorInputTouch * maxTorqueCal;
}

void TrafficCockpit::ValueChangeCheck() {
    ButtonGear->play();
    if (lever() == Lever::R)
        ButtonGearR->play();
    showLever();
    if (lever() == Lever::D && acceleratorHeld)
        accelenter();
}

void TrafficCockpit::showLever() {
    PersonBtn->setActive(lever() == Lever::P);
    // Lever values index the letters, so these must be in the order of the enum.
    for (std::size_t gear = 0; gear < letters.size(); ++gear)
        letters[gear]->color = Lever(gear) == lever() ? selectedColor : idleColor;
}

// The motor input with no pedal down. Its sign also gives the accelerator its direction; zero, in
// P and N, means that the accelerator does nothing.
float TrafficCockpit::idleInput() const {
    return lever() == Lever::D ? kCreepForward : lever() == Lever::R ? kCreepBackward : 0;
}

void TrafficCockpit::accelenter() {
    // Besides freeing the brake, this restores MotorCo, which creeping has lowered to 0.5.
    brakeexit();
    acceleratorHeld = true;
    showPressed(*AccelBTn, true);
    if (idleInput() != 0)
        MotorInputTouch = sign(idleInput());
}

void TrafficCockpit::accelexit() {
    acceleratorHeld = false;
    showPressed(*AccelBTn, false);
    MotorCo = 0;
    MotorInputTouch = idleInput();
}

void TrafficCockpit::brakeenter() {
    // Comes first so that the accelerator no longer counts as held, or the next brakeexit would go
    // straight to full input.
    accelexit();
    slider->interactable = car_->isBraking = breakon = true;
    showPressed(*BrakeBTn, true);
    car_->BrakingEffect();
}

void TrafficCockpit::brakeexit() {
    slider->interactable = car_->isBraking = breakon = false;
    showPressed(*BrakeBTn, false);
    car_->BrakingEffect();
    for (const Ref<Wheel>& wheel : car_->brakedWheels())
        wheel->brakeTorque = 0;
    MotorCo = kEngagedMotorCo;
    // Whoever pulls away presses the accelerator before the other thumb has come up.
    MotorInputTouch = acceleratorHeld && idleInput() != 0 ? sign(idleInput()) : idleInput();
}

void TrafficCockpit::showView(int view) {
    SWCameraV = view;
    UpCamera->object().setActive(view == 0);
    orbitCamera->object().setActive(view == 1);
    GOLookatCamera->object().setActive(view == 2);
    // The other views leave the shadow distance as it is.
    if (view == 0)
        display().shadowDistance = kShadowDistance;
}

void TrafficCockpit::Bangenter() {
    BBangMiddle->play();
    // The horn doubles as the way to get an overturned car back on its wheels.
    rightIfOverturned(car_->object());
}

void TrafficCockpit::BangEnd() {
    BBangMiddle->stop();
    BBangEnd->play();
}

void TrafficCockpit::toggleSignal(Signal signal) {
    // Pressing a lit signal again ends it, and the other side replaces it directly. While the
    // hazards are on, left and right are ignored.
    if (signal_ != Signal::Hazards || signal == Signal::Hazards)
        setSignal(signal_ == signal ? Signal::Off : signal);
}

void TrafficCockpit::setSignal(Signal signal) {
    signal_ = signal;
    // Both timers share this name, so one call ends the old signal before the lamps are darkened.
    cancelCalls("blink");
    blink(false);
    arrowD.show(signal == Signal::Hazards);
    if (signal == Signal::Off)
        return ArrowSound->stop();
    ArrowSound->play();
    // Lit at 0.352 s and dark at 0.704 s, then again each period.
    every(kBlinkPeriod / 2, kBlinkPeriod, "blink", [this] { blink(true); });
    every(kBlinkPeriod, kBlinkPeriod, "blink", [this] { blink(false); });
}

void TrafficCockpit::blink(bool lit) {
    // Hazards are neither Left nor Right, so both sides light.
    const bool left = lit && signal_ != Signal::Right, right = lit && signal_ != Signal::Left;
    left ? car_->allowlightL2() : car_->allowlightL1();
    right ? car_->allowlightR2() : car_->allowlightR1();
    arrow1.show(left);
    arrow2.show(right);
}

void TrafficCockpit::crash() {
    const auto playing = [](const Ref<AudioSource>& sound) { return sound->isPlaying(); };
    // One crash sound at a time, and none for a bump at crawling speed.
    if (car_->currentSpeed <= kCrawlSpeed || std::ranges::any_of(CarCrash, playing))
        return;
    AudioSource& sound = *random().pick(CarCrash);
    // Louder with speed: 0.5 at 30, 0.8 at 60.
    sound.volume = car_->currentSpeed / 100 + 0.2f;
    sound.play();
}

void TrafficCockpit::setPaused(bool paused) {
    for (const Ref<Object>& part : pauseMenu)
        part->setActive(paused);
    clock().timeScale = paused ? 0 : 1;
    audio().listenerPaused = paused;
}

void TrafficCockpit::playagainbtn() {
    // Resumes first, so that the scene does not load with the clock stopped and the sound paused.
    setPaused(false);
    game().loadScene(scene().name());
}

void TrafficCockpit::homebtn() {
    setPaused(false);
    game().loadScene(scenes::Menu);
}

} // namespace rw
