#include "content/ground/markings.hpp"
#include "content/ground/paving.hpp"
#include "content/props/signs.hpp"
#include "content/regions/region_kit.hpp"
#include "content/regions/regions.hpp"
#include "content/ui/widgets.hpp"
#include "world/regions/area_switches.hpp"
#include "world/regions/region_gates.hpp"

namespace rw::content {
namespace {

constexpr float kHalfLength = 32; // m of a gate's tunnel
/// Long enough for the camera to have passed the dark by the time the car has left it.
constexpr float kVolumeLength = 18;     // m
constexpr float kChartMargin = 60;      // m
constexpr float kEdgeLineInset = 0.45f; // m from the walk's kerb to the edge line

template <class Gate>
RegionGate& addGate(Object& volume) {
    return volume.add<Gate>();
}

struct Region {
    std::string_view plan;
    RegionGate& (*addGate)(Object&);
    void (*build)(Object& root, const Data& plan, const CityLinks& city);
};

constexpr Region kRegions[] = {
    {"maps/mountain.json", addGate<CrossOnOff2>, buildMountain},
    {"maps/highway.json", addGate<CrossOnOff_CityWay>, buildHighway},
    {"maps/grounds_region.json", addGate<GinungMapOnOff>, buildGroundsRegion},
};

/// The gate's `width` between its walls and `height`, where its region needs more than a road each way.
BoreSize boreOf(const Data& gate) {
    return {gate.get("width", 2 * kBoreHalfWidth) / 2, gate.get("height", kBoreHeight)};
}

/// It belongs to both sides, and carries the car while neither exists. The plan's list "tunnel", if it has one, marks
/// its road in place of a line down the middle and one along each walk.
void addTunnel(Scenery& scenery, const Data& plan, const Spot& middle, const BoreSize& size) {
    const auto term = plan["gate"]["term"].as<std::string>();
    const Spot cityMouth = middle.moved(-kForward * kHalfLength), farMouth = middle.moved(kForward * kHalfLength, 180);
    const Path axis = Path::line(cityMouth.position, farMouth.position);
    addBore(scenery, axis, size);
    paveRoad(scenery, axis, 2 * size.halfWidth);
    if (plan.has("tunnel")) {
        MapSpots spots("tunnel");
        layOutItems(scenery, plan, "tunnel", spots);
    } else {
        paintLine(scenery, axis, {hue::Yellow, 0.25f});
        for (const float side : {-1.0f, 1.0f})
            paintLine(scenery, axis.offset(side * (size.halfWidth - kBoreWalk - kEdgeLineInset)));
    }
    scenery.addObstacle(middle.moved(-kUp * 1.0f), {2 * size.halfWidth, 1, 2 * kHalfLength});
    for (const auto& [mouth, leadsTo] : {std::pair(cityMouth, term), std::pair(farMouth, std::string("region.city"))})
        addSign(scenery, mouth.moved(-kForward * 0.7f),
                {SignPlan::Form::Plate,
                 {scenery.translate(leadsTo)},
                 {13, 2.2f},
                 size.height + 1.5f,
                 Color::hex(0x17706e)});
}

/// Neither side can be seen from the other. The gate's `dark` is how far the dark reaches from the middle towards the
/// city, for a region that keeps things on that side which no player is to see.
void addDarkness(Object& gate, const BoreSize& size, float dark) {
    // The dark begins and ends in a black veil. Each veil nearer it is darker, so that it comes on as a gradient rather
    // than in steps; within it a few leave a car that is a few metres ahead dimly seen and hide what is further on.
    constexpr float kFade[] = {0.5f, 0.35f, 0.2f, 0.1f};
    constexpr float kWithin = 0.6f;
    constexpr float kFadeStep = 1.5f, kDarkStep = 5; // m
    MeshBuilder veils;
    const auto veil = [&](float along, float alpha) {
        veils.color(kBlack.withAlpha(alpha))
            .panel({0, (size.height + 0.5f) / 2, along}, {2 * size.halfWidth + 1, size.height + 0.5f});
    };
    const int steps = int(std::ceil(dark / kDarkStep));
    for (int i = 0; i <= steps; ++i)
        veil(-dark * float(i) / float(std::max(steps, 1)), i == 0 || i == steps ? 1 : kWithin);
    for (std::size_t i = 0; i < std::size(kFade); ++i) {
        veil(kFadeStep * float(i + 1), kFade[i]);
        veil(-dark - kFadeStep * float(i + 1), kFade[i]);
    }
    gate.add<MeshRenderer>(veils.share(),
                           makeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha, .twoSided = true}))
        .castsShadow = false;
}

