/*
 * Assembles a drivable eight-wheeler from a rigid body, one box collider, a wheel controller and
 * the meshes of the armoured model. Each wheel is a pair, a sprung Wheel and a separate visible
 * tyre, and both are placed from the same hub index. The camera hangs on the stage root, not on
 * the vehicle, and follows a point that is fixed to the vehicle.
 */
#include "content/rig/chase_view.hpp"
#include "content/scenes/practice/armoured_model.hpp"
#include "content/scenes/practice/test_car.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/render/particles.hpp"
#include "vehicle/cameras/follow_cameras.hpp"
#include "vehicle/extras/apc_wheels_controller.hpp"

namespace rw::content::exhibit {
namespace {

constexpr WheelSettings kRoadWheel{.radius = armoured::kWheelRadius,
                                   .mass = 120,
                                   .suspensionDistance = 0.3f,
                                   .springFrequency = 1.3f,
                                   .forceHeight = 0.4f,
                                   .rollingResistance = 0.05f,
                                   .spinDamping = 40};

ParticleSystem& addDust(Object& car, Vec3 position) {
    // The emitter is turned to face backwards and tilted 25 degrees upwards. With playOnEnable off
    // it stays idle until something starts it.
    return car.addChild("Dust", position, euler(-25, 180, 0))
        .add<ParticleSystem>(ParticleSettings{.material = makeMaterial({.blend = Blend::Alpha}),
                                              .playOnEnable = false,
                                              .rate = 22,
                                              .coneAngle = 25,
                                              .lifetime = {0.5f, 1},
                                              .speed = {1, 2.5f},
                                              .size = {0.3f, 0.55f},
                                              .color = Color::hex(0xd2c4a8, 0.35f),
                                              .endScale = 3.5f,
                                              .drag = 1.5f});
}

} // namespace

void armouredCar(const Stage& stage) {
    Object& car = stage.root.addChild("ArmouredCar", stage.grounds.start.position, stage.grounds.start.rotation);
    armoured::addHull(car);
    // The box spans heights from 0.375 m to 2.225 m, so it clears the ground and leaves the weight
    // to the wheels. The turret stands above it and has no collider here.
    car.add<BoxCollider>(Vec3(2.7f, 1.85f, 7), Vec3(0, 1.3f, 0));
    Body& body = car.add<Body>(BodySettings{.mass = 12000, .angularDrag = 0.3f});
    // This is 0.4 m below the middle of the box, which makes the tall vehicle harder to tip over.
    body.setCentreOfMass({0, 0.9f, 0});
    auto& engine = car.add<AudioSource>(engineLoopClip(CarSlot::Metroliner));
    engine.loop = true;

    auto& controller = car.add<APCWheelsController>();
    controller.motorForce = 2800;
    controller.maxSteerAngle = 24;
    controller.rotateImpulse = 20000;
    // The hub table covers indices 0 to 7, so the controller may have eight wheels at most.
    for (std::size_t i = 0; i < controller.wheels.size(); ++i) {
        const Vec3 hub = armoured::hub(i);
        // The spring's mount sits above the hub by the part of its travel that is used at rest.
        // With a rest position of 0.5, for instance, that would be 0.15 m.
        const Vec3 aboveHub = kUp * kRoadWheel.suspensionDistance * kRoadWheel.restPosition;
        controller.wheels[i] = {car.addChild("Wheel", hub + aboveHub).add<Wheel>(kRoadWheel),
                                armoured::addWheel(car, hub)};
    }
    // Wheels 6 and 7 are the left and right of the last axle. The offset puts the dust 0.18 m
    // above the ground and half a metre behind the hub.
    for (const std::size_t rear : {6, 7})
        controller.wheelsDerbis.emplace_back(addDust(car, armoured::hub(rear) + Vec3(0, -0.4f, -0.5f)));
    addPracticeCar(stage, body);

    constexpr Vec3 kAim{0, 2.6f, 0}, kBehind{0, 2, -10.5f};
    // The camera starts 13 m to the left of the vehicle and looks at it from the side; the offset
    // set below then calls it to a place 10.5 m behind.
    Object& holder = stage.root.addChild("FollowCamera", car.toWorldPoint(kAim + Vec3(-13, 1, 0)));
    holder.lookAt(car.toWorldPoint(kAim));
    auto& follow = holder.add<CameraFollowController>();
    follow.objectToFollow = car.addChild("Aim", kAim);
    follow.offset = kBehind;
    follow.followSpeed = 3;
    addViewCamera(holder);
}

} // namespace rw::content::exhibit
