// AICAR's rules fix a vehicle's mass and its brake torques, and know no throttle. So how it moves is set here, through
// the wheels: their damping against the motor gives the cruising speed, and their inertia the pace of starts and stops.
#include "content/traffic/traffic_vehicle.hpp"

#include "common/layers.hpp"
#include "common/tags.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/audio/audio_source.hpp"
#include "world/traffic/traffic_voices.hpp"

namespace rw::content {
namespace {

constexpr float kBodyMass = 400;       // kg
constexpr float kRayHeight = 0.6f;     // m
constexpr float kRayBehindNose = 1.5f; // m; the further, the closer they queue
constexpr float kLookAhead = 6;        // m from where the ray starts
constexpr float kWaypointSlack = 1.2f; // m by which the waypoint is further off, on average
constexpr float kTravel = 0.16f;       // m of suspension
constexpr float kCentreHeight = 0.45f; // m

struct Handling {
    Vec3 rayStart;      ///< From the origin; AICAR fixes it for each kind.
    float movingMass;   ///< kg that motor and brakes feel, wheels included
    float acceleration; ///< m/s² from rest
    float grip;         ///< The hardest braking, in g.
};

/// Quiet: the player hears it only from the few vehicles nearest, beside the own engine.
constexpr SoundEmitter kEngine{
    .volume = 0.5f, .loop = true, .spatialBlend = 1, .minDistance = 6, .maxDistance = 45, .dopplerLevel = 1};

constexpr Handling kCar{{}, 950, 3.6f, 2.2f};
constexpr Handling kBus{{0, -0.8f, 3.5f}, 440, 2.18f, 0.8f}; // Its fixed torque allows no more.
constexpr Handling kEightWheeler{{0, 0, 2.8f}, 13000, 2.6f, 1.2f};
constexpr Handling kSixWheeler{{0, -0.6f, 0}, 13000, 2.6f, 1.2f};

/// What the chassis needs to know of a model, in the model's own space.
struct Shell {
    Ref<Object> root;
    Bounds body;
    float ground = 0, wheelRadius = 0;
    std::vector<Ref<Object>> wheels; ///< Left and right of each axle, from the front.
};

Shell dressAsCar(AICAR& car, TrafficVehicle& vehicle, CarSlot slot, const VehicleSettings& settings) {
    vehicle.model = buildCarModel(car.object(), slot, CarDetail::Traffic, settings.paint);
    vehicle.electric = isElectric(slot);
    const CarLamps& lamps = vehicle.model.lamps;
    car.Bus = slot == CarSlot::Metroliner;
    car.bugatti = true;
    car.bugattiBrake = lamps.brake;
    std::tie(car.LensFL, car.LensFR) = std::pair(lamps.frontSignal[0], lamps.frontSignal[1]);
    std::tie(car.LensRL, car.LensRR) = std::pair(lamps.rearSignal[0], lamps.rearSignal[1]);
    for (const Ref<Object>& lamp : {lamps.head, lamps.tail})
        if (lamp)
            lamp->setActive(settings.lampsLit);
    const CarDimensions& size = carDimensions(slot);
    return {vehicle.model.root,
            size.body,
            size.groundHeight,
            size.wheelRadius,
            {vehicle.model.wheels.begin(), vehicle.model.wheels.end()}};
}

Shell dressAsTruck(AICAR& car, TrafficVehicle& vehicle, TruckBody body, Color paint) {
    const TruckModel model = buildTruckModel(car.object(), body, paint);
    vehicle.model.root = model.root;
    car.DumpTruck = model.wheels.size() == 8 ? AICAR::Truck::EightWheels : AICAR::Truck::SixWheels;
    car.brakingMesh = model.brakeLenses;
    car.idleBrakeLight = model.brakeOff;
    car.activeBrakeLight = model.brakeOn;
    std::tie(car.LensFL, car.LensFR) = std::pair(model.frontSignal[0], model.frontSignal[1]);
    std::tie(car.LensRL, car.LensRR) = std::pair(model.rearSignal[0], model.rearSignal[1]);
    return {model.root, model.body, 0, model.wheelRadius, model.wheels};
}

const Handling& handlingOf(const AICAR& car) {
    return car.Bus                                      ? kBus
           : car.DumpTruck == AICAR::Truck::EightWheels ? kEightWheeler
           : car.DumpTruck == AICAR::Truck::SixWheels   ? kSixWheeler
                                                        : kCar;
}

void addWheels(AICAR& car, const Shell& shell, float cruiseSpeed) {
    const Handling& handling = handlingOf(car);
    const float count = float(shell.wheels.size()), driven = std::min(count, 6.0f), radius = shell.wheelRadius;
    car.maxTorque = handling.acceleration * handling.movingMass * radius / driven;
    const WheelSettings settings{.radius = radius,
                                 .mass = 2 * (handling.movingMass - kBodyMass) / driven,
                                 .suspensionDistance = kTravel,
                                 .springFrequency = 2.2f,
                                 .dampingRatio = 0.7f,
                                 .forceHeight = kCentreHeight - 0.1f,
                                 .rollingResistance = 0,
                                 .spinDamping = car.maxTorque * radius / cruiseSpeed,
                                 .forwardFriction = {0.15f, handling.grip / 2, 0.8f, handling.grip / 2, 2},
                                 .sidewaysFriction = {0.12f, 0.8f, 0.5f, 0.7f, 2}};

    using Place = std::pair<Ref<Wheel>*, Ref<Object>*>;
    std::vector<Place> places{{&car.WheelFL, &car.wheelFLTrans}, {&car.WheelFR, &car.wheelFRTrans}};
    if (count == 8)
        places.insert(places.end(), {{&car.WheelFL2, &car.wheelFLTrans2}, {&car.WheelFR2, &car.wheelFRTrans2}});
    places.insert(places.end(), {{&car.WheelRL, &car.wheelRLTrans}, {&car.WheelRR, &car.wheelRRTrans}});
    if (count >= 6)
        places.insert(places.end(), {{&car.WheelRL2, &car.wheelRLTrans2}, {&car.WheelRR2, &car.wheelRRTrans2}});
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Vec3 hub = car.object().toLocalPoint(shell.wheels[i]->position());
        *places[i].first = car.object().addChild("Suspension", hub + kUp * kTravel / 2.0f).add<Wheel>(settings);
        *places[i].second = shell.wheels[i];
    }
    // The second front axle is neither driven nor braked, and would only drag its inertia along the road.
    for (const Ref<Wheel>& idler : {car.WheelFL2, car.WheelFR2})
        if (idler) {
            idler->settings.mass = 20;
            idler->settings.spinDamping = 0;
        }
}

/// Trucks have the light truck's diesel.
void addEngine(AICAR& car, const VehicleSettings& settings, bool electric) {
    const auto* slot = std::get_if<CarSlot>(&settings.model);
    auto& sound = car.object().add<AudioSource>(electric ? soundClip(Sound::ElectricHum)
                                                         : engineLoopClip(slot ? *slot : CarSlot::Packhorse));
    static_cast<SoundEmitter&>(sound) = kEngine;
    car.scene().shared<TrafficEngines>().engines.push_back({car, sound});
}

/// The steer angle is a gain times the sine of the waypoint's bearing. This gain keeps the rear axle on any circle.
void tuneSteering(AICAR& car, float frameZ) {
    const auto middleOf = [](const Ref<Wheel>& first, const Ref<Wheel>& second) {
        return (first->object().localPosition().z + (second ? second : first)->object().localPosition().z) / 2;
    };
    const float front = middleOf(car.WheelFL, car.WheelFL2), rear = middleOf(car.WheelRL, car.WheelRL2);
    const float reach = kLookAhead + kWaypointSlack, fromRear = reach + frameZ - rear;
    constexpr float kForSlip = 1.15f;
    car.maxSteer = degrees(2 * (front - rear) * reach / (fromRear * fromRear)) * kForSlip;
    car.distFromPath = kLookAhead;
    car.centerOfMass.z = (front + rear) / 2;
}

} // namespace

