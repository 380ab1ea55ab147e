/*
 * Turns the rig's bare car into one that can be driven. wireCar gives it a body and a collider
 * first, then connects the steering wheel, the pedals and the gear stick of the driving screen,
 * and adds the remaining parts. Input goes from a screen control to a handler of the car or the
 * cockpit, through subscriptions or through the scripts set up here.
 */
#include "cockpit/virtualjoystick.hpp"
#include "common/layers.hpp"
#include "content/rig/rig.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/physics/collider.hpp"
#include "vehicle/car/car_build.hpp"
#include "vehicle/car/chassis.hpp"
#include "vehicle/car/course_marker.hpp"
#include "vehicle/car/crash_watch.hpp"
#include "vehicle/car/drivetrain.hpp"
#include "vehicle/car/pedals.hpp"
#include "vehicle/car/steering.hpp"
#include "vehicle/car/steering_wheel.hpp"

namespace rw::content {
namespace {

using Car = CarControleScriptAndroid;

void wireBody(const Rig& rig) {
    Car& car = *rig.car;
    Object& body = car.object();
    car.ParkingSensor = body.addChild("ParkingSensor");
    car.ParkingSensorFront = body.addChild("ParkingSensorFront");
    // Some models leave these four where they are for the first half second.
    car.BackMirror = body.addChild("BackMirror", {0, 0.5f, -1.6f});
    car.SideMirrorL = body.addChild("SideMirrorL", {-0.95f, 0.25f, 0.2f});
    car.SideMirrorR = body.addChild("SideMirrorR", {0.95f, 0.25f, 0.2f});
    car.DownCamera = body.addChild("DownCamera", {-0.3f, 0.3f, -0.1f});
    car.Gunhole = body.addChild("Gunhole");

    body.setLayer(layer::MainCar);
    // The angular drag keeps a car with locked wheels from spinning.
    car.rb = body.add<Body>(BodySettings{.mass = 1400, .linearDrag = 0.02f, .angularDrag = 1.6f});
    auto& box = body.add<BoxCollider>();
    box.setMaterial({.staticFriction = 0.25f, .dynamicFriction = 0.25f}); // It glances off walls.
    // The build part gets the same collider that has just been given its low friction, not a
    // second one.
    rig.add(&CarParts::build).box = box;
    rig.add(&CarParts::chassis).downForce = 12;

    auto& crashWatch = rig.add(&CarParts::crashWatch);
    for (const Sound crash : {Sound::Crash1, Sound::Crash2, Sound::Crash3})
        crashWatch.CarCrash.emplace_back(addSound(*rig.sounds, crash));
}

void wireSteering(const Rig& rig) {
    const SteeringControls& controls = rig.screen.steering;
    // The script sits on the canvas and works on two other objects: the grip as its UI element,
    // and the wheel as its picture.
    auto& wheel = rig.screen.canvas->add<SteeringWheel>();
    wheel.UI_Element = controls.grip;
    wheel.picture = controls.wheel->object();
    // That is one and a quarter turns, or about 15 degrees of the wheel for each degree of lock.
    wheel.maximumSteeringAngle = 450; // About 30 degrees of lock.
    rig.car->imt3 = wheel;
    rig.add(&CarParts::steering);
}

void wirePedals(const Rig& rig) {
    const PedalControls& controls = rig.screen.pedals;
    auto& pedals = rig.add(&CarParts::pedals);
    // The accelerator and the brake each exist twice, as a touch button and as a slider, and both
    // pictures go to the one part. The clutch has a button alone.
    pedals.acceleratorPictures = {controls.accelerator.image, controls.slideAccelerator.image};
    pedals.brakePictures = {controls.brake.image, controls.slideBrake.image};
    pedals.clutchPictures = {controls.clutch.image};
    // The two kinds are also listed apart, so that either set can be handled as a whole.
    pedals.touchPedals = {controls.accelerator.button->object(), controls.brake.button->object()};
    pedals.slidePedals = {controls.slideAccelerator.slider->object(), controls.slideBrake.slider->object()};
    // wireGears makes this same object answer a press with GearSwich::GearMsg.
    pedals.SliderTBack2 = rig.screen.gears.clutchLock;
    pedals.SliderTBack2->show();

    // The handlers come in pairs: a press without its release would leave the car with the pedal
    // down. The parameter is a ui::Control, so buttons and sliders can both be passed.
    const auto bind = [&](ui::Control& pedal, void (Car::*press)(), void (Car::*release)()) {
        pedal.onDown.subscribe(*rig.car, press);
        pedal.onUp.subscribe(*rig.car, release);
    };
    // A slide pedal returns to 0 first, and is then released like any other.
    controls.slideAccelerator.slider->onUp.subscribe(*rig.cockpit, &GearSwich::AccelSliderUP);
    controls.slideBrake.slider->onUp.subscribe(*rig.cockpit, &GearSwich::BrakeSliderUP);
    bind(*controls.slideAccelerator.slider, &Car::accelenter, &Car::accelexit);
    bind(*controls.slideBrake.slider, &Car::brakeenter, &Car::brakeexit);
    bind(*controls.accelerator.button, &Car::accelenter, &Car::accelexit);
    bind(*controls.brake.button, &Car::brakeenter, &Car::brakeexit);
    bind(*controls.clutch.button, &Car::cluchienter, &Car::cluchiexit);
}

void wireGearStick(const Rig& rig) {
    const GearControls& controls = rig.screen.gears;
    auto& stick = controls.gate->object().add<virtualjoystick>();
    // The script belongs to the gate, which stays in place, while the knob's box is handed over as
    // the joystick's image.
    stick.joystickImg = controls.knob->object().get<ui::Box>();
    stick.AutoSlider = controls.lever;
    // The car and the cockpit refer to one and the same stick, so neither can read a different
    // position from the other.
    rig.car->imt6 = rig.cockpit->imt6 = stick;
}

} // namespace

void wireCar(const Rig& rig) {
    // The body goes first, so that the car has its physics body, its collider and its build part
    // before the controls are connected.
    wireBody(rig);
    wireSteering(rig);
    wirePedals(rig);
    wireGearStick(rig);
    rig.add(&CarParts::drivetrain);
    rig.add(&CarParts::courseMarker);
}

} // namespace rw::content
