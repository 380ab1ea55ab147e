/*
 * Puts together the vehicle that several exhibits share. The chassis body comes first, then the
 * PracticeCar script with its speedometer, then the drive and the fittings, and the parts are
 * returned as references so that an exhibit can retune them. Skid marks and a camera are separate
 * steps, taken on the finished TestCar.
 */
#include "content/scenes/practice/test_car.hpp"

#include "common/layers.hpp"
#include "common/tags.hpp"
#include "content/rig/chase_view.hpp"
#include "content/rig/engine_sound_rig.hpp"
#include "content/rig/running_gear.hpp"
#include "content/rig/tyre_effects.hpp"
#include "content/screens/driving_controls.hpp"
#include "vehicle/cameras/camera_tuning.hpp"
#include "vehicle/extras/gauges.hpp"

namespace rw::content {
namespace {

constexpr float kGroundClearance = 0.2f; // m under the collider

Body& addChassis(Object& car, const CarDimensions& dimensions) {
    Bounds box = dimensions.body;
    // The underside is lifted before the size and the centre are taken, so the box ends 0.2 m
    // above the ground and the wheels carry the car.
    box.min.y = dimensions.groundHeight + kGroundClearance;
    car.add<BoxCollider>(box.size(), box.centre()).setMaterial({.staticFriction = 0.25f, .dynamicFriction = 0.25f});
    Body& body = car.add<Body>(BodySettings{.mass = 1400, .linearDrag = 0.08f, .angularDrag = 0.3f});
    // Low down, 0.35 m above the ground, and halfway between the axles: hubs at z 1.4 and -1.2 put
    // it at 0.1.
    body.setCentreOfMass({0, dimensions.groundHeight + 0.35f, (dimensions.hubs[0].z + dimensions.hubs[2].z) / 2});
    return body;
}

} // namespace

PracticeCar& addPracticeCar(const Stage& stage, Body& body) {
    body.object().setTag(tag::PlayerCar);
    body.object().setLayer(layer::MainCar);

    Instruments instruments;
    // Fills in `instruments`, so it has to run before the dial, the needle and the readout are
    // used below.
    addSpeedometer(addBox(stage.hud, "Corner", Placement::at(ui::kBottomRight, {0, 8}, {164, 164})), instruments);
    auto& speedometer = instruments.dial->add<SpeedoMeter>();
    speedometer.RGBDY = body;
    speedometer.rectT = instruments.needle->object();

    auto& car = body.object().add<PracticeCar>();
    car.body = body;
    car.readout = instruments.speed;
    return car;
}

TestCar addTestCar(const Stage& stage, CarSlot slot, const Pose& ground) {
    const CarDimensions& dimensions = carDimensions(slot);
    // The model's own origin is not at ground level. With a groundHeight of -0.5 the car is raised
    // 0.5 along the ground's up direction, which also holds on a slope.
    Object& car =
        stage.root.addChild("Car", ground.position - ground.rotation * kUp * dimensions.groundHeight, ground.rotation);
    const CarModel model = buildCarModel(car, slot, CarDetail::Full);
    model.lamps.daytime->show();
    const PerWheel<Ref<Wheel>> wheels = addWheels(car, slot);
    PracticeCar& script = addPracticeCar(stage, addChassis(car, dimensions));

    auto& drive = car.add<WheelDrive>();
    drive.driveType = DriveType::AllWheelDrive;
    drive.maxTorque = 520;
    drive.maxAngle = 26;
    // An empty template, as the wheels to be seen belong to the model. PracticeFittings gets both
    // sets.
    drive.wheelShape = std::make_shared<ObjectTemplate>(ObjectTemplate{"Hub", [](Object&) {}});

    auto& fittings = car.add<PracticeFittings>();
    fittings.wheels = wheels;
    fittings.modelWheels = model.wheels;
    fittings.brakeLamps = model.lamps.brake;
    fittings.reverseLamps = model.lamps.reverse;

    if (isElectric(slot))
        addTrafficMotorSound(script);
    else
        addTrafficEngineSound(car, {.voice = slot, .wheels = {wheels.begin(), wheels.end()}});
    return {car, script, drive, slot, wheels, model};
}

void addSkidmarks(const TestCar& car) {
    addTrafficSkidmarks(car.script, car.wheels);
}

// Reads the body from the script, so the car must have been through addPracticeCar.
void addChaseCamera(const Stage& stage, const TestCar& car) {
    auto& chase = stage.root.addChild("ChaseCamera").add<Vantor_CameraAI>();
    chase.playerCarImt = car.script;
    chase.playerCar = car.object;
    chase.playerRigid = car.script.body;
    chase.FLTire = car.wheels[0]->object();
    chase.TPSDistance = cameraStands(car.slot).chase.distance;
    chase.TPSHeight = cameraStands(car.slot).chase.height;
    frameChaseView(chase);
}

} // namespace rw::content