void addPrompt(Object& canvas, RegionGate& gate, const std::string& term) {
    Object& back = addScrim(canvas, "menuback");
    Object& window = addPanel(back, "Window", sized({520, 230}), theme::kDialog);
    addHeading(window, "Title", Placement::at(ui::kTop, {0, -22}, {460, 48}), "region.title");
    addLabel(window, "WaitText", Placement::at(ui::kCentre, {0, 14}, {460, 56}), "region.wait");
    const auto addWayOn = [&](std::string_view name, const std::string& leadsTo, void (RegionGate::*handler)()) {
        ui::Button& button = addButton(window, std::string(name), Placement::at(ui::kBottom, {0, 24}, {360, 62}),
                                       {leadsTo, "next", Tone::Primary, Key::Return});
        button.onClick.subscribe(gate, handler);
        return &button.object();
    };
    gate.outButton = addWayOn(gate.kind().outButton, term, &RegionGate::enterRegion);
    gate.backButton = addWayOn(gate.kind().backButton, "region.city", &RegionGate::CityOn);
    gate.prompt = back;
    back.hide();
}

void chartRegion(Chart& chart, const Data& plan, float ground) {
    const Data entry = plan["chart"];
    const Rect area = PlanItem::rectOf(entry["rect"]);
    chart.patches.push_back(
        {Path::around(area).outline(), *PlanItem(plan, entry, {}, 0).color(), plan["gate"]["term"].as<std::string>()});
    chart.area = boundsOf({chart.area.min(), chart.area.max(), area.min() - kChartMargin, area.max() + kChartMargin});
    for (const Data& road : entry["roads"].items())
        chart.roads.push_back({PlanItem(plan, road, kUp * ground, 0).path(), road.get("width", 10.0f)});
    for (const Data& place : entry["destinations"].items())
        chart.destinations.push_back({place["term"].as<std::string>(), place["icon"].as<std::string>(),
                                      PlanItem(plan, place, kUp * ground, 0).spot()});
}

} // namespace

void addRegionGates(const OpenWorld& world) {
    Scene& scene = world.cityCars.scene();
    const float ground = world.city.groundHeight;
    Object& gates = scene.addObject("RegionGates", kUp * ground);
    Object& canvas = addCanvas(scene, "RegionPrompts", theme::Depth::Message);
    Scenery tunnels(gates, {});
    for (const Region& region : kRegions) {
        const Data plan = Data::load(region.plan);
        const Spot middle = PlanItem(plan, plan["gate"], {}, 0).spot();
        const auto term = plan["gate"]["term"].as<std::string>();
        const BoreSize bore = boreOf(plan["gate"]);
        addTunnel(tunnels, plan, middle, bore);
        chartRegion(world.chart, plan, ground);

        const Vec3 volume{2 * bore.halfWidth, bore.height, kVolumeLength};
        RegionGate& gate = region.addGate(addVolume(gates, "Gate", middle, volume));
        gate.CityOff = world.city.fixed;
        addDarkness(gate.object(), bore, plan["gate"].get("dark", 0.0f));
        addPrompt(canvas, gate, term);
        const CityLinks links{world.fuelStation.pumps, world.follower};
        scene.defineTemplate(std::string(gate.kind().resource), [plan, ground, links, &region](Object& root) {
            region.build(root.addChild("Region", kUp * ground), plan, links);
        });
        if (const Ref<CrossOnOff2> summer = gate.object().get<CrossOnOff2>()) {
            // The mountain has a sea of its own where the beach would be. Elsewhere the beach comes and goes by itself.
            gate.seas = {world.sights.at("BeachSet").root};
            // Both catch a car that has somehow missed the gate, one on either side.
            addTrigger<CrossOnOff4>(gates, middle.moved(kForward * 14.0f), {volume.x, volume.y, 1}).imt2 = summer;
            addTrigger<CrossOnOff3>(gates, middle.moved(-kForward * (kHalfLength + 6)), {volume.x, volume.y, 1})
                .CityOff = world.city.fixed;
        }
    }
    tunnels.finish();
}

} // namespace rw::content
