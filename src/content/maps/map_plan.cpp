/*
 * Turns a plan, read as Data, into scenery. Each entry of an item list is matched by its "make"
 * word to a row of kMakers, wrapped in a PlanItem for each of its copies and handed to that row's
 * function, which calls the builders of ground and props. A Site carries the scenery, the named
 * spots and the tree detail through these calls. layOutMap lays out the list "items" and then the
 * landscape; buildMap also finishes the scenery. Words listed in the makers stand for enumerators
 * or table rows by their position, so both must keep the same order.
 */
#include "content/maps/map_plan.hpp"

#include "content/ground/landscape.hpp"
#include "content/ground/markings.hpp"
#include "content/ground/paving.hpp"
#include "content/maps/plan_item.hpp"
#include "content/props/buildings.hpp"
#include "content/props/deck.hpp"
#include "content/props/fences.hpp"
#include "content/props/furniture.hpp"
#include "content/props/loose_props.hpp"
#include "content/props/signs.hpp"
#include "content/props/trees.hpp"
#include "engine/core/assets.hpp"
#include "engine/render/lighting.hpp"

namespace rw::content {
namespace {

/// The map under construction.
struct Site {
    Scenery& scenery;
    // Filled by makeBays and makeSpots; the other makers leave it alone.
    MapSpots& spots;
    // One level for the whole list. makeTrees passes it on, while groves are planted without it.
    TreeDetail trees;
};

// The word's place in the list picks the row, so "concrete" gives row 2. Without the key the
// choice is 0, asphalt. The item's own "color" replaces that of the row and leaves the surface as
// it is.
Finish finishOf(const PlanItem& item) {
    constexpr Finish kFinishes[] = {{surface::Asphalt, hue::Asphalt},
                                    {surface::Surfacing, hue::Asphalt},
                                    {surface::Concrete, hue::Concrete},
                                    {surface::Paving, hue::Paving},
                                    {surface::Grass, kWhite}};
    Finish finish = kFinishes[item.choice<int>("surface", {"asphalt", "colored", "concrete", "paving", "grass"})];
    finish.color = item.color().value_or(finish.color);
    return finish;
}

std::vector<Tree> treesOf(const PlanItem& item) {
    std::vector<Tree> kinds;
    for (const Data& word : item.data()["kinds"].items())
        kinds.push_back(Tree(PlanItem::indexOf(word, {"oak", "poplar", "pine", "cherry", "maple", "bush", "flowers"})));
    // makeTrees takes a running number modulo the count of kinds, which needs at least one.
    if (kinds.empty())
        item.data().fail("needs a kind of tree");
    return kinds;
}

Vec2 sizeOf(const PlanItem& item) {
    return item.data()["size"].as<Vec2>();
}

// "pair" is the distance from the path to either line, not between the two: a pair of 0.15 paints
// lines at -0.15 and +0.15, so 0.3 apart. Without the key there is one line, on the path itself.
void makeLine(Site& site, const PlanItem& item) {
    const Vec2 dashes = item.get("dashes", Vec2());
    const LineStyle style{item.color().value_or(hue::White), item.get("width", LineStyle().width), dashes.x, dashes.y,
                          item.color("gapColor")};
    if (!item.data().has("pair")) {
        paintLine(site.scenery, item.path(), style);
        return;
    }
    for (const float side : {-1.0f, 1.0f})
        paintLine(site.scenery, item.path().offset(side * item.get("pair", 0.0f)), style);
}

void makeArrows(Site& site, const PlanItem& item) {
    const auto kind = item.choice<Arrow>("kind", {"ahead", "left", "right", "aheadOrLeft", "aheadOrRight"});
    for (const Spot& spot : item.spots())
        paintArrow(site.scenery, spot, kind, item.color().value_or(hue::White));
}

void makeText(Site& site, const PlanItem& item) {
    for (const std::string& text : item.texts(site.scenery))
        paintText(site.scenery, item.spot(), text, sizeOf(item), item.color().value_or(hue::White));
}

/// "cars" has a letter for each bay: '.' is free, 'f' holds a car that drove in forwards and 'r' one that reversed.
void makeBays(Site& site, const PlanItem& item) {
    const auto cars = item.data()["cars"].as<std::string>();
    const BayRow row{int(cars.size()),        item.get("size", BayRow().size),
                     item.get("angle", 0.0f), item.color().value_or(hue::White),
                     item.color("fill"),      item.get("wheelStops", false)};
    // The loop below reads `cars` by the index of the bay, so there must be no more bays than
    // letters; the row's count is taken from the string for that reason.
    const std::vector<Spot> bays = paintBays(site.scenery, item.spot(), row);
    // Whatever is not '.' makes a taken bay, and 'r' turns its spot by 180 degrees. "f.r" gives a
    // takenBay, a freeBay and a second takenBay that faces the other way.
    for (std::size_t i = 0; i < bays.size(); ++i)
        site.spots.add(cars[i] == '.' ? "freeBay" : "takenBay", bays[i].moved({}, cars[i] == 'r' ? 180 : 0));
}

void makeRamp(Site& site, const PlanItem& item) {
    // Supplies the values for keys that the item leaves out. The profile has no such fallback and
    // is read straight from the item.
    const RampPlan usual;
    addRamp(site.scenery, item.spot(),
            {item.get("width", usual.width), item.data()["profile"].asList<Vec2>(), item.color().value_or(usual.color),
             item.color("sideColor").value_or(usual.sideColor), item.color("edgeColor").value_or(usual.edgeColor),
             item.get("chevrons", false)});
}

void makeBank(Site& site, const PlanItem& item) {
    const BankPlan usual;
    const BankPlan plan{item.get("width", usual.width), item.get("height", usual.height),
                        item.get("leadIn", usual.leadIn), item.colors("lanes")};
    // The inner call builds the turn and returns the line that the barrier then follows.
    addFence(site.scenery, addBankedTurn(site.scenery, item.path(), plan), Fence::Barrier, item.color());
}

void makeFence(Site& site, const PlanItem& item) {
    addFence(site.scenery, item.path(),
             item.choice<Fence>("kind", {"guardRail", "barrier", "railing", "wall", "hedge", "paddock", "tyres",
                                         "noiseWall", "bunting"}),
             item.color());
}

void makeFurniture(Site& site, const PlanItem& item) {
    const Data kind = item.data()["kind"];
    // Counts the spots, so that a list of colours is dealt out one by one along them.
    std::size_t turn = 0;
    for (const Spot& spot : item.spots()) {
        const Prop* prop = furniture(kind.as<std::string>(), item.color("color", turn++).value_or(hue::Blue));
        // The prop is dereferenced below, which relies on fail not returning. As the word is
        // looked up once per spot, an item without spots never gets this far.
        if (!prop)
            kind.fail("is not a piece of furniture");
        site.scenery.place(*prop, spot, item.get("scale", 1.0f));
    }
}

void makeLoose(Site& site, const PlanItem& item) {
    const auto kind = item.choice<Loose>("kind", {"cone", "barrel", "crate", "ball", "skittle"});
    std::size_t turn = 0;
    // Without a "color" the empty optional is passed on, so the fallback is left to addLooseProp.
    for (const Spot& spot : item.spots())
        addLooseProp(site.scenery, kind, spot, item.color("color", turn++));
}

// Kinds repeat in the order listed: with oak and pine, the spots 0 to 3 get oak, pine, oak, pine.
// Of each spot only the position is handed on, so "yaw" has no effect on trees.
void makeTrees(Site& site, const PlanItem& item) {
    const auto kinds = treesOf(item);
    std::size_t turn = 0;
    for (const Spot& spot : item.spots())
        plantTree(site.scenery, kinds[turn++ % kinds.size()], spot.position, item.get("scale", 1.0f), site.trees);
}

// An arrow of 0 is a value like any other, so the presence of the key decides whether there is an
// arrow at all. A plain fallback of 0 could not tell the two cases apart.
void makeSign(Site& site, const PlanItem& item) {
    const SignPlan usual;
    addSign(site.scenery, item.spot(),
            {item.choice<SignPlan::Form>("form", {"board", "roundel", "gantry", "plate"}), item.texts(site.scenery),
             item.get("size", usual.size), item.get("clearance", usual.clearance), item.color().value_or(usual.color),
             item.color("textColor").value_or(usual.textColor),
             item.data().has("arrow") ? std::optional(item.get("arrow", 0.0f)) : std::nullopt});
}

void makeBuilding(Site& site, const PlanItem& item) {
    // Indexed by the place of the word in "facade" below; "blind" is row 3, plain concrete.
    // Without the key it is row 0, windows.
    constexpr Surface kFacades[] = {surface::Windows, surface::RibbonWindows, surface::CurtainWall, surface::Concrete};
    const BuildingPlan usual;
    addBuilding(site.scenery, item.spot(),
                {.size = sizeOf(item),
                 .storeys = item.get("storeys", usual.storeys),
                 .groundFloorHeight = item.get("groundFloor", usual.groundFloorHeight),
                 .facade = kFacades[item.choice<int>("facade", {"windows", "ribbon", "glass", "blind"})],
                 .frontage = item.choice<Frontage>("frontage", {"wall", "entrance", "shops", "garages"}),
                 .roof = item.choice<Roof>("roof", {"flat", "gable", "hip", "barrel"}),
                 .color = item.color().value_or(usual.color),
                 .accent = item.color("accent").value_or(usual.accent),
                 .roofColor = item.color("roofColor").value_or(usual.roofColor),
                 .signs = item.texts(site.scenery)});
}

// The buildings share the item's size and storeys, but randomBuilding is called anew for each spot
// with the scenery's generator.
void makeTerrace(Site& site, const PlanItem& item) {
    for (const Spot& spot : item.spots())
        addBuilding(site.scenery, spot, randomBuilding(site.scenery.random(), sizeOf(item), item.get("storeys", 4)));
}

void makeDeck(Site& site, const PlanItem& item) {
    addDeck(site.scenery,
            {PlanItem::rectOf(item.data()["rect"]), item.get("height", DeckPlan().height),
             item.data()["xs"].asList<float>(), item.data()["zs"].asList<float>(), item.color().value_or(hue::Blue)});
}

// Several spots, or several copies of the item, collect under one name in the order in which they
// are laid out. MapSpots::pose then returns the first of them.
void makeSpots(Site& site, const PlanItem& item) {
    for (const Spot& spot : item.spots())
        site.spots.add(item.data()["name"].as<std::string>(), spot);
}

// The function is a plain pointer, so that the table can be constexpr. Lambdas put into it must
// therefore capture nothing.
struct Maker {
    std::string_view word;
    void (*make)(Site&, const PlanItem&);
};

// The search stops at the first row with the word, so a second row with the same word would never
// be reached. Entries that need one call stand here as lambdas, along with their fallback values.
constexpr Maker kMakers[] = {
    {"area", [](Site& s, const PlanItem& i) { paveArea(s.scenery, i.path(), finishOf(i)); }},
    {"road", [](Site& s, const PlanItem& i) { paveRoad(s.scenery, i.path(), i.get("width", 8.0f), finishOf(i)); }},
    {"island", [](Site& s, const PlanItem& i) { addIsland(s.scenery, i.path(), finishOf(i)); }},
    {"pavement", [](Site& s, const PlanItem& i) { addPavement(s.scenery, i.path(), i.get("width", 3.0f)); }},
    {"kerb", [](Site& s, const PlanItem& i) { addKerb(s.scenery, i.path()); }},
    {"ramp", makeRamp},
    {"bank", makeBank},
    {"line", makeLine},
    {"arrow", makeArrows},
    {"text", makeText},
    {"bays", makeBays},
    {"zebra", [](Site& s, const PlanItem& i) { paintZebra(s.scenery, i.path()); }},
    {"hatching", [](Site& s, const PlanItem& i) { paintHatching(s.scenery, i.spot(), sizeOf(i)); }},
    {"chequers", [](Site& s, const PlanItem& i) { paintChequers(s.scenery, i.spot(), sizeOf(i)); }},
    {"tyreMarks", [](Site& s, const PlanItem& i) { addTyreMarks(s.scenery, i.path()); }},
    {"wear", [](Site& s, const PlanItem& i) { addWear(s.scenery, i.path().outline(), i.get("count", 20)); }},
    {"fence", makeFence},
    {"furniture", makeFurniture},
    {"loose", makeLoose},
    {"trees", makeTrees},
    {"grove",
     [](Site& s, const PlanItem& i) { plantGrove(s.scenery, i.path().outline(), treesOf(i), i.get("every", 14.0f)); }},
    {"hill", [](Site& s, const PlanItem& i) { addHill(s.scenery, i.spot().position, sizeOf(i).x, sizeOf(i).y); }},
    {"sign", makeSign},
    {"arch", [](Site& s, const PlanItem& i) { addArch(s.scenery, i.spot(), i.get("span", 16.0f), i.colors("color")); }},
    {"building", makeBuilding},
    {"terrace", makeTerrace},
    {"deck", makeDeck},
    {"spot", makeSpots},
    {"keepClear", [](Site& s, const PlanItem& i) { s.scenery.cover(i.path().outline()); }},
};

void makeItem(Site& site, const Data& plan, const Data& item) {
    const Data word = item["make"];
    const auto maker = std::ranges::find(kMakers, word.as<std::string>(), &Maker::word);
    // The word is what fails here, so the complaint is tied to it rather than to the whole item.
    // The loop below uses `maker` and relies on fail not returning.
    if (maker == std::end(kMakers))
        word.fail("is not something that a map can have");
    // Copy 0 stands where the item says and each further one a step on: a step of [6, 0] with 3
    // copies shifts them by 0, 6 and 12 along x. The number of the copy also chooses its colour
    // from a list. With 0 copies nothing is made.
    for (int copy = 0; copy < item.get("copies", 1); ++copy)
        maker->make(site, {plan, item, onGround(item.get("step", Vec2())) * float(copy), copy});
}

// Starts from the defaults of Landscape and overwrites what the plan gives; "site" is read without
// a fallback.
Landscape landscapeOf(const Data& data) {
    Landscape land{PlanItem::rectOf(data["site"])};
    land.hillHeight = data.get("hills", land.hillHeight);
    land.woods = data.get("woods", land.woods);
    land.lawnStep = data.get("lawnStep", land.lawnStep);
    // Both keys hold lists of rectangles by their corners, so one loop fills either vector through
    // its pointer.
    for (const auto& [key, areas] : {std::pair{"annexes", &land.annexes}, {"basins", &land.basins}})
        if (data.has(key))
            for (const Data& corners : data[key].items())
                areas->push_back(PlanItem::rectOf(corners));
    // The skyline stays as Landscape has it by default unless the key is there.
    if (data.has("skyline"))
        land.skyline = Skyline{data["skyline"].as<Vec2>()};
    return land;
}

} // namespace

// Shifts what has been added so far, under all names. Spots added later are not moved, so add them
// first. The way they face does not change.
void MapSpots::move(Vec3 offset) {
    for (auto& [name, spots] : spots_)
        for (Spot& spot : spots)
            spot.position += offset;
}

// A name enters the map together with its first spot, so a list that is found is never empty and
// pose may take its front. The reference points into this object and lasts no longer than it does.
const std::vector<Spot>& MapSpots::all(std::string_view name) const {
    const auto found = spots_.find(name);
    if (found == spots_.end())
        throw AssetError(asset_, "has no spot named " + std::string(name));
    return found->second;
}

// Can be called for several lists of one plan with the same `spots`; their names then add up
// rather than replace each other.
void layOutItems(Scenery& scenery, const Data& plan, std::string_view list, MapSpots& spots) {
    Site site{scenery, spots, plan.get("streetTrees", false) ? TreeDetail::Street : TreeDetail::Close};
    for (const Data& item : plan[list].items())
        makeItem(site, plan, item);
}

Rect layOutLandscape(Scenery& scenery, const Data& plan) {
    const Landscape land = landscapeOf(plan["landscape"]);
    addLandscape(scenery, land);

    auto& air = scenery.scene().shared<Environment>();
    // The scene's present values are the fallback, so a plan without "fog" writes back what was
    // there. `air` must stay a reference, or the new distances would be lost with the copy.
    const Vec2 fog = plan["landscape"].get("fog", Vec2(air.fogStart, air.fogEnd));
    air.fogStart = fog.x;
    air.fogEnd = fog.y;
    return land.site;
}

// The landscape goes in last, so the scenery that it is given already holds what the items added
// or covered, "keepClear" included.
MapSpots layOutMap(Scenery& scenery, std::string_view asset) {
    const Data plan = Data::load(asset);
    MapSpots spots(asset);
    layOutItems(scenery, plan, "items", spots);
    layOutLandscape(scenery, plan);
    return spots;
}

MapSpots buildMap(Scene& scene, std::string_view asset) {
    Scenery scenery(scene);
    MapSpots spots = layOutMap(scenery, asset);
    // Has to follow the layout, since nothing more may be added afterwards. Callers with additions
    // of their own use layOutMap and finish the scenery themselves.
    scenery.finish();
    return spots;
}

} // namespace rw::content
