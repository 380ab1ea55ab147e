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

} // namespace

void addSightSwitches(const OpenWorld& world) {
    Object& parent = world.city.fixed->addChild("SightSwitches");
    const Sights& sights = world.sights;
    addTrigger<BeachChk>(parent, approachOf(sights.at("BeachSet"))).inside = {sights.at("BeachSet").root};
    addTrigger<SchoolCollider>(parent, approachOf(sights.at("School"))).inside = {sights.at("School").root};
    addTrigger<AirportCollider>(parent, kSouth).inside = {sights.at("Airport").root};
    addParkCycle(parent, sights.at("Park"));

    Object& guides = addPiece(parent.addChild("River", kUp * world.city.groundHeight),
                              Data::load("maps/ring_road.json"), "RiverNavi");
    guides.hide();
    addTrigger<Orlandex::Wayloom::RiverNaviChk>(parent, kSouth).RiverNavi = {guides};
}

} // namespace rw::content
