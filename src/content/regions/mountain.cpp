/*
 * Builds a region around one peak with a road cut into it: the terrain, its trees and rocks, a fog
 * tunnel, a rock fall, a summit piece, a fuel station and traffic. `Massif` is the one source of
 * the terrain's height, and the mesh, the planting and the falling stones all ask it, so they
 * agree on where the ground is. The plan's items are laid out first, since they fill the spots
 * that later steps look up and the cover that the planting avoids.
 */
#include "common/layers.hpp"
#include "content/ground/landscape.hpp"
#include "content/props/fuel_station.hpp"
#include "content/props/furniture.hpp"
#include "content/props/trees.hpp"
#include "content/regions/region_kit.hpp"
#include "content/regions/regions.hpp"
#include "content/sounds/sounds.hpp"
#include "content/traffic/traffic.hpp"
#include "world/regions/area_switches.hpp"
#include "world/regions/event_spots.hpp"
#include "world/regions/fog_tunnel.hpp"

namespace rw::content {
namespace {

constexpr float kGridStep = 6;            // m
constexpr float kShelf = 12, kSlope = 44; // m from the road: level with it, and clear of it
// Keeps the terrain just under the road, so that the two surfaces don't coincide.
constexpr float kBelowRoad = 0.12f;       // m
constexpr float kTreeLine = 62;           // m
constexpr Color kRock = Color::hex(0x9c958a);

/// One peak, into which the road is cut.
class Massif {
public:
    explicit Massif(const Data& plan)
        : road(pathOf(plan, "pass")), area(areaOf(plan, "massif")), peak_(plan["peak"].as<Vec3>()),
          radius_(plan["peakRadius"].as<float>()) {}

    const Path road;
    const Rect area;

    // The search point is given a third of the wild height, so that between stretches of road
    // about equally near in plan, the one closer to that level is chosen.
    Vec3 roadNear(Vec2 point) const { return road.at(road.nearest(onGround(point, wild(point) / 3))).position; }
    // Level with the road up to 12 m from it, wild from 44 m on, and a smooth blend between. With
    // the road at 30 m and wild ground at 50 m, a point 28 m away is halfway: between 29.88 and
    // 50, so 39.94 m.
    Vec3 at(Vec2 point) const {
        const Vec3 way = roadNear(point);
        return onGround(
            point, lerp(way.y - kBelowRoad, wild(point), smoothStep(kShelf, kSlope, distance(point, inPlan(way)))));
    }

private:
    // The height without the road. It is defined outside the area too, where the fade stays at
    // zero, so a probe just over the edge is harmless.
    float wild(Vec2 point) const {
        const Vec2 inset = glm::min(point - area.min(), area.max() - point);
        // Starting the curve at -0.25 leaves a slope at the middle, which gives a pointed top
        // instead of a flat one. The cone is about 0.9 there, so `peak_.y` scales the height and
        // isn't the exact summit.
        const float cone = 1 - smoothStep(-0.25f, 1, distance(point, inPlan(peak_)) / radius_);
        const float crags = 0.72f + 0.4f * perlinNoise(point.x / 47 + 9.3f, point.y / 47 + 31.7f) +
                            0.16f * perlinNoise(point.x / 17 + 3.1f, point.y / 17 + 57.2f);
        // The last factor brings the ground down to the level of its surroundings over the outer
        // 45 m, so the massif's border shows no step.
        return peak_.y * cone * crags * smoothStep(0, 45, std::min(inset.x, inset.y)) - kBelowRoad;
    }

