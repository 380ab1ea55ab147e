#include "content/props/fuel_station.hpp"
#include "content/regions/region_kit.hpp"
#include "content/regions/regions.hpp"
#include "world/navigator/map.hpp"
#include "world/regions/area_switches.hpp"

namespace rw::content {
namespace {

constexpr float kApproach = 150; // m round a place, so that it is there before it can be made out
/// Wide enough for the rides that start there: whoever left it on one would lose the ground under them.
constexpr Rect kSouth{-400, -2900, 2400, 1434};

Rect approachOf(const Sight& sight) {
    return boundsOf({sight.area.min() - kApproach, sight.area.max() + kApproach});
}

/// The sun goes round from the park's gate on, until the park is left behind.
void addParkCycle(Object& parent, const Sight& park) {
    Scene& scene = parent.scene();
    const Environment daylight = scene.shared<Environment>();
    Object& light = scene.addObject("ParkLight");
    auto& cycle = light.addChild("DayNightSystem").add<DayNightControllerPark>();
    addSunLamp(cycle, daylight);
    cycle.object().hide();
    const Suns suns{cycle.object(), addFixedSun(light, daylight)};
    for (const bool border : {false, true}) {
        const Rect gate{park.area.x, park.area.y + 10, park.area.width, 2};
        auto& volume = addTrigger<ParkCollider>(parent, border ? gate : approachOf(park));
        volume.Park = park.root;
        volume.suns = suns;
        volume.Colchk = border;
    }
}

/// Beside the way to the riverside. The attendant waits at the city's station until a car comes south.
void addRiverStation(const OpenWorld& world, Object& parent) {
    const Data plan = Data::load("maps/sights/riverside.json");
    Object& lot =
        world.city.fixed->addChild("RiverStation", onGround(plan["origin"].as<Vec2>(), world.city.groundHeight));
    addPiece(lot, plan, "stationLot");
    GasStation& station =
        addFuelStation(*world.city.fixed, {.place = lot.toWorldPoint(onGround(plan["station"].as<Vec2>())),
                                           .location = GasStation::Location::River,
                                           .color = Color::hex(0x1f8a62),
                                           .hasAttendantAtStart = false});
    auto& south = addTrigger<RiverCollider>(parent, kSouth);
    south.inside = {world.sights.at("Riverside").root, world.sights.at("Airport").root};
    south.GasPosition_River = station.pumps->GasPosition_Fuel;
    south.ElecPosition_River = station.pumps->GasPosition_Elec;
    south.GasPosition_City = world.fuelStation.pumps->GasPosition_Fuel;
    south.ElecPosition_City = world.fuelStation.pumps->GasPosition_Elec;
}

} // namespace

void addSightSwitches(const OpenWorld& world) {
    Object& parent = world.city.fixed->addChild("SightSwitches");
    const Sights& sights = world.sights;
    addTrigger<BeachChk>(parent, approachOf(sights.at("BeachSet"))).inside = {sights.at("BeachSet").root};
    addTrigger<SchoolCollider>(parent, approachOf(sights.at("School"))).inside = {sights.at("School").root};
    addTrigger<AirportCollider>(parent, kSouth).inside = {sights.at("Airport").root};
    addRiverStation(world, parent);
    addParkCycle(parent, sights.at("Park"));

    Object& guides = addPiece(parent.addChild("River", kUp * world.city.groundHeight),
                              Data::load("maps/ring_road.json"), "RiverNavi");
    guides.hide();
    addTrigger<Orlandex::Wayloom::RiverNaviChk>(parent, kSouth).RiverNavi = {guides};
}

} // namespace rw::content
