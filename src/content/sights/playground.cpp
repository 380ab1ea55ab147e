/*
 * Wires a playground's train ride, its cannonballs and powder keg, its rotors and its catapult.
 * The three triggers of the ride share one wiring step and differ in where they put the vehicle,
 * and the keg gets its explosion built in advance. Shots, rotors and bendy zones are looked up by
 * name, so the plan may hold several of them or none.
 */
#include "common/layers.hpp"
#include "content/props/loose_props.hpp"
#include "content/sights/trains.hpp"
#include "content/things/thing.hpp"
#include "world/props/moving_surfaces.hpp"
#include "world/props/props.hpp"

namespace rw::content {
namespace {

/// A pad puts the car on the first train's flat wagon, and the end of the line puts it down again.
void wireTrainRide(const Place& place) {
    auto& trains = addTrains<TrainMovePlayground>(place);
    trains.Velocity = 16;
    trains.Velocity2 = 24;
    // Returns the component it was given, so that a trigger can set one more field in the same
    // statement, as Terminus does.
    const auto wire = [&](MoveToTrain& move, std::string_view to) -> MoveToTrain& {
        move.ChildObject = place.player.vehicle;
        move.ParentObject = place["Train"];
        move.Position = place[to];
        return move;
    };
    wire(place.add<MoveToTrain>("Boarding"), "Seat");
    wire(place.add<MoveToTrain>("Terminus"), "Platform").PositionData = 1;
    wire(place.add<MoveToTrain1>("Aboard"), "Platform");
    place.add<WayAni2>("BoardingArrows").SpeedT = -1;
}

void wireCannonade(const Place& place) {
    for (const Ref<Object>& spot : place.all("Shot"))
        addLooseProp(place.scenery, Loose::Ball, {spot->localPosition()}, hue::Graphite).setTag("Bullet");
    Object& keg = place["PowderKeg"];
    auto& barrel = keg.add<Barrel>();
    // With a rate of 0 and no play on enable, no particle appears until the system is played; then
    // 90 burst out at once in all directions.
    barrel.explosionSource = keg.scene().defineTemplate("Explosion", [](Object& explosion) {
        explosion.add<ParticleSystem>(ParticleSettings{.playOnEnable = false,
                                                       .looping = false,
                                                       .rate = 0,
                                                       .burst = 90,
                                                       .coneAngle = 180,
                                                       .speed = {4, 14},
                                                       .size = {2, 4},
                                                       .color = hue::Yellow,
                                                       .endTint = hue::Red.withAlpha(0),
                                                       .drag = 2});
        addSound(explosion, Sound::Crash4).pitch = 0.6f;
    });
    // This instance is made now, as a child of the keg and at its pose, and the barrel keeps hold
    // of its particle system.
    barrel.explosion = keg.scene().instantiate(barrel.explosionSource, keg.pose(), &keg).get<ParticleSystem>();
}

} // namespace

void wirePlayground(const Place& place) {
    wireTrainRide(place);
    wireCannonade(place);
    for (const Ref<Object>& rotor : place.all("Rotor")) {
        auto& fan = rotor->add<BigPanPlay>();
        fan.pan = rotor;
        fan.speedpan = 110;
        // Hands over the heading at which the rotor was laid out.
        fan.y = rotor->eulerAngles().y;
    }
    for (const Ref<Object>& zone : place.all("Bendy"))
        zone->add<TreeBillboard>();
    place.add<PoliceCollider>("Catapult");
    place.add<WayAni3>("CatapultStripes").SpeedT = 2;
}

} // namespace rw::content
