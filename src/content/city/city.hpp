// The city of the road test and of free driving. docs/city.md has its map.
#pragma once

#include "content/maps/map_plan.hpp"
#include "content/rig/player_rig.hpp"
#include "content/roads/district.hpp"
#include "content/roads/road_network.hpp"

namespace rw::content {

/// The yard in which the road test starts and ends.
struct TestCentre {
    Spot start; ///< At the kerb, which is on its right.
    /// From the start it pulls out to the left, runs along the yard, and turns right into the outer lane of "S1" to
    /// "N1".
    Path wayOut;
    /// From the outer lane of "S2" to "S1" it turns right into the yard, and ends where the two end lanes begin.
    Path wayIn;
    /// Side by side: lane 3 for manual cars and lane 4 for automatic ones. Each ends in the middle of its box.
    std::array<Path, 2> endLanes;
    Vec2 endBoxSize{4.4f, 14}; ///< m across and along
};

/// What a scene's builder needs of the city. All of it is in world space.
struct City {
    std::shared_ptr<const RoadNetwork> roads; ///< With its signals in place.
    /// "CityOff": the fixed objects, which region gates hide. Traffic and checkers belong below it. It is at the
    /// origin.
    Ref<Object> fixed;
    float groundHeight = 0; ///< m
    Rect site;              ///< All that can be driven on; its y is z.
    TestCentre testCentre;
    std::vector<District> districts;
    /// "start" (the start points of free driving), "parkingExit", "parkingGate" and "fuelStation".
    MapSpots spots{"maps/city.json"};

    /// For the player's rig: the start of the test, and all other start points.
    RigSettings rigSettings() const;
};

/// Builds the land and the fixed objects, and defines the resource "CityOnOff" (buildings, trees and furniture) with
/// the script that creates it.
City buildCity(Scene& scene);

// The steps that any town is built in.

struct TownGround {
    Rect site;
    std::vector<Scenery::Covered> paved;
};
/// "Streets", "Signals" and "Land", and the daylight. `atZero` is the same network at height 0.
TownGround buildTownGround(Object& parent, const Data& plan, RoadNetwork& roads, const RoadNetwork& atZero,
                           MapSpots& spots);
/// Buildings, trees and furniture, along a network at height 0.
void buildTownscape(Object& root, std::string_view blockPlan, const RoadNetwork& roads,
                    const std::vector<Scenery::Covered>& paved, bool night = false);
/// Nothing beyond the fog need be drawn.
void limitSightToFog(const Rig& rig);

} // namespace rw::content
