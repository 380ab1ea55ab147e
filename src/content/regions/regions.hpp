// The open world round the city: the ring road, the three regions behind their gates, gifts and portals.
#pragma once

#include "content/city/city.hpp"
#include "content/navigator/chart.hpp"
#include "content/sights/sights.hpp"
#include "vehicle/fuel/gas_station.hpp"

namespace rw::content {

/// What the open world's builders share.
struct OpenWorld {
    const City& city;
    const Sights& sights;
    Object& cityCars;
    Object& follower; ///< Goes wherever the player does.
    RigSettings& rig;
    Chart& chart;
    GasStation& fuelStation; ///< The city's
};

/// What a region links to in the city, which lasts as long as the scene.
struct CityLinks {
    Ref<Gas_Elec_Position_Change> pumps; ///< Of the city's fuel station, where the attendant waits
    Ref<Object> follower;                ///< Goes wherever the player does
};

/// All of the below. Gifts and portals are left out of the road test.
void addOpenWorld(const OpenWorld& world);

void addRingRoad(const OpenWorld& world);
/// The volumes that show and hide the sights, and the park's sun.
void addSightSwitches(const OpenWorld& world);
/// The horse, the pig, the puppy and the sunglasses.
void addFarm(const OpenWorld& world);
/// Also defines the regions' resources, and charts them.
void addRegionGates(const OpenWorld& world);

// The regions. Each fills a root at the height of the ground, and brings its own landscape.
void buildMountain(Object& root, const Data& plan, const CityLinks& city);
void buildHighway(Object& root, const Data& plan, const CityLinks& city);
void buildGroundsRegion(Object& root, const Data& plan, const CityLinks& city);

} // namespace rw::content
