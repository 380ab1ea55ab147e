/*
 * Ties the villa's sensor objects to the things they work: the gate, the television, the display
 * lift and the garage door. Sensor and target are looked up by separate names, so the plan must
 * have both.
 */
#include "content/sights/place.hpp"
#include "world/props/props.hpp"
#include "world/regions/area_switches.hpp"
#include "world/regions/event_spots.hpp"

namespace rw::content {

void wireVilla(const Place& place) {
    place.add<VillaGateCollider>("GateSensor").anim = place.animator("Gate");
    place.add<TvCollider>("Terrace").inside = {place["Tv"]};
    place.add<VillaToilet>("Outhouse").SchoolSound = place.addSound("Outhouse", Sound::Nitro, 0.5f);
    auto& lift = place.add<Lift_Down>("DisplayLiftSensor");
    lift.Mcanim1 = place.animator("DisplayLift");
    lift.LiftSound = place.addSound("DisplayLift", Sound::SpoilerMotor, 0.4f);
    place.add<AutoDoor>("GarageSensor").anim1 = place.animator("Garage");
}

} // namespace rw::content
