/*
 * Translates pedal presses into the state that the drivetrain reads: MotorInputTouch, MotorCo and
 * breakon. Pressing the accelerator or brake first runs the release of the other. Releasing the
 * brake or clutch ends in engageGear, which opens the throttle again if the accelerator is still
 * held. On manual cars the brake also works the clutch.
 */
#include "vehicle/car/pedals.hpp"

#include "cockpit/gear_lever.hpp"
#include "cockpit/slide_pedals.hpp"
#include "cockpit/virtualjoystick.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/graphics.hpp"
#include "vehicle/car/car_setup.hpp"
#include "vehicle/car/exhaust_flames.hpp"

namespace rw {
namespace {

constexpr float kCrawlSpeed = 10;
constexpr float kLaunchInput = 0.2f;
constexpr float kAirBrakeSpeed = 60;

void showPressed(const Pedals::Pictures& pictures, bool pressed) {
    for (const Ref<ui::Image>& picture : pictures)
        picture->color.r = pressed ? 0.3f : 1.0f;
}

} // namespace

void Pedals::pressAccelerator() {
    CarControleScriptAndroid& car = this->car();
    // Comes before acceleratorHeld is set, so that on a fresh press engageGear leaves the throttle
    // to the call below.
    releaseBrake();
    if (isTunable(car.SaveData))
        car.TireWD = DrivenWheels(prefs().getInt(pref::TireWD(car.SaveData)));
    car.acceleratorHeld = true;
    showPressed(acceleratorPictures, true);
    openThrottle();
}

void Pedals::openThrottle() {
    CarControleScriptAndroid& car = this->car();
    const Lever lever = cockpit().lever();
    // The lever and gearRwork must agree on the direction. If no branch applies, say with the
    // engine off in D, MotorInputTouch stays as it was.
    if (lever == Lever::D && !car.gearRwork && freeToMove()) {
        if (car.PedalChk == PedalStyle::Touch)
            car.MotorInputTouch = 1;
        if (car.parts.flames)
            car.parts.flames->pullAway();
    } else if (lever == Lever::R && car.gearRwork && freeToMove()) {
        car.MotorInputTouch = kReverseInput;
    } else if (lever == Lever::N && cockpit().keyswnum) {
        car.MotorInputTouch = 0;
        car.NAccelenter = true;
        if (car.parts.flames)
            car.parts.flames->rev();
    }
    if (car.PedalChk == PedalStyle::Slide)
        cockpit().parts.slidePedals->feedMotor();
}

void Pedals::releaseAccelerator() {
    CarControleScriptAndroid& car = this->car();
    car.acceleratorHeld = false;
    car.NAccelenter = false;
    // The next full press ramps up from zero, unless creeping has raised MotorCo in between.
    car.MotorCo = 0;
    showPressed(acceleratorPictures, false);
    if (car.parts.flames)
        car.parts.flames->liftOff();

    if (cockpit().lever() == Lever::N)
        car.MotorInputTouch = 0;
    else if (freeToMove())
        car.MotorInputTouch = car.idleInput();
}

void Pedals::pressBrake() {
    releaseAccelerator();
    // The lever can leave P or R only while the brake is down; releaseBrake locks it there again.
    cockpit().parts.lever->setLocked(false);
    // The key wants the clutch down too, and one thumb cannot hold two pedals.
    if (isManual(car().SaveData) && car().currentSpeed <= kCrawlSpeed && !cockpit().keyswnum)
        pressClutch();
    car().breakon = true;
    showPressed(brakePictures, true);
    raiseAirBrake();
}

void Pedals::releaseBrake() {
    if (isManual(car().SaveData))
        releaseClutch();
    lowerAirBrake();
    car().breakon = false;
    showPressed(brakePictures, false);
    // On manual cars releaseClutch has already done this, but with breakon still set.
    engageGear();

    const Lever lever = cockpit().lever();
    if (lever == Lever::N)
        car().MotorInputTouch = 0;
    cockpit().parts.lever->setLocked(lever == Lever::P || lever == Lever::R);
}

void Pedals::pressClutch() {
    car().cluchon = true;
    SliderTBack2->hide();
    showPressed(clutchPictures, true);
    // Clutch down in a low gear lets the car crawl on a fifth of full input with MotorCo already
    // engaged; releaseClutch takes MotorCo back to 0.
    if (readyToLaunch()) {
        car().MotorInputTouch = kLaunchInput;
        car().MotorCo = kEngagedMotorCo;
    }
}

void Pedals::releaseClutch() {
    car().cluchon = false;
    SliderTBack2->show();
    showPressed(clutchPictures, false);
    if (readyToLaunch())
        car().MotorCo = 0;
    engageGear();
}

void Pedals::engageGear() {
    cockpit().updategear();
    // Whoever pulls away presses the accelerator before the other foot has come up.
    if (car().acceleratorHeld)
        openThrottle();
}

void Pedals::declutchWhenStopping() {
    const CarControleScriptAndroid& car = this->car();
    // Covers a brake pressed at higher speed, where pressBrake left the clutch alone: once the car
    // has slowed to 10, the clutch goes down. Checking cluchon makes this happen once for each
    // stop.
    if (isManual(car.SaveData) && car.breakon && !car.cluchon && cockpit().keyswnum && car.currentSpeed <= kCrawlSpeed)
        pressClutch();
}

bool Pedals::freeToMove() const {
    return cockpit().keyswnum && cockpit().sidegearswnum;
}

bool Pedals::readyToLaunch() const {
    const int gear = car().imt6->GearNum;
    return (gear == 1 || gear == 2) && car().currentSpeed <= kCrawlSpeed && freeToMove();
}

void Pedals::raiseAirBrake() {
    // A set spoiler stands for a model with an air brake: setup().airBrake is read below without a
    // check, so the two must be set together.
    if (!spoiler || !cockpit().keyswnum || !car().NitroChk || car().currentSpeed < kAirBrakeSpeed)
        return;
    spoiler->play(car().setup().airBrake->up);
    airBrakeUp_ = true;
}

void Pedals::lowerAirBrake() {
    if (!airBrakeUp_ || !car().NitroChk)
        return;
    spoiler->play(car().setup().airBrake->down);
    airBrakeUp_ = false;
}

void Pedals::restoreStyle() {
    // Any stored value other than Slide counts as Touch.
    const bool slide = PedalStyle(prefs().getInt(pref::PedalChk)) == PedalStyle::Slide;
    show(slide ? PedalStyle::Slide : PedalStyle::Touch);
}

void Pedals::choose(PedalStyle style) {
    prefs().setInt(pref::PedalChk, static_cast<int>(style));
    show(style);
}

void Pedals::show(PedalStyle style) {
    car().PedalChk = style;
    // The slide style brakes with at least this stored torque, so what the touch pedal had built
    // up would otherwise go on braking after the switch.
    car().setBrakeTorque(0);
    for (const Ref<Object>& pedal : touchPedals)
        pedal->setActive(style == PedalStyle::Touch);
    for (const Ref<Object>& pedal : slidePedals)
        pedal->setActive(style == PedalStyle::Slide);
}

} // namespace rw
