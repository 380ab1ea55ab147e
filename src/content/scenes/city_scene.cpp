/*
 * Puts the city scene together, with the city first, because it supplies the spots, the roads and
 * the rig's settings that later steps ask for. The player's rig comes last, after the other steps
 * have been handed those settings.
 */
#include "content/scenes/city_scene.hpp"

#include "content/city/city_chart.hpp"
#include "content/navigator/navigator_rig.hpp"
#include "content/props/fuel_station.hpp"
#include "content/regions/regions.hpp"
#include "content/road_test/road_test.hpp"
#include "content/road_test/test_route.hpp"
#include "content/sights/sights.hpp"
#include "content/traffic/takeover.hpp"

namespace rw::content {

SceneBuild buildCityScene(Scene& scene) {
    const City city = buildCity(scene);
    RigSettings rig = city.rigSettings();
    co_yield 0.6f;

    GasStation& fuelStation = addFuelStation(*city.fixed, {.place = city.spots.pose("fuelStation").position});
    CarDistanceLink& follower = addPlayerFollower(scene);
    Object& traffic = addTraffic(*city.fixed, *city.roads, follower, {.extend = allowTakeover(follower)});
    addRoadTest(scene, city, rig);
    Chart chart = chartOf(city);
    // The route is read once the road test has been added, and before the sights and the open
    // world get the chart. The navigator then takes the chart by move, so nothing may use it after
    // that.
    chart.testRoute = scene.shared<TestRoute>().path();
    const Sights sights = addSights(scene, city.groundHeight, chart);
    addOpenWorld({city, sights, traffic, follower.object(), rig, chart, fuelStation});
    addNavigator(scene, rig, std::move(chart));
    addPlayerRig(scene, rig);
}

} // namespace rw::content
