#include "content/race/opponents.hpp"

#include "common/layers.hpp"
#include "common/tags.hpp"
#include "content/race/course.hpp"
#include "content/race/racing_line.hpp"
#include "content/rig/engine_sound_rig.hpp"
#include "content/rig/running_gear.hpp"
#include "multiplayer/track/opponent.hpp"
#include "multiplayer/track/standings.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw::content {
namespace {

using namespace Fenwild::Vehicles::Car;

constexpr float kTrackerReach = 11;   // m from a tracker to the face that its car touches
constexpr float kWaypointSpacing = 9; // m; at top speed a tracker needs 7 to come back on
constexpr float kFirstWaypoint = 90;  // m past the line, so that the grid's two files close up gently
constexpr float kFullCaution = 40;    // Degrees
constexpr float kSlowestShare = 0.2f; // of the top speed, at full caution

/// A driver slows by the angle between its heading and its target's. So a waypoint faces the way that the car does
/// while chasing it, and dips its nose by as much as the car should be slowing there.
void addWaypoints(Scene& scene, const Path& line, const Pace& pace) {
    constexpr float kCarBehind = kTrackerReach + 2 + kWaypointSpacing / 2, kReaction = 6; // m
    const SpeedProfile speeds(line, pace);
    Object& waypoints = scene.addObject("Waypoints");
    const int count = int(line.length() / kWaypointSpacing);
    for (int i = 0; i < count; ++i) {
        const float along = kFirstWaypoint + line.length() * float(i) / float(count), car = along - kCarBehind;
        const float caution = inverseLerp(1, kSlowestShare, speeds.at(car + kReaction) / pace.topSpeed);
        waypoints.addChild(format("{}{}", kWaypointName, i + 1), line.at(along).position,
                           euler(caution * kFullCaution, line.at(car).heading(), 0));
    }
}

void addBodywork(Object& car, const Bounds& bounds) {
    car.setLayer(layer::Opponent);
    car.setTag(tag::AICarCollider);
    car.add<Body>(BodySettings{.mass = 1400, .linearDrag = 0.02f, .angularDrag = 1.6f});
    // Clear of the road when the springs are down, and no wider than the doors.
    const Vec3 size = bounds.size() - Vec3(0.15f, 0.25f, 0.1f);
    car.add<BoxCollider>(size, bounds.centre()).setMaterial({.staticFriction = 0.1f, .dynamicFriction = 0.1f});

    // Narrow and ahead of the nose: a car alongside is never in it, and of two cars only the one behind is held back.
    constexpr Vec3 kFeeler{1.3f, 1, 4};
    Object& feeler = car.addChild("Feeler", {0, bounds.centre().y, bounds.max.z + kFeeler.z / 2});
    feeler.setLayer(layer::OpponentZone);
    feeler.add<BoxCollider>(kFeeler).setTrigger(true);
    addCheckpointSensor(car).add<ChkTrigger>();
}

void tune(CarController& controller) {
    controller.m_MaximumSteerAngle = 32;
    controller.m_SteerHelper = 0.3f;
    // Strong, so that after backing out a car rolls forwards again before it is next checked for being stuck.
    controller.m_TractionControl = 8;
    controller.m_Downforce = 40;
    controller.m_BrakeTorque = 1400;
    controller.capDeceleration = 14;
}

void tune(CarAIControl& driver) {
    driver.m_BrakeCondition = CarAIControl::BrakeCondition::TargetDirectionDifference;
    driver.m_CautiousMaxAngle = kFullCaution;
    driver.m_CautiousSpeedFactor = kSlowestShare;
    driver.m_CautiousAngularVelocityFactor = 12;
    driver.m_SteerSensitivity = 0.013f;
    driver.m_AccelSensitivity = 0.3f;
    driver.m_BrakeSensitivity = 0.15f;
    driver.m_LateralWanderDistance = 2.8f;
    driver.m_AccelWanderAmount = 0.2f;
}

void addOpponent(Scene& scene, int number, const Data& entry, const Pose& ground, float topSpeed) {
    const CarSlot slot = carSlotFrom(entry["slot"].as<int>());
    const CarDimensions& size = carDimensions(slot);
    const std::string name = format("{}{}", kOpponentName, number);
    Object& car = scene.addObject(name, ground.position - kUp * size.groundHeight, ground.rotation);
    const CarModel model = buildCarModel(car, slot, CarDetail::Traffic, entry["paint"].as<Color>());
    addBodywork(car, size.body);

    auto& controller = car.add<CarController>();
    tune(controller);
    controller.m_WheelColliders = addWheels(car, slot);
    controller.m_WheelMeshes = model.wheels;
    controller.m_CentreOfMassOffset = {0, size.groundHeight + 0.3f, (size.hubs[0].z + size.hubs[2].z) / 2};
    controller.m_Topspeed = topSpeed * entry["pace"].as<float>() * kMphPerMps;
    controller.m_FullTorqueOverAllWheels = entry["thrust"].as<float>() * size.wheelRadius;
    tune(car.add<CarAIControl>());
    car.add<AICarBehaviour>().setEnabled(false);
    for (std::size_t i = 0; i < model.wheels.size(); ++i)
        model.wheels[i]->add<AIWheelScript>().myWheelCollider = controller.m_WheelColliders[i];

    auto& lamps = car.add<OpponentLamps>();
    lamps.controller = controller;
    lamps.brake = model.lamps.brake;
    const auto& wheels = controller.m_WheelColliders;
    addTrafficEngineSound(car, {slot, {wheels.begin(), wheels.end()}, topSpeed * kSpeedUnitsPerMps});

    Object& tracker = scene.addObject(std::string(AICarTrack::kPrefix) + name);
    tracker.setLayer(layer::OpponentZone);
    tracker.add<BoxCollider>(Vec3(56, 30, 2 * kTrackerReach)).setTrigger(true);
    tracker.add<AICarTrack>();
}

} // namespace

void addOpponents(Scene& scene, const Data& plan, const Path& line, std::span<const Pose> grid) {
    const Pace pace{plan["topSpeed"].as<float>(), plan["cornering"].as<float>(), plan["braking"].as<float>()};
    addWaypoints(scene, line, pace);
    for (int index = 0; const Data& entry : plan["cars"].items()) {
        addOpponent(scene, index + 1, entry, grid[index], pace.topSpeed);
        ++index;
    }
}

} // namespace rw::content
