// What the files that wire a place share.
#pragma once

#include "content/ground/scenery.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/data.hpp"
#include "world/carriers/waypoints.hpp"
#include "world/player_contact.hpp"

namespace rw {
class GearSwich;
}

namespace rw::content {

/// What the places act on. All of it is empty in a scene that has not made its rig yet.
struct PlayerVehicle {
    Ref<Object> rig;     ///< With the cameras: this is what a carrier takes along.
    Ref<Object> vehicle; ///< The car or the motorbike.
    Ref<Object> motorbike;
    Ref<Body> body;
    Ref<GearSwich> cockpit;
    DrivingCameras cameras;
};

/// A place under construction: its plan has been laid out, and its things stand below `root`.
struct Place {
    Object& root;
    Data plan;
    Scenery& scenery;
    PlayerVehicle player;

    /// The thing of that name. A path, such as "Gate/Boom", goes on from the first of its names.
    Object& operator[](std::string_view path) const;
    /// All things of that name.
    std::vector<Ref<Object>> all(std::string_view name) const;
    template <class T>
    T& add(std::string_view path) const {
        return (*this)[path].add<T>();
    }
    Ref<Animator> animator(std::string_view path) const { return (*this)[path].get<Animator>(); }
    /// Heard from the thing.
    AudioSource& addSound(std::string_view path, Sound sound, float pitch = 1) const;
    /// A smooth closed path through the points under that key of the plan, which never dips under the ground.
    Path route(std::string_view key) const;
    /// Sends a thing round a route, on waypoints that divide it into so many legs.
    Tovarin::WaypointsTraveler& addTraveler(std::string_view path, const Path& route, int legs) const;
};

void wireAirport(const Place& place);
void wireServiceYard(const Place& place);
void wireRiverside(const Place& place);
void wireRocketSite(const Place& place);
void wireBeach(const Place& place);
void wireRailway(const Place& place);
void wirePark(const Place& place);
void wireSchool(const Place& place);
void wireVilla(const Place& place);
void wirePlayground(const Place& place);

} // namespace rw::content
