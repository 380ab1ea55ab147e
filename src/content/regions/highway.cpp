#include "content/regions/region_kit.hpp"
#include "content/regions/regions.hpp"
#include "world/regions/area_switches.hpp"

namespace rw::content {
namespace {

constexpr Vec3 kSeaOrigin{2343, -9.46f, -1658};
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

template <class Switch>
void addSwitched(Object& root, const Data& plan, const std::string& name) {
    Object& piece = addPiece(root, plan, name);
    piece.hide();
    addTrigger<Switch>(root, areaOf(plan, name)).inside = {piece};
}

} // namespace

void buildHighway(Object& root, const Data& plan, const CityLinks&) {
    Scenery scenery(root, {});
    MapSpots spots("highway");
    layOutItems(scenery, plan, "items", spots);
    addShore(scenery, areaOf(plan, "sea"));
    layOutLandscape(scenery, plan);
    scenery.finish();

    addSwitched<CityCollider>(root, plan, "City");
    addSwitched<GarageOnOff>(root, plan, "Garage");
    addBay(root, plan);
    addGifts(root, plan);
}

} // namespace rw::content
