/*
 * Builds one town from two map plans, for a start by day or by night. Ground, shore, townscape,
 * traffic, navigator and the player's rig follow one another over a single road network, and later
 * steps use the roads, spots and follower made before them. Both starts share the whole build; a
 * flag sets the hour, the lamps and which of two townscapes is active.
 */
#include "content/scenes/new_city_scene.hpp"

#include "content/city/city.hpp"
#include "content/navigator/navigator_rig.hpp"
#include "content/regions/region_kit.hpp"
#include "content/road_test/test_route.hpp"
#include "content/traffic/takeover.hpp"

namespace rw::content {
namespace {

constexpr std::string_view kRoadPlan = "maps/new_city.json", kBlockPlan = "maps/new_city_blocks.json";
/// Slow, so that whoever chose the day or the night has it for about ten minutes.
constexpr float kHoursASecond = 0.013f;
// At 0.013 hours a second, ten minutes add 7.8: a morning start reaches 17.8 h, an evening start
// 4.8 h of the next day.
constexpr float kMorning = 10, kEvening = 21;      // h
constexpr float kSeaLevel = -2.5f;                 // m
constexpr float kMapMargin = 100, kMenuRoom = 200; // m

Chart chartOf(const Data& plan, const RoadNetwork& roads, const Rect& site) {
    // The chart reaches 100 + 200 = 300 beyond the site on the side of the smaller x, where the
    // menu needs room, and 100 on the other sides.
    Chart chart{.area = boundsOf({site.min() - kMapMargin - Vec2(kMenuRoom, 0), site.max() + kMapMargin})};
    chart.addRoads(roads);
    const std::vector<District> districts = readDistricts(Data::load(kBlockPlan));
    // Reversed, so that the first district of the plan becomes the last patch.
    for (auto district = districts.rbegin(); district != districts.rend(); ++district)
        chart.patches.push_back({Path::around(district->area).outline(), district->color, district->term});
    for (const Data& place : plan["destinations"].items())
        chart.destinations.push_back(
            {place["term"].as<std::string>(), place["icon"].as<std::string>(), PlanItem(plan, place, {}, 0).spot()});
    return chart;
}

SceneBuild buildNewCity(Scene& scene, bool night) {
    const Data plan = Data::load(kRoadPlan);
    const auto roads = layOutRoads(plan);
    scene.shared<TestRoute>().roads = roads;
    Object& town = scene.addObject("NewCity");
    MapSpots spots(kRoadPlan);
    const TownGround ground = buildTownGround(town, plan, *roads, *roads, spots);
    const Rect bay = areaOf(plan, "sea");
    // The sheet lies 2.5 m down and its Shore child is raised by the same 2.5, which brings the
    // shore's own zero back to the level of the town.
    Scenery shore(addWaterSheet(town, "SeaCity", kUp * kSeaLevel, Path::around(bay).outline())
                      .addChild("Shore", -kUp * kSeaLevel),
                  {});
    addShore(shore, bay);
    shore.finish();
    co_yield 0.3f;

    auto& cycle = scene.addObject("DayNightSystem").add<DayNightController>();
    cycle.daySpeedMultiplier = kHoursASecond;
    cycle.startTime = night ? kEvening : kMorning;
    // Has to come before the intensity is set, which goes through cycle.sunLight.
    addSunLamp(cycle, scene.shared<Environment>());
    cycle.sunLight->intensity = night ? SunLamp::kNight : SunLamp::kDay;
    // Both versions are built whichever start was chosen: by day the unlit Track01 is active and
    // the lit Track02 is not, by night the reverse, and the cycle gets both.
    for (const bool lit : {false, true}) {
        Object& track = town.addChild(lit ? "Track02" : "Track01");
        buildTownscape(track, kBlockPlan, *roads, ground.paved, lit);
        track.setActive(lit == night);
        (lit ? cycle.Track02 : cycle.Track01) = track;
    }
    co_yield 0.7f;

    CarDistanceLink& follower = addPlayerFollower(scene);
    addTraffic(town, *roads, follower, {.lampsLit = night, .extend = allowTakeover(follower)});
    RigSettings rig{.start = spots.pose("start"), .extend = limitSightToFog};
    addNavigator(scene, rig, chartOf(plan, *roads, ground.site));
    addPlayerRig(scene, rig);
}

} // namespace

SceneBuild buildNewCityDay(Scene& scene) {
    return buildNewCity(scene, false);
}

SceneBuild buildNewCityNight(Scene& scene) {
    return buildNewCity(scene, true);
}

} // namespace rw::content
