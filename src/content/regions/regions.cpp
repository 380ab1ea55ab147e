/*
 * Furnishes the land round the city, hanging what it makes itself below the city's `fixed` object.
 * addOpenWorld is the way in: it builds the finish canopy and the tunnel volumes here, then calls
 * the builders of the ring road, the gates and the sight switches. The road test gets no more than
 * that; in other modes the farm, the portals and the gifts follow. The portals also add
 * destinations to the chart, which the builders share by reference.
 */
#include "content/regions/regions.hpp"

#include "content/props/gift.hpp"
#include "content/regions/region_kit.hpp"
#include "world/regions/area_switches.hpp"
#include "world/regions/fog_tunnel.hpp"
#include "world/regions/portals.hpp"

namespace rw::content {
namespace {

/// Over the end of the road test. Its roof gives way, so that the camera sees the car being parked.
void addFinishCanopy(const City& city) {
    constexpr Vec3 kSize{12, 6.4f, 16};
    const auto endOf = [](const Path& lane) { return lane.at(lane.length()).position; };
    // Lanes that end at x = 10 and x = 16 give a middle at 13. The spot is given a position and no
    // heading, and the canopy's child object takes just that position.
    const Spot middle{(endOf(city.testCentre.endLanes[0]) + endOf(city.testCentre.endLanes[1])) / 2.0f};
    MeshBuilder frame, roof;
    frame.color(hue::White).mirrored([&] {
        const Vec3 near = kSize * Vec3(0.5f, 1, -0.5f), far = kSize * Vec3(0.5f, 1, 0.5f);
        // The corners are at x = 6, z = -8 and z = 8, all 6.4 m up. Each post rises from the
        // ground right below its corner.
        frame.cylinder(onGround(inPlan(near)), near, 0.16f).cylinder(onGround(inPlan(far)), far, 0.16f);
        frame.beam(near, far, Vec2(0.3f));
    });
    roof.color(hue::Blue).bevelledBox(kUp * (kSize.y + 0.3f), {kSize.x + 1.4f, 0.35f, kSize.z + 1.4f}, 0.1f);
    const MaterialPtr paint = makeMaterial({.smoothness = 0.3f});
    Object& canopy = city.fixed->addChild("Canopy", middle.position);
    canopy.add<MeshRenderer>(frame.share(), paint).drawDistance = 120;
    auto& top = canopy.addChild("Roof").add<MeshRenderer>(roof.share(), paint);
    top.drawDistance = 120;
    // The roof has an object and a renderer of its own, so the script can be given it without the
    // posts. The volume is 10 m longer than the canopy, 26 m against 16.
    addTrigger<endcitycollider>(*city.fixed, middle, kSize + kForward * 10.0f).UpC = top;
}

/// The city's tunnels are lit, so their shadows reach further while the car is in one.
void addTunnelShadows(const City& city) {
    constexpr float kHeight = 9; // m
    for (const Zone& zone : city.roads->zones) {
        if (zone.kind != Zone::Kind::Tunnel)
            continue;
        // The zone's ends are distances along the road: from 40 to 100 gives a spot at 70 and a
        // volume 60 m long.
        const Spot middle = zone.road->ways[0].spot((zone.from + zone.to) / 2);
        const float width = 2 * (zone.road->profile.halfWidth() + zone.road->profile.pavement);
        addTrigger<Tunnel_mauntain>(*city.fixed, middle, {width, kHeight, zone.to - zone.from}).FogChk = false;
    }
}

// The first spot of a name is taken, so the city has to define at least one for each name used
// here.
void addCityPortals(const OpenWorld& world) {
    Object& parent = *world.city.fixed;
    const auto spotOf = [&](std::string_view name) { return world.city.spots.all(name).front(); };
    addPortal<ParkingEnter>(parent, spotOf("parkingGate"), hue::Blue);
    addPortal<PlayEnter>(parent, spotOf("playgroundGate"), hue::Yellow);
    addPortal<PlayEnter2>(parent, spotOf("raceGate"), hue::Red);
    world.chart.destinations.push_back({"region.portals", "mode_ramp", spotOf("portalSquare")});
    world.chart.destinations.push_back({"region.farm", "truck", spotOf("puppy")});
}

/// Cars wait in the corners of the ring road, and hover modes at the sights.
void addCityGifts(const OpenWorld& world) {
    constexpr std::pair<std::string_view, std::string_view> kAtSights[] = {
        {"CarGift_SianHover", "Airport"},     {"CarGift_MclarenHover", "BeachSet"},
        {"CarGift_G70Hover", "School"},       {"CarGift_VenenoHover", "Villa"},
        {"CarGift_LykanHover", "Park"},       {"CarGift_BolideHover", "Riverside"},
        {"CarGift_TeslaHover", "RocketSite"},
    };
    Object& gifts = world.city.fixed->addChild("Gifts", kUp * world.city.groundHeight);
    addGifts(gifts, Data::load("maps/ring_road.json"));
    // Each sight in the table has to exist in `sights`, because the entry found is used straight
    // away. The gift is made in the scene first, and then joins the ring road's gifts below one
    // parent.
    for (const auto& [gift, sight] : kAtSights)
        addGift(gifts.scene(), gift, world.sights.find(sight)->second.gift).setParent(&gifts);
}

} // namespace

void addOpenWorld(const OpenWorld& world) {
    Scene& scene = world.cityCars.scene();
    addFinishCanopy(world.city);
    addTunnelShadows(world.city);
    addRingRoad(world);
    addRegionGates(world);
    addSightSwitches(world);
    if (storedMode(scene.game().prefs()) == Mode::RoadTest)
        return;
    addFarm(world);
    addCityPortals(world);
    addCityGifts(world);
}

} // namespace rw::content
