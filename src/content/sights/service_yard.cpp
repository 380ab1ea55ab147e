/*
 * Connects the car wash, the repair lift and the fan to their scripts. wireWash sets up the bay
 * and passes its WashSW to wireBrushes, which fills the script's slots in the order the scene
 * search returns the brushes and rays. It then adds the wet glass and gives the attendant his
 * animations.
 */
#include "cockpit/gear_swich.hpp"
#include "content/people/person.hpp"
#include "content/people/person_clips.hpp"
#include "content/sights/place.hpp"
#include "content/things/thing.hpp"
#include "world/car_wash/car_wash.hpp"
#include "world/props/curved_line.hpp"
#include "world/props/props.hpp"
#include "world/regions/event_spots.hpp"

namespace rw::content {
namespace {

void wireBrushes(const Place& place, WashSW& wash) {
    const auto rotors = place.all("Brush"), rays = place.all("Ray");
    for (std::size_t i = 0; i < wash.cw.size(); ++i) {
        auto& rotor = *(wash.cw[i] = rotors.at(i)->add<Carwash>());
        const Vec3 angles = rotors[i]->eulerAngles();
        rotor.x = angles.x;
        rotor.y = angles.y;
        // Neighbouring brushes get opposite values: brush 0 true, brush 1 false, and so on by
        // turns.
        rotor.sw = i % 2 == 0;
    }
    using enum carwashray::Direction;
    // One direction for each ray, matched by index, so wash.cr must not hold more than these four
    // and the rays must be found in this order.
    constexpr carwashray::Direction kDirections[] = {Left, Right, Down, Down};
    for (std::size_t i = 0; i < wash.cr.size(); ++i) {
        wash.cr[i] = rays.at(i)->add<carwashray>();
        wash.cr[i]->sw = kDirections[i];
        wash.cr[i]->pt = rays[i]->child("Head");
    }
    place.add<CarwashAI>("Emblem").startsw = true;

    auto& hose = place.add<Tessio::CurvedLine::CurvedLine3D>("Hose");
    hose.paths = {place["Tap"], place["Sag"], place["Nozzle"]};
    hose.radius = 0.05f;
    hose.precision = 3;
    hose.mesh_precision = 5;
    hose.material = makeMaterial({.color = hue::Yellow});
}

void wireWash(const Place& place) {
    auto& wash = place.add<WashSW>("Bay");
    wash.waters = place["Waters"];
    wash.DownCamera = place.player.cameras.DownCamera;
    wash.CarWashSound = place.addSound("Bay", Sound::JetWind, 1.4f);
    wireBrushes(place, wash);

    // With no cockpit in the scene there is no vehicle, and the wet glass goes on the place's root
    // so that carwindow still has an object.
    Object& car = place.player.vehicle ? *place.player.vehicle : place.root;
    place.add<WashSW1>("Bay").carwindow = addThing(car, place.plan["wetGlass"]);

    auto& gestures = buildPerson(place["Worker"], "attendant").root->add<Animator>();
    gestures.addState("Idle", idleClip());
    gestures.addState("13_26", cheerClip());
    place.add<CarWashWorker>("Forecourt").anim = gestures;
}

} // namespace

void wireServiceYard(const Place& place) {
    wireWash(place);
    auto& lift = place.add<Lift_UpDown>("LiftSensor");
    lift.Mcanim1 = place.animator("RepairLift");
    lift.LiftSound = place.addSound("RepairLift", Sound::SpoilerMotor, 0.4f);
    lift.RepairSound = place.addSound("RepairLift", Sound::Repair);

    auto& fan = place.add<BigPanCar>("Fan");
    fan.imt2 = place.player.cockpit;
    fan.speedpan = 500;
}

} // namespace rw::content