    Vec3 peak_;
    float radius_;
};

/// `rockFall` is where the stones come down, which no outcrop may catch.
void addSlopes(Scenery& scenery, const Massif& massif, Vec2 rockFall) {
    const Rect area = massif.area;
    MeshBuilder mesh;
    // One more point than cells each way: 600 m at a step of 6 m takes 101 points. Sides should be
    // multiples of the step, as the division rounds down.
    mesh.part(surface::Grass)
        .grid(int(area.width / kGridStep) + 1, int(area.height / kGridStep) + 1, [&](int column, int row) {
            return MeshBuilder::GridPoint{massif.at(area.min() + Vec2(column, row) * kGridStep), {}, {}};
        });
    mesh.edit(0, [](Vec3& position, Vec3& normal, Vec2&, Color& color) {
        // Either cause is enough for bare rock: a steep face, complete once the normal's y falls
        // to 0.55, or height, complete 14 m above the tree line.
        const float bare = std::max(1 - smoothStep(0.55f, 0.75f, normal.y), smoothStep(0, 14, position.y - kTreeLine));
        // The noise is stretched about nine times further along x than up y, so it reads as flat
        // layers.
        const float strata = perlinNoise(position.x / 29 + 0.4f, position.y / 3.1f + 0.6f);
        color = lerp(grassColor(inPlan(position)), kRock.shaded(0.75f + 0.5f * strata), bare);
    });
    scenery.add(mesh, Role::Backdrop);
    scenery.addSolid(mesh);

    Random& random = scenery.random();
    const auto pick = [&] { return Vec2{random.range(area.x, area.max().x), random.range(area.y, area.max().y)}; };
    // `covers` knows only what the scenery already holds, so whatever the planting must avoid has
    // to be laid out before it.
    const auto clear = [&](Vec2 point, float margin) {
        return distance(point, inPlan(massif.roadNear(point))) > kShelf + margin && !scenery.covers({point});
    };
    // The forest thins out towards the tree line and gathers along the road, where it gives the climb its speed.
    for (int left = 620; left > 0; --left) {
        // 620 is the number of tries, not of trees; a point that fails is dropped and not drawn
        // again.
        const Vec2 point = pick();
        const Vec3 foot = massif.at(point);
        if (foot.y < kTreeLine && clear(point, 0))
            plantTree(scenery, Tree::Pine, foot - kUp * 0.8f, 1.2f, TreeDetail::Background);
    }
    for (int left = 440; left > 0; --left) {
        const Vec2 point = pick();
        const Vec3 foot = massif.at(point);
        // Leaves a belt between 14 and 40 m from the road. The trunks are sunk a little so that
        // they don't hang free on the downhill side.
        if (foot.y < kTreeLine - 8 && clear(point, 2) && distance(point, inPlan(massif.roadNear(point))) < 40)
            plantTree(scenery, Tree::Pine, foot - kUp * 0.6f, random.range(0.9f, 1.3f), TreeDetail::Background);
    }
    // Rock breaks through where the slope is steep, and everywhere above the trees.
    Prop outcrop = *furniture("outcrop", kRock.shaded(0.82f));
    outcrop.role = Role::Backdrop;
    // The cap on tries ends the loop even if fewer than 90 places qualify.
    for (int placed = 0, left = 2400; placed < 90 && left > 0; --left) {
        const Vec2 point = pick();
        const Vec3 foot = massif.at(point);
        // The change in height over 2 m along each axis, added up: 1.6 m is a slope of about 39
        // degrees if it all lies along one axis.
        const float rise =
            std::abs(massif.at(point + Vec2(2, 0)).y - foot.y) + std::abs(massif.at(point + Vec2(0, 2)).y - foot.y);
        if ((rise > 1.6f || foot.y > kTreeLine - 6) && clear(point, 6) && distance(point, rockFall) > 70) {
            scenery.place(outcrop, {foot - kUp * 0.7f, random.range(0.0f, 360.0f)}, random.range(0.8f, 2.4f));
            ++placed;
        }
    }
}

MeshPtr boulderMesh(float radius) {
    MeshBuilder b;
    b.color(kRock).bevelledBox({}, Vec3(1.8f, 1.5f, 1.65f) * radius, 0.45f * radius, Edges::Sharp);
    return b.share();
}

/// They come down the cliff on the left, ahead of a car that is on its way up.
void addRockFall(Object& root, const Massif& massif, float along) {
    constexpr float kWarning = 55; // m
    Object& stones = root.addChild("Stones");
    const MaterialPtr stone = makeMaterial({.name = "Boulder"});
    for (int i = 0; i < 7; ++i) {
        // Three sizes in turn, 0.55, 0.75 and 0.95 m; the same remainder sets the larger ones
        // further back, at 27, 30 and 33 m from the road.
        const float radius = 0.55f + 0.2f * float(i % 3);
        const Vec3 ledge = massif.at(inPlan(massif.road.at(along + 3.5f * float(i)).beside(-27 - 3 * float(i % 3))));
        Object& rock = stones.addChild("Stone", ledge + kUp * 4.0f, euler(31.0f * float(i), 47.0f * float(i), 0));
        rock.setLayer(layer::Prop);
        rock.add<MeshRenderer>(boulderMesh(radius), stone);
        rock.add<SphereCollider>(0.85f * radius);
        rock.add<Body>(BodySettings{.mass = 260 * radius, .linearDrag = 0.25f, .maxAngularVelocity = 30});
    }
    stones.hide();
    const PathPoint before = massif.road.at(along - kWarning);
    // As wide as the level strip on both sides of the road, so that a car can't easily drive round
    // it.
    auto& spot = addTrigger<Stone_mountain>(root, {before.position - kUp, before.heading()}, {2 * kShelf, 8, 4});
    spot.Stones = stones;
    spot.RockSound = addSound(spot.object(), Sound::Explode);
}

void addFogTunnel(Object& root, Scenery& scenery, const Path& axis) {
    addBore(scenery, axis);
    // One straight box serves the whole bore. It is twice as wide as the bore and begins 10 m
    // below its middle, to leave room for bends and climb.
    const PathPoint middle = axis.at(axis.length() / 2);
    addTrigger<Tunnel_mauntain>(root, {middle.position - kUp * 10.0f, middle.heading()},
                                {4 * kBoreHalfWidth, 24, axis.length()});
}

/// In the valley. The attendant waits at the city's station until a car comes into the region.
void addStation(Object& root, const Data& plan, const MapSpots& spots, const CityLinks& city) {
    // The spot is local to the region, while the station takes its place in world coordinates.
    GasStation& station = addFuelStation(root, {.place = root.toWorldPoint(spots.pose("fuelStation").position),
                                                .location = GasStation::Location::Mountain,
                                                .color = Color::hex(0x2f9c6a),
                                                .hasAttendantAtStart = false});
    auto& valley = addTrigger<MountainCollider>(root, PlanItem::rectOf(plan["landscape"]["site"]));
    valley.gaschk = station;
    valley.MountChk = GasStation::Location::Mountain;
    valley.GasPosition_Mountain = station.pumps->GasPosition_Fuel;
    valley.ElecPosition_Mountain = station.pumps->GasPosition_Elec;
    valley.GasPosition_City = city.pumps->GasPosition_Fuel;
    valley.ElecPosition_City = city.pumps->GasPosition_Elec;
}

/// Round the loop of the pass, both ways. It leaves the road from the gate at the foot of the valley and comes back to
/// it there, where the traffic cuts the corner between the two.
void addPassTraffic(Object& root, const Data& plan, const CityLinks& city) {
    constexpr Vec3 kFork{240, 0, -514};
    // Starts from the plan's raw corners because the changed ends need rounding afresh as a closed
    // loop.
    std::vector<Vec3> corners = plan["paths"]["pass"]["points"].asList<Vec3>();
    corners.erase(corners.begin());
    corners.back() = kFork;
    const Path loop =
        Path::rounded(corners, plan["paths"]["pass"]["round"].as<float>(), true).offset(0, root.position().y);
    addLoopTraffic(root,
                   {.name = "PassCars",
                    .loop = loop,
                    .laneOffset = 2.2f,
                    .firstAlong = 120,
                    .vehicles = {{CarSlot::Ridgeway, Color::hex(0x1f6b52), 10},
                                 {CarSlot::Pip, Color::hex(0xe6c335), 10},
                                 {TruckBody::Box, Color::hex(0x1f5fb4), 9},
                                 {CarSlot::Voyage, Color::hex(0xf0f1ee), 10}}},
                   *city.follower);
}

} // namespace

void buildMountain(Object& root, const Data& plan, const CityLinks& city) {
    const Massif massif(plan);
    Scenery scenery(root, {});
    MapSpots spots("mountain");
    layOutItems(scenery, plan, "items", spots);
    // Turns a named spot into a distance along the road, which is what slicing and the rock fall
    // work with.
    const auto along = [&](std::string_view name) { return massif.road.nearest(spots.pose(name).position); };
    addFogTunnel(root, scenery, massif.road.slice(along("tunnelFrom"), along("tunnelTo")));
    addSlopes(scenery, massif, inPlan(massif.road.at(along("rockFall")).position));
    layOutLandscape(scenery, plan);
    scenery.finish();

    addRockFall(root, massif, along("rockFall"));
    auto& summit = addTrigger<CrossOnOff_Mountain>(root, areaOf(plan, "Mountain"));
    summit.inside = {addPiece(root, plan, "Mountain")};
    summit.inside.front()->hide();
    summit.SeaWaterL = addWaterSheet(root, "SeaWaterL", kUp * 0.06f, pathOf(plan, "lake").outline());
    addStation(root, plan, spots, city);
    addPassTraffic(root, plan, city);
    addGifts(root, plan);
}

} // namespace rw::content
