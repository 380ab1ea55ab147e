/*
 * Builds a town in two parts: streets, signals and land at once, and buildings and furniture
 * through a template. buildCity lays the road network out twice, at ground height and at height 0,
 * and passes both to buildTownGround, which also works on the city's spots and returns what is
 * paved. buildTownscape takes that list over before it places anything. rigSettings reads the
 * start points from the finished city.
 */
#include "content/city/city.hpp"

#include "content/maps/plan_item.hpp"
#include "content/props/parked_cars.hpp"
#include "content/roads/junction_signals.hpp"
#include "content/roads/streets.hpp"
#include "content/roads/townscape.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/lighting.hpp"
#include "world/regions/city_on_off_chk.hpp"

namespace rw::content {
namespace {

constexpr std::string_view kRoadPlan = "maps/city.json", kBlockPlan = "maps/city_blocks.json";
constexpr float kMirrorSight = 90; // m
constexpr ScenerySettings kCityScenery{.builtCell = 125,
                                       .groundCell = 250,
                                       .plantingCell = 62.5f,
                                       .paintDistance = 110,
                                       .detailDistance = 45,
                                       .plantingDistance = 170,
                                       .parkedCarDistance = 70};

/// Most of what lies far off is behind buildings, and would only cost draws.
void limitSight(Scenery& scenery, std::initializer_list<std::pair<Surface, float>> distances) {
    for (const auto& [surface, metres] : distances)
        scenery.materials()[surface]->drawDistance = metres;
}

/// A high sun, or the streets would lie in the shade of their own buildings.
void setDaylight(Environment& air) {
    // This is about 57 degrees above the horizon, so a wall 10 m high throws a shadow of some 6.4
    // m.
    air.toSun = {-0.4f, 0.84f, -0.36f};
    air.sunIntensity = 0.86f;
    air.ambientIntensity = 1.22f;
}

TestCentre testCentreOf(const Data& plan, float ground) {
    const Data yard = plan["testCentre"];
    const auto pathOf = [&](std::string_view key) { return PlanItem(plan, yard[key], kUp * ground, 0).path(); };
    const auto laneOf = [&](std::size_t lane) {
        const auto ends = yard["endLanes"].at(lane).asList<Vec2>();
        return Path::line(onGround(ends.at(0), ground), onGround(ends.at(1), ground));
    };
    // The plan packs a flat position and a yaw into three numbers: x, z and then the angle.
    const auto start = yard["start"].as<Vec3>();
    return {{{start.x, ground, start.y}, start.z}, pathOf("wayOut"), pathOf("wayIn"), {laneOf(0), laneOf(1)}};
}

} // namespace

// "Streets" and "Land" hang from objects raised to the ground's height, so the roads are laid out
// from `atZero`. "Signals" is not raised and takes `roads`, which has the height in it. Swapping
// the networks would lift the streets twice and the signals not at all.
TownGround buildTownGround(Object& parent, const Data& plan, RoadNetwork& roads, const RoadNetwork& atZero,
                           MapSpots& spots) {
    const Vec3 level = kUp * plan.get("groundHeight", 0.0f);
    Scenery streets(parent.addChild("Streets", level), kCityScenery);
    limitSight(streets, {{surface::Stain, 30},
                         {surface::Lettering, 80},
                         {surface::Marking, 110},
                         {surface::Paving, 170},
                         {surface::Plain, 170}});
    addRoads(streets, atZero);
    addSignals(streets, roads, parent.addChild("Signals"));
    layOutItems(streets, plan, "items", spots);
    // Until here the spots are in the plan's own space. City promises world space, so they are
    // lifted exactly once, after layOutItems has had them.
    spots.move(level);
    streets.finish();

    Scenery land(parent.addChild("Land", level), kCityScenery);
    limitSight(land, {{surface::Plain, 200}});
    land.cover(streets.covered());
    const Rect site = layOutLandscape(land, plan);
    land.finish();
    setDaylight(parent.scene().shared<Environment>());
    return {site, streets.covered()};
}

void buildTownscape(Object& root, std::string_view blockPlan, const RoadNetwork& roads,
                    const std::vector<Scenery::Covered>& paved, bool night) {
    const Data plan = Data::load(blockPlan);
    const std::vector<District> districts = readDistricts(plan);
    ScenerySettings settings = kCityScenery;
    settings.night = night;
    Scenery scenery(root, settings);
    scenery.cover(paved);
    limitSight(scenery, {{surface::Glow, 30},
                         {surface::Gloss, 30},
                         {surface::Lettering, 70},
                         {surface::Marking, 70},
                         {surface::Paving, 70},
                         {surface::Asphalt, 70},
                         {surface::ShopFront, 190},
                         {surface::Grass, 90}});
    // These spots only serve to find the taken bays, so they stay in local space and are gone when
    // the function ends.
    MapSpots spots(blockPlan);
    layOutItems(scenery, plan, "items", spots);
    parkCars(scenery, spots.all("takenBay"));
    buildBlocks(scenery, roads, districts);
    furnishStreets(scenery, roads, districts);
    scenery.finish();
}

// Sight is only ever shortened. With fog that ends at 300 m, a camera that reaches 1000 m is cut
// to 300, or to 90 if it has a target, and one that reaches 50 keeps that. The fog is read once,
// so it must be set before.
void limitSightToFog(const Rig& rig) {
    const float sight = rig.root->scene().shared<Environment>().fogEnd;
    for (const Ref<Camera>& camera : rig.root->getAllInTree<Camera>(Search::All))
        camera->farClip = std::min(camera->farClip, camera->target ? kMirrorSight : sight);
}

RigSettings City::rigSettings() const {
    RigSettings rig{.start = testCentre.start.pose()};
    for (const Spot& spot : spots.all("start"))
        rig.startPoints.CarFirstPosition.push_back(spot.pose());
    rig.startPoints.PositionPark = spots.pose("parkingExit");
    rig.startPoints.Position_Bus = testCentre.start.moved(-kForward * 2.0f - kRight * 0.3f).pose();
    rig.extend = limitSightToFog;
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

    // The city already shares the network behind `roads`, so the signals added to it here show up
    // there too.
    const TownGround built = buildTownGround(*city.fixed, plan, *roads, *atZero, city.spots);
    city.site = built.site;

    city.districts = readDistricts(Data::load(kBlockPlan));
    // The builder may run after buildCity has returned, so it holds its own copies of the height,
    // the network pointer and the paved areas. Its "Townscape" object is raised to the ground,
    // which is why it gets the network at height 0.
    scene.defineTemplate(std::string(CityOnOff_Chk::kResource), [=, paved = built.paved](Object& root) {
        buildTownscape(root.addChild("Townscape", kUp * ground), kBlockPlan, *atZero, paved);
    });
    scene.addObject("CityOnOff_Chk").add<CityOnOff_Chk>();
    return city;
}

} // namespace rw::content
