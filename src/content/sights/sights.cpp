/*
 * Turns a table of places into sights whose contents are built on approach. addSights reads each
 * plan for its position, area and chart entries, and addPlace leaves just a root with a
 * BuildOnApproach and a template. When that template runs, buildPlace reads the plan again, lays
 * out the scenery, adds the things and calls the row's wire function, which finds those things
 * through the methods of Place.
 */
#include "content/sights/sights.hpp"

#include "cockpit/gear_swich.hpp"
#include "content/maps/map_plan.hpp"
#include "content/maps/plan_item.hpp"
#include "content/sights/place.hpp"
#include "content/things/thing.hpp"
#include "engine/core/assets.hpp"
#include "world/props/build_on_approach.hpp"

namespace rw::content {
namespace {

// The name serves as the root's name, the key in Sights and the start of the template's name. The
// plan names the file, so rocket_site is read from maps/sights/rocket_site.json.
struct PlaceRow {
    std::string_view name, plan;
    void (*wire)(const Place&);
};

constexpr PlaceRow kPlaces[] = {
    {"Airport", "airport", wireAirport},
    {"ServiceYard", "service_yard", wireServiceYard},
    {"Riverside", "riverside", wireRiverside},
    {"RocketSite", "rocket_site", wireRocketSite},
    {"BeachSet", "beach", wireBeach},
    {"Railway", "railway", wireRailway},
    {"Park", "park", wirePark},
    {"School", "school", wireSchool},
    {"Villa", "villa", wireVilla},
};
constexpr PlaceRow kPlaygroundToys{"Toys", "playground", wirePlayground};
constexpr ScenerySettings kScenery{.builtCell = 160,
                                   .groundCell = 500,
                                   .plantingCell = 80,
                                   .paintDistance = 200,
                                   .detailDistance = 90,
                                   .plantingDistance = 220};

std::string assetOf(const PlaceRow& row) {
    return format("maps/sights/{}.json", row.plan);
}

PlayerVehicle playerOf(Scene& scene) {
    const auto cockpit = scene.findComponent<GearSwich>(Search::All);
    if (!cockpit)
        return {};
    Object& rig = cockpit->object();
    const auto cameraOf = [&](std::string_view name) {
        const Ref<Object> holder = rig.descendant(name);
        return holder ? holder->getInTree<Camera>(Search::All) : nullptr;
    };
    const Ref<Object> motorbike = rig.descendant("Motorbike1");
    // An active motorbike wins; otherwise the rig must have a Car, since the body is read from the
    // vehicle without a check.
    const Ref<Object> vehicle = motorbike && motorbike->active() ? motorbike : rig.child("Car");
    return {
        rig,       vehicle,
        motorbike, vehicle->get<Body>(),
        cockpit,   {cameraOf("UpCamera"), cameraOf("MainCamera"), cameraOf("DownCamera"), cameraOf("Camera_Touch")}};
}

void buildPlace(Object& root, const PlaceRow& row) {
    const Data plan = Data::load(assetOf(row));
    Scenery scenery(root.addChild("Grounds"), kScenery);
    MapSpots spots(assetOf(row));
    layOutItems(scenery, plan, "items", spots);
    for (const auto& [key, role] : {std::pair{"ground", Role::Ground}, {"shapes", Role::Structure}}) {
        if (!plan.has(key))
            continue;
        MeshBuilder seen, solid;
        drawShapes(plan[key], seen, solid);
        scenery.add(seen, role);
        scenery.addSolid(solid);
    }
    for (const Data& node : plan["things"].items())
        addThing(root, node);
    // The things must be in place by now, because the wire functions look them up by name, and
    // finish has to wait, because they may add scenery of their own, as the monorail does. The
    // player is looked up here too, so the vehicle is the one in use when the place is built.
    row.wire({root, plan, scenery, playerOf(root.scene())});
    scenery.finish();
}

Object& addPlace(Scene& scene, const PlaceRow& row, Vec3 origin, Rect area) {
    Object& root = scene.addObject(std::string(row.name), origin);
    auto& builder = root.add<BuildOnApproach>();
    builder.area = area;
    // The template keeps a reference to the row, which must therefore outlive it; the rows here
    // are constants at namespace scope.
    builder.source =
        scene.defineTemplate(format("{}Contents", row.name), [&row](Object& place) { buildPlace(place, row); });
    return root;
}

} // namespace

// In a path such as Gate/Hinge the first name is sought below the root and the rest as a child of
// what that finds. On a miss, fail has to leave the function, as the last line dereferences the
// result.
Object& Place::operator[](std::string_view path) const {
    const std::size_t slash = path.find('/');
    Ref<Object> found = root.descendant(path.substr(0, slash));
    if (found && slash != path.npos)
        found = found->child(path.substr(slash + 1));
    if (!found)
        plan.fail(format("has no thing named {}", path));
    return *found;
}

// The search covers the whole scene, where other places may use the same name, so finds outside
// this root are dropped. The rest keep their order, which callers that pair by index depend on.
std::vector<Ref<Object>> Place::all(std::string_view name) const {
    auto found = root.scene().findAll(name, Search::All);
    std::erase_if(found, [&](const Ref<Object>& thing) { return !thing->isInside(root); });
    return found;
}

AudioSource& Place::addSound(std::string_view path, Sound sound, float pitch) const {
    AudioSource& source = content::addSound((*this)[path], sound);
    source.pitch = pitch;
    source.spatialBlend = 1;
    source.minDistance = 15;
    return source;
}

Path Place::route(std::string_view key) const {
    std::vector<Vec3> points = Path::spline(plan[key].asList<Vec3>(), true).points();
    // The path returned is closed by its own flag, so the last sample, back at the start, is
    // dropped.
    points.pop_back();
    for (Vec3& point : points)
        point.y = std::max(point.y, 0.0f);
    return {points, true};
}

Tovarin::WaypointsTraveler& Place::addTraveler(std::string_view path, const Path& route, int legs) const {
    auto& group = root.addChild("Waypoints").add<Tovarin::WaypointsGroup>();
    // Adds legs + 1 waypoints, the last one back at the start: 4 legs on an 800 m route give 0,
    // 200, 400, 600 and 0. legs must be above zero, since it divides.
    for (int leg = 0; leg <= legs; ++leg) {
        Tovarin::Waypoint waypoint;
        waypoint.UpdatePosition(route.at(route.length() * float(leg % legs) / float(legs)).position,
                                Tovarin::PositionConstraint::XYZ);
        group.AddWaypoint(waypoint);
    }
    auto& traveler = add<Tovarin::WaypointsTraveler>(path);
    traveler.SetWaypointsGroup(group);
    return traveler;
}

Sights addSights(Scene& scene, float groundHeight, Chart& chart) {
    constexpr float kChartMargin = 60; // m
    Sights sights;
    // Starting from the chart's own corners means the area can grow but not shrink.
    Outline charted{chart.area.min(), chart.area.max()};
    for (const PlaceRow& row : kPlaces) {
        const Data plan = Data::load(assetOf(row));
        const Vec3 origin = onGround(plan["origin"].as<Vec2>(), groundHeight);
        const auto itemOf = [&](const Data& data) { return PlanItem(plan, data, origin, 0); };
        Rect area = PlanItem::rectOf(plan["area"]);
        area.x += origin.x;
        area.y += origin.z;
        sights[std::string(row.name)] = {addPlace(scene, row, origin, area), area, origin + plan["gift"].as<Vec3>()};

        charted.insert(charted.end(), {area.min() - kChartMargin, area.max() + kChartMargin});
        for (const Data& entry : plan["chart"].items()) {
            // An icon decides before a color does, so an entry with both becomes a destination;
            // one with neither is a road.
            if (entry.has("icon"))
                chart.destinations.push_back(
                    {entry["term"].as<std::string>(), entry["icon"].as<std::string>(), itemOf(entry).spot()});
            else if (entry.has("color"))
                chart.patches.push_back(
                    {itemOf(entry).path().outline(), entry["color"].as<Color>(), entry.get("term", std::string())});
            else
                chart.roads.push_back({itemOf(entry).path(), entry.get("width", 9.0f)});
        }
    }
    chart.area = boundsOf(charted);
    return sights;
}

void addPlaygroundToys(Scene& scene) {
    addPlace(scene, kPlaygroundToys, {}, PlanItem::rectOf(Data::load(assetOf(kPlaygroundToys))["area"]));
}

} // namespace rw::content
