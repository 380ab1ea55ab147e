#include "common/layers.hpp"
#include "common/tags.hpp"
#include "content/regions/region_kit.hpp"
#include "content/regions/regions.hpp"
#include "content/traffic/traffic.hpp"
#include "world/regions/area_switches.hpp"

namespace rw::content {
namespace {

constexpr Vec3 kSeaOrigin{2343, -9.46f, -1658};
constexpr Vec3 kIsland{1960, 0, -1288};
constexpr float kRound = 19; // m from the island's middle
/// Where the highway's traffic turns round: in the gate's tunnel, beyond the dark that reaches from its middle towards
/// the city. A car that comes from the highway has left the gate, and the highway with its traffic is gone, before it
/// is through the dark.
constexpr Vec3 kTurn{1277, 0, -1060};
constexpr Skybox kBaySky{Color::hex(0x2f74d0), Color::hex(0xdbe8f0), 0.25f};

/// The town at the highway's end, where the sun goes round.
void addBay(Object& root, const Data& plan) {
    const Environment daylight = root.scene().shared<Environment>();
    Object& town = root.addChild("NewCity");
    auto& cycle = root.addChild("DayNightSystem").add<DayNightController>();
    cycle.Track01 = addPiece(town, plan, "town");
    cycle.Track02 = addPiece(town, plan, "town", true);
    cycle.Track01->setName("Track01");
    cycle.Track02->setName("Track02");
    addPiece(town, plan, "SeaCity");
    for (Object* piece : town.children())
        piece->hide();
    addSunLamp(cycle, daylight);
    cycle.object().hide();

    const Suns suns{cycle.object(), addFixedSun(root, daylight)};
    Object& sea = addWaterSheet(*root.parent(), "Sea", kSeaOrigin, Path::around(areaOf(plan, "sea")).outline());
    const auto wire = [&](DayNightBorder& border, const Skybox& sky) {
        border.suns = suns;
        border.sky = sky;
        border.Seaoff = sea;
        border.NewCity = town;
    };
    wire(addTrigger<DayNightSW>(root, areaOf(plan, "cycleIn")), kBaySky);
    wire(addTrigger<DayNightOut>(root, areaOf(plan, "cycleOut")), {});
}

/// Out along one side, round the island at the bay, back along the other and round again in the gate's tunnel.
Path highwayLoop(const Data& plan, float lane, float ground) {
    std::vector<Vec3> axis = pathOf(plan, "way").points();
    axis.insert(axis.begin(), kTurn);
    const Path way(axis);
    std::vector<Vec3> points = way.offset(lane).points();
    for (float bearing = 300; bearing >= 60; bearing -= 15)
        points.push_back(kIsland + Vec3(std::sin(radians(bearing)), 0, std::cos(radians(bearing))) * kRound);
    const Path back = way.reversed().offset(lane);
    points.insert(points.end(), back.points().begin(), back.points().end());
    // Across the road, from one side of the tunnel to the other.
    for (float bearing = -15; bearing >= -165; bearing -= 15)
        points.push_back(kTurn + Vec3(std::sin(radians(bearing)), 0, std::cos(radians(bearing))) * lane);
    return Path(points, true).offset(0, ground);
}

void addHighwayTraffic(Object& root, const Data& plan, const CityLinks& city) {
    // Where they turn round, as at any roundabout.
    for (const auto& [centre, radius] : {std::pair(kIsland, 52.0f), std::pair(kTurn, 40.0f)}) {
        Object& slow = root.addChild("SlowZone", centre);
        slow.setTag(tag::SlowZone);
        slow.setLayer(layer::TrafficZone);
        slow.add<SphereCollider>(radius).setTrigger(true);
    }
    const auto loopOf = [&](std::string name, float lane, std::vector<VehicleSettings> vehicles) {
        addLoopTraffic(root,
                       {.name = std::move(name),
                        .loop = highwayLoop(plan, lane, root.position().y),
                        .firstAlong = 150,
                        .vehicles = std::move(vehicles),
                        .bothWays = false},
                       *city.follower);
    };
    loopOf("HighwayCars", 6.05f,
           {{CarSlot::Consul, Color::hex(0x1c1e22), 12.2f},
            {CarSlot::Meridian, Color::hex(0xb3202a), 12.2f},
            {CarSlot::Ridgeway, Color::hex(0xb9bec5), 12.2f},
            {CarSlot::Voyage, Color::hex(0x5b9bd0), 12.2f},
            {CarSlot::Lumo, Color::hex(0xf0f1ee), 12.2f},
            {CarSlot::Maverick, Color::hex(0xe8872a), 12.2f}});
    loopOf("HighwayTrucks", 9.55f,
           {{TruckBody::Tanker, Color::hex(0x23915a), 10},
            {TruckBody::Box, Color::hex(0xc42b28), 10},
            {TruckBody::Tipper, Color::hex(0xe6b822), 10}});
}

template <class Switch>
void addSwitched(Object& root, const Data& plan, const std::string& name) {
    Object& piece = addPiece(root, plan, name);
    piece.hide();
    addTrigger<Switch>(root, areaOf(plan, name)).inside = {piece};
}

} // namespace

void buildHighway(Object& root, const Data& plan, const CityLinks& city) {
    Scenery scenery(root, {});
    MapSpots spots("highway");
    layOutItems(scenery, plan, "items", spots);
    addShore(scenery, areaOf(plan, "sea"));
    layOutLandscape(scenery, plan);
    scenery.finish();

    addSwitched<CityCollider>(root, plan, "City");
    addSwitched<GarageOnOff>(root, plan, "Garage");
    addBay(root, plan);
    addHighwayTraffic(root, plan, city);
    addGifts(root, plan);
}

} // namespace rw::content
