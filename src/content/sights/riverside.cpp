/*
 * Sets up the riverside's moving attractions on objects the plan has already placed: a monorail, a
 * jump and a ferry. One closed route serves both the monorail's track and its traveler, so beam
 * and gondola stay in line. Boarding is split between components on the gondola deck, which share
 * the ride, the gondola and the player's rig.
 */
#include "content/sights/place.hpp"
#include "world/carriers/carriers.hpp"
#include "world/regions/event_spots.hpp"

namespace rw::content {
namespace {

/// The beam that the monorail hangs from, on gallows that stand inside its loop.
void addMonorailTrack(Scenery& scenery, const Path& route) {
    // kFooting is a fixed y, unlike kHeadroom, which is added to the route: the posts start at -3
    // however high the track runs above them.
    constexpr float kHeadroom = 7.2f, kReach = 6.5f, kFooting = -3; // m
    MeshBuilder track;
    track.color(hue::Red).sweep(route.offset(0, kHeadroom), {{-0.5f, 0}, {-0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {-0.5f, 0}});
    track.color(hue::White);
    for (const PathPoint& point : route.every(27)) {
        // The gallows' arm runs 7.2 + 1.3 = 8.5 m above the route, 0.3 m over the upper face of
        // the red beam at 8.2 m.
        const Vec3 top = point.position + kUp * (kHeadroom + 1.3f), corner = top + point.right * kReach;
        track.beam(top - point.right * 0.5f, corner + point.right * 0.4f, {0.7f, 0.7f});
        track.cone({corner.x, kFooting, corner.z}, corner, 0.7f, 0.4f, 8);
    }
    scenery.add(track, Role::Structure);
}

void wireMonorail(const Place& place) {
    using Tovarin::WaypointsTraveler;
    const Path route = place.route("monorail");
    addMonorailTrack(place.scenery, route);
    // The route is symmetrical, so the far station is half way round.
    auto& ride = place.addTraveler("Monorail", route, 2 * WaypointsTraveler::kStationIndex);
    ride.Autostarttime = WaypointsTraveler::kStationPause;
    ride.AutoStart = true;
    ride.MoveSpeed = 14;
    ride.LookAtSpeed = 0.7f;
    ride.engineSnd = place.addSound("Monorail", Sound::ElectricMotor);
    ride.engineSnd->playOnEnable = true;
    place.add<Gimbal>("Gondola");
    auto& platform = place.add<Tovarin::MonorailUp>("GondolaDeck");
    platform.ChildObject = place.player.rig;
    platform.ParentObject = place["Gondola"];
    auto& gate = place.add<BoardingGate>("GondolaDeck");
    gate.ride = ride;
    gate.platform = platform;
    gate.trigger = platform.object().get<Collider>();
}

} // namespace

void wireRiverside(const Place& place) {
    wireMonorail(place);
    place.add<WaterJumpCol>("JumpLip").Flybtn = place["Fireworks"];
    auto& ferry = place.add<BoatMove>("FerryDeck");
    ferry.Boat = ferry.ParentObject = place["Ferry"];
    ferry.BoatOriginPosition = place["FerryBerth"];
    ferry.ChildObject = place.player.rig;
}

} // namespace rw::content
