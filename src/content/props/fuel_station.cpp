// In the station's own space a car drives through the bay along +z, with the attendant, at the origin, on its right.
#include "content/props/fuel_station.hpp"

#include "common/layers.hpp"
#include "content/ground/markings.hpp"
#include "content/props/buildings.hpp"
#include "content/props/furniture.hpp"
#include "content/props/signs.hpp"
#include "engine/physics/collider.hpp"

namespace rw::content {
namespace {

// The bay spans x from -4.8 to -1.2 and z from -2.5 to 4.5. Its middle lies 4.5 m from each
// island's (-3 + 4.5 = 1.5, -3 - 4.5 = -7.5), so moving one of them calls for moving the others.
// Canopy and island share the bay's z of 1.
constexpr Vec3 kBay{-3, 0, 1};
constexpr Vec2 kBaySize{3.6f, 7};
constexpr float kIslands[] = {1.5f, -7.5f}; // x
constexpr Vec3 kIslandSize{1.4f, 0.16f, 9};
constexpr Vec3 kCanopy{-3, 5.4f, 1}, kCanopySize{17, 0.9f, 14};
// In the station's space, standing on top of the near island. The z is measured from the attendant
// and not from the island's middle, which is at 1.
constexpr Vec3 kPumpPlace{kIslands[0], kIslandSize.y, 0.9f};
constexpr Color kHose = Color::hex(0x1b1d21), kScreen = Color::hex(0xbfe9ff), kGreen = Color::hex(0x2aa35a);

// The one source of the station's pose. Scenery and the behaving objects both start from it, so
// painted bay, pumps and triggers stay in register.
Spot originOf(const FuelStationPlan& plan) {
    return {plan.place, GasStation::bayHeading(plan.location)};
}

// Hangs a hose as nine points on the straight line from `top` to `grip`, displaced by a half sine
// wave. The wave is zero at both ends, so the hose meets them, and at t = 0.5 it drops 0.75 m and
// bulges 0.1 m along +x. From heights 1.98 and 1.05 the middle therefore hangs at 1.515 - 0.75 =
// 0.765. The bulge suits a side facing +x, and callers mirror it for the other. `color` is for the
// grip.
void addHose(MeshBuilder& b, Vec3 top, Vec3 grip, Color color) {
    std::vector<Vec3> points;
    for (int i = 0; i <= 8; ++i) {
        const float t = float(i) / 8, sag = std::sin(kPi * t);
        points.push_back(lerp(top, grip, t) + Vec3(sag * 0.1f, -sag * 0.75f, 0));
    }
    b.part(surface::Plain).color(kHose).tube(points, 0.02f, 5);
    b.color(color).box(grip + kUp * 0.08f, {0.09f, 0.22f, 0.06f});
}

/// Both sides, which face along x, are alike.
void addPump(MeshBuilder& b, Color color) {
    b.part(surface::Gloss).color(hue::White).bevelledBox({0, 1.05f, 0}, {0.5f, 2.1f, 1.1f}, 0.05f);
    b.color(color).bevelledBox({0, 2.15f, 0}, {0.62f, 0.34f, 1.24f}, 0.05f).box({0, 0.3f, 0}, {0.53f, 0.45f, 1.12f});
    b.mirrored([&] {
        // Layers step outwards so that no two faces coincide: the body ends at x = 0.25, this
        // panel at 0.26 and the screen at 0.27.
        b.part(surface::Gloss).color(hue::Graphite).box({0.25f, 1.3f, 0}, {0.02f, 1.1f, 0.94f});
        b.part(surface::Glow).color(kScreen).box({0.265f, 1.62f, 0.2f}, {0.01f, 0.26f, 0.4f});
        b.part(surface::Plain).color(hue::Steel).box({0.265f, 1.25f, 0.2f}, {0.02f, 0.2f, 0.18f});
        addHose(b, {0.3f, 1.98f, -0.42f}, {0.31f, 1.05f, -0.34f}, kGreen);
        addHose(b, {0.3f, 1.98f, -0.2f}, {0.31f, 1.05f, -0.12f}, hue::Yellow);
    });
}

void addCharger(MeshBuilder& b) {
    constexpr Color kElectric = Color::hex(0x2fb4ff);
    b.part(surface::Gloss).color(hue::White).bevelledBox({0, 1.1f, 0}, {0.4f, 2.2f, 0.85f}, 0.12f);
    b.mirrored([&] {
        b.part(surface::Gloss).color(hue::Graphite).box({0.2f, 1.25f, 0}, {0.02f, 1.55f, 0.56f});
        b.part(surface::Glow).color(kScreen).box({0.215f, 1.25f, 0}, {0.01f, 0.26f, 0.36f});
        b.color(kElectric).box({0.215f, 0.56f, 0}, {0.01f, 0.05f, 0.5f});
        addHose(b, {0.2f, 1.9f, -0.38f}, {0.25f, 0.85f, -0.1f}, kElectric);
        // The outline is drawn flat, and a quarter turn lays it on the side that faces x. It
        // starts at x = 0.21, where the graphite panel ends (0.2 + 0.01).
        const auto face = b.at({0.21f, 1.72f, 0}, 90);
        const Outline bolt{{-0.06f, 0.24f}, {0.13f, -0.03f}, {0.02f, -0.03f},
                           {0.06f, -0.24f}, {-0.13f, 0.04f}, {-0.02f, 0.04f}};
        b.part(surface::Glow).color(kElectric).extrude(bolt, 0, 0.012f);
    });
}

// Works in two spaces. The mesh is in the station's space and is placed later, when addFuelStation
// adds `b` at the origin. Obstacles go straight to the scenery and need origin.moved() here. A new
// solid part needs both, with the same offset.
void addIsland(Scenery& scenery, MeshBuilder& b, const Spot& origin, float x, Color color) {
    const Vec3 middle{x, 0, kBay.z};
    const auto island = b.at(middle);
    b.part(surface::Concrete)
        .color(hue::Concrete)
        .bevelledBox(kUp * kIslandSize.y / 2.0f, kIslandSize, 0.05f, Edges::Sharp);
    scenery.addObstacle(origin.moved(middle), kIslandSize);
    for (const float end : {-1.0f, 1.0f}) {
        const Vec3 column{0, 0, end * 2.9f};
        // Columns are as tall as the canopy's centre, 5.4 m, so their tops end inside the roof,
        // which begins at 5.15 m, and leave no gap.
        b.part(surface::Plain).color(hue::White).box(column + kUp * kCanopy.y / 2.0f, {0.45f, kCanopy.y, 0.45f});
        b.color(color).box(column + kUp * 0.7f, {0.5f, 1.1f, 0.5f});
        scenery.addObstacle(origin.moved(middle + column), {0.5f, kCanopy.y, 0.5f});
        const float z = end * 4.1f;
        b.color(hue::Yellow)
            .tube(
                {{-0.4f, 0, z}, {-0.4f, 0.8f, z}, {-0.25f, 0.95f, z}, {0.25f, 0.95f, z}, {0.4f, 0.8f, z}, {0.4f, 0, z}},
                0.05f);
    }
    // One box serves both islands and both machines. The far pump is part of this mesh, while
    // wirePumps() gives the near pump and charger renderers without colliders, so they rely on
    // this obstacle.
    scenery.addObstacle(origin.moved({x, 0, kPumpPlace.z}), {0.6f, 2.3f, 1.2f});
}

// Heights here are relative to the canopy's centre at 5.4 m. The coloured body runs from -0.25 to
// 0.45, and the white band below it ends at -0.45, which leaves 4.95 m of headroom.
void addCanopy(Scenery& scenery, MeshBuilder& b, Color color) {
    const auto roof = b.at(kCanopy);
    b.part(surface::Plain).color(color).box(kUp * 0.1f, kCanopySize - kUp * 0.2f);
    b.color(hue::White).box(kUp * -0.35f, {kCanopySize.x + 0.06f, 0.2f, kCanopySize.z + 0.06f});
    b.color(hue::Steel).box(kUp * 0.47f, {kCanopySize.x - 0.6f, 0.05f, kCanopySize.z - 0.6f});
    for (const float x : {-6.5f, -1.6f, 1.6f, 6.5f})
        for (const float z : {-4.5f, 0.0f, 4.5f})
            b.part(surface::Glow).color(hue::Lamplight).box({x, -0.46f, z}, {0.7f, 0.03f, 1.6f});
    for (int side = 0; side < 4; ++side) {
        const auto face = b.at({}, 90.0f * float(side));
        // Sides 0 and 2 lie across z, the others across x, so the distance is 14 / 2 + 0.02 = 7.02
        // or 17 / 2 + 0.02 = 8.52. The 2 cm keep the letters clear of the roof's face.
        const float out = (side % 2 == 0 ? kCanopySize.z : kCanopySize.x) / 2 + 0.02f;
        scenery.write(b.color(hue::White), scenery.translate("fuel.brand"), {0, 0.1f, -out}, {5, 0.66f});
    }
}

void addSurroundings(Scenery& scenery, const Spot& origin, Color color) {
    const auto text = [&](std::string_view term) { return scenery.translate(term); };
    addBuilding(scenery, origin.moved({-17.5f, 0, 1}, -90),
                {.size = {22, 8},
                 .storeys = 0,
                 .facade = surface::Plain,
                 .frontage = Frontage::Shops,
                 .accent = color,
                 .signs = {text("fuel.shop")}});
    // Two boards back to back, one for each direction of travel. Each stands 0.3 m towards its own
    // readers, so the pair doesn't overlap.
    for (const float turn : {0.0f, 180.0f})
        addSign(scenery, origin.moved({14.5f, 0, turn == 0 ? -0.3f : 0.3f}, turn),
                {.lines = {text("fuel.brand"), text("fuel.sign")}, .size = {4, 2.6f}, .clearance = 4, .color = color});
    // The top of the plate is at 4.3 + 0.6 = 4.9 m, just under the canopy's band at 4.95. Lowering
    // the canopy means lowering this too.
    addSign(scenery, origin.moved({kBay.x, 0, kCanopy.z - 3}),
            {.form = SignPlan::Form::Plate, .lines = {text("fuel.engine_off")}, .size = {5, 0.6f}, .clearance = 4.3f});
    for (const float z : {-7.0f, 9.0f}) {
        // furniture() returns null for an unknown name and the result is dereferenced at once, so
        // these names must remain rows of its table.
        scenery.place(*furniture("planter"), origin.moved({-12.3f, 0, z}, 90));
        scenery.place(*furniture("flag", color), origin.moved({15.5f, 0, z}));
    }
    scenery.place(*furniture("bin"), origin.moved({-12.6f, 0, 5}));
}

void paintBay(Scenery& scenery, const Spot& origin) {
    // Takes signs, not metres: corner(-1, -1) is (-4.8, 0, -2.5) in the station's space, then goes
    // to the scenery's. As the points are already placed, the paint below is added without a spot.
    const auto corner = [&](float x, float z) {
        return origin.toWorld(kBay + Vec3(x * kBaySize.x, 0, z * kBaySize.y) / 2.0f);
    };
    MeshBuilder b;
    b.part(surface::Surfacing)
        .color(Color::hex(0x4f9a78))
        .quad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    scenery.add(b, Role::Paint);
    // The order runs round the rectangle, so neighbours form its edges and not its diagonals. The
    // modulo below joins the last corner to the first.
    const std::array corners{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
    for (std::size_t i = 0; i < corners.size(); ++i)
        paintLine(scenery, Path::line(corners[i], corners[(i + 1) % corners.size()]));
    for (const float z : {-9.0f, 9.0f})
        paintArrow(scenery, origin.moved(kBay + kForward * z), Arrow::Ahead, hue::Yellow);
}

// Makes a child whose box is centred 1 m above `centre`. A box 2 m high thus starts at the ground,
// and the forecourt's 3 m reach from -0.5 to 2.5. The caller adds the behaviour to the returned
// object, beside the collider.
Object& addTrigger(Object& parent, std::string name, Vec3 centre, Vec3 size) {
    Object& object = parent.addChild(std::move(name), centre + kUp);
    object.setLayer(layer::Checker);
    object.add<BoxCollider>(size).setTrigger(true);
    return object;
}

// The order must match the enum, and a new location needs a name here, because wirePumps() indexes
// without a check.
constexpr std::string_view kPlaceNames[] = {"City", "River", "Mountain"}; // By GasStation::Location

// Builds the near island's pump and charger as separate objects, so that the component can handle
// each by itself. Both stand at the same place and nothing here hides either.
void wirePumps(Gas_Elec_Position_Change& pumps, const Scenery& scenery, const FuelStationPlan& plan) {
    const Color color = plan.color;
    Object& station = pumps.object();
    MeshBuilder pump, charger;
    addPump(pump, color);
    addCharger(charger);
    const auto show = [&](std::string name, const MeshBuilder& model) -> Object& {
        const MeshPtr mesh = model.share();
        Object& object = station.addChild(std::move(name), kPumpPlace);
        object
            .add<MeshRenderer>(
                mesh, std::vector(scenery.materials().begin(), scenery.materials().begin() + surface::Glow + 1))
            .drawDistance = 150;
        return object;
    };
    pumps.GasPump = show("GasPump", pump);
    pumps.ElecPump = show("ElecPump", charger);
    // The area triggers round a station move the attendant to these, by name.
    const std::string_view place = kPlaceNames[std::size_t(plan.location)];
    // The yaw of -110 degrees turns the place from +z to mostly -x, towards the bay.
    pumps.GasPosition_Fuel = station.addChild(format("GasPosition_{}", place), kUp * 0.13f, euler(0, -110, 0));
    pumps.GasPosition_Elec = station.addChild(format("ElecPosition_{}", place), {0.2f, 0.13f, 0.2f}, euler(0, -110, 0));
}

} // namespace

// Static scenery and behaving objects go under two siblings. The scenery's parent is raised but
// not turned, so its spots carry the heading through `origin`. The root has the full pose, so its
// children use station coordinates directly. The returned reference belongs to the object tree.
GasStation& addFuelStation(Object& parent, const FuelStationPlan& plan) {
    Object& ground = parent.addChild("FuelStationScenery");
    ground.setPosition(kUp * plan.place.y);
    Scenery scenery(ground, {.night = plan.night, .builtCell = 1000});
    const Spot origin = scenery.fromWorld(originOf(plan));
    MeshBuilder b;
    for (const float x : kIslands)
        addIsland(scenery, b, origin, x, plan.color);
    {
        // The block ends this frame before the canopy is modelled. Otherwise the canopy would be
        // shifted to the far island.
        const auto farIsland = b.at({kIslands[1], kPumpPlace.y, kPumpPlace.z});
        addPump(b, plan.color);
    }
    addCanopy(scenery, b, plan.color);
    scenery.add(b, Role::Structure, origin);
    addSurroundings(scenery, origin, plan.color);
    paintBay(scenery, origin);
    // Comes after the last addition to the scenery. wirePumps() still reads its materials
    // afterwards, so `scenery` has to outlive that call.
    scenery.finish();

    Object& root = parent.addChild("FuelStation");
    root.setPose(originOf(plan).pose());
    auto& pumps = root.add<Gas_Elec_Position_Change>();
    pumps.postsAtStart = plan.hasAttendantAtStart;
    wirePumps(pumps, scenery, plan);

    auto& station = addTrigger(root, "Forecourt", kBay, {34, 3, 60}).add<GasStation>();
    station.LocationChk = plan.location;
    station.pumps = pumps;
    for (const int number : {1, 2}) {
        // The halves are 0.4 m deep and centred at z = 0.4 and 1.6, with 0.8 m between them. A car
        // driving along +z reaches number 1 first.
        auto& half =
            addTrigger(root, "GasCol", kBay + kForward * (number == 1 ? -0.6f : 0.6f), {1, 2, 0.4f}).add<GasCol>();
        half.imt = station;
        half.GasColNum = number;
    }
    return station;
}

} // namespace rw::content
