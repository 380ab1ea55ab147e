#include "content/city/city.hpp"

#include "content/maps/plan_item.hpp"
#include "content/roads/junction_signals.hpp"
#include "content/roads/streets.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/lighting.hpp"
#include "world/regions/city_on_off_chk.hpp"

namespace rw::content {
namespace {

constexpr std::string_view kRoadPlan = "maps/city.json";
constexpr ScenerySettings kCityScenery{
    .builtCell = 125, .plantingCell = 62.5f, .paintDistance = 130, .detailDistance = 70, .plantingDistance = 220};

TestCentre testCentreOf(const Data& plan, float ground) {
    const Data yard = plan["testCentre"];
    const auto pathOf = [&](std::string_view key) { return PlanItem(plan, yard[key], kUp * ground, 0).path(); };
    const auto laneOf = [&](std::size_t lane) {
        const auto ends = yard["endLanes"].at(lane).asList<Vec2>();
        return Path::line(onGround(ends.at(0), ground), onGround(ends.at(1), ground));
    };
    const auto start = yard["start"].as<Vec3>();
    return {{{start.x, ground, start.y}, start.z}, pathOf("wayOut"), pathOf("wayIn"), {laneOf(0), laneOf(1)}};
}

} // namespace

RigSettings City::rigSettings() const {
    RigSettings rig{.start = testCentre.start.pose()};
    for (const Spot& spot : spots.all("start"))
        rig.startPoints.CarFirstPosition.push_back(spot.pose());
    rig.startPoints.PositionPark = spots.pose("parkingExit");
    rig.startPoints.Position_Bus = testCentre.start.moved(-kForward * 2.0f - kRight * 0.3f).pose();
    // Nothing beyond the fog need be drawn.
    rig.extend = [](const Rig& built) {
        const float sight = built.root->scene().shared<Environment>().fogEnd;
        for (const Ref<Camera>& camera : built.root->getAllInTree<Camera>(Search::All))
            camera->farClip = std::min(camera->farClip, sight);
    };
    return rig;
}

City buildCity(Scene& scene) {
    const Data plan = Data::load(kRoadPlan);
    const float ground = plan["groundHeight"].as<float>();
    const auto roads = layOutRoads(plan, ground), atZero = layOutRoads(plan);
    City city{.roads = roads,
              .fixed = scene.addObject("CityOff"),
              .groundHeight = ground,
              .testCentre = testCentreOf(plan, ground)};

    const auto streets = std::make_shared<Scenery>(city.fixed->addChild("Streets", kUp * ground), kCityScenery);
    addRoads(*streets, *atZero);
    addSignals(*streets, *roads, city.fixed->addChild("Signals"));
    layOutItems(*streets, plan, "items", city.spots);
    city.spots.move(kUp * ground);
    streets->finish();

    Scenery land(scene.addObject("Land", kUp * ground), kCityScenery);
    land.coverLike(*streets);
    city.site = layOutLandscape(land, plan);
    land.finish();
    return city;
}

} // namespace rw::content