TrafficVehicle buildTrafficVehicle(Object& parent, const Pose& onRoad, const VehicleSettings& settings) {
    Object& object = parent.addChild("TrafficCar");
    TrafficVehicle vehicle;
    AICAR& car = object.add<AICAR>();
    vehicle.driver = car;
    const auto* slot = std::get_if<CarSlot>(&settings.model);
    const Shell shell = slot ? dressAsCar(car, vehicle, *slot, settings)
                             : dressAsTruck(car, vehicle, std::get<TruckBody>(settings.model), settings.paint);

    const Vec3 rayStart = handlingOf(car).rayStart;
    const Vec3 origin = Vec3(0, shell.ground + kRayHeight, shell.body.max.z - kRayBehindNose) - rayStart;
    shell.root->setLocalPosition(-origin);
    vehicle.rideHeight = origin.y - shell.ground;
    car.centerOfMass.y = kCentreHeight - vehicle.rideHeight;
    addWheels(car, shell, settings.cruiseSpeed);
    addEngine(car, settings, vehicle.electric);
    tuneSteering(car, car.Bus ? rayStart.z : 0);
    if (car.Bus) {
        // A bus takes a waypoint at 20 units, which would cut every corner if they were metres.
        car.BusNtransform = object.addChild("SteeringFrame", kForward * rayStart.z);
        car.BusNtransform->setLocalScale(Vec3(kLookAhead / 20));
    }

    object.setTag(tag::AI);
    object.setLayer(layer::AICar);
    car.RGBDY = object.add<Body>(BodySettings{.mass = kBodyMass, .angularDrag = 0.5f});
    object.add<BoxCollider>(shell.body.size(), shell.body.centre() - origin).setMaterial({0.25f, 0.25f});
    object.setPose({onRoad.position + kUp * vehicle.rideHeight, onRoad.rotation});
    return vehicle;
}

} // namespace rw::content
