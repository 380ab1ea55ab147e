// Fills a road network with traffic. A scene needs:
//
//     CarDistanceLink& player = addPlayerFollower(scene);
//     addTraffic(*city.fixed, *city.roads, player);
#pragma once

#include <functional>

#include "content/roads/road_network.hpp"
#include "content/traffic/traffic_vehicle.hpp"
#include "world/traffic/follower.hpp"

namespace rw::content {

struct TrafficSettings {
    float spacing = 42; ///< m of lane for each car
    /// Cars last to 837 m from the player in place of 141 m, and brake with a fixed torque. Space them widely.
    bool ringRoad = false;
    bool lampsLit = false;
    /// Adds to each vehicle before it wakes. The object holds its manager.
    std::function<void(const TrafficVehicle&, Object& manager)> extend{};
};

/// The scene's one object that goes wherever the player does, with the zone "AICarChk" around it.
CarDistanceLink& addPlayerFollower(Scene& scene);

/// The network must have its signals. Everything goes below one new child of `parent`, which is returned.
Object& addTraffic(Object& parent, const RoadNetwork& network, CarDistanceLink& player,
                   const TrafficSettings& settings = {});

/// Below a new child of `parent`, in driving order: close together in bends and far apart on straights.
Object& addWaypoints(Object& parent, const Path& loop);
/// Roads without junctions, beyond the town: the vehicles keep to their own side, in both directions, round a closed
/// path, and are out of sight while the player is far. Below a new child of `parent`, which is returned.
struct LoopTraffic {
    std::string name;
    Path loop;
    float laneOffset = 2.7f;               ///< m from the middle
    float firstAlong = 0;                  ///< m into the loop, where the first of each direction starts
    std::vector<VehicleSettings> vehicles; ///< For each direction, spread evenly round it
    bool bothWays = true;                  ///< Or only along the loop, which then runs in its lanes and is not offset
};
Object& addLoopTraffic(Object& parent, const LoopTraffic& traffic, Object& player);

/// Sets a vehicle going round those waypoints from where it stands.
void sendRound(AICAR& car, const Object& waypoints, Object& player);
/// Has a vehicle that was sent round go on, hidden and slowly, while the player is elsewhere.
void makeRoamer(Object& parent, AICAR& car, Object& waypoints);

} // namespace rw::content
