/*
 * Turns a chart into destination markers in the scene and, later, into the map canvas of each rig
 * that is built. addNavigator does the first part at once and packs the chart, level settings and
 * markers into an Atlas, which it hands to the rig's extend hook. When a rig is built, the hook
 * runs addMapCanvas, which puts map, navigator and helper on one canvas and then builds the views,
 * menu and buttons that point to them. A destination's index in the chart is its number
 * throughout: it names the marker, is stored in its trigger and is what a menu row sends. Number 0
 * gets a marker but neither badge nor row.
 */
#include "content/navigator/navigator_rig.hpp"

#include <ranges>

#include "common/layers.hpp"
#include "content/sounds/sounds.hpp"
#include "content/ui/widgets.hpp"
#include "engine/core/assets.hpp"
#include "engine/physics/collider.hpp"
#include "world/navigator/destinations.hpp"
#include "world/navigator/map.hpp"
#include "world/navigator/navigator.hpp"

namespace rw::content {
namespace {

using namespace theme;
namespace gps = Orlandex::Wayloom;
using ui::Sprite;

constexpr float kMinimapSize = 190, kMinimapBorder = 6;
// With kMinimapSize this fixes the minimap's zoom in configure: 190 / 240 is about 0.79 units for
// a metre.
constexpr float kMinimapSpan = 240;  // m across the minimap
constexpr float kArrivalRadius = 22; // m
constexpr Vec2 kMenuRow{250, 48};

/// What every copy of the rig shares.
struct Atlas {
    // Shared and const, because the level settings are made from the same pointer and the hook
    // keeps the atlas after addNavigator has returned.
    std::shared_ptr<const Chart> chart;
    gps::LevelMapSettings level;
    // In the order of chart->destinations, so that the index is the destination's number. They
    // belong to the scene and are made once, before a rig exists.
    std::vector<Ref<MeshRenderer>> markers;
    bool online = false;
};

// The position is that of the centre, counted from the parent's lower left corner, which is how
// the results of toMap are used here.
Placement onMap(Vec2 position, Vec2 size) {
    return {ui::kBottomLeft, ui::kBottomLeft, ui::kCentre, position, size};
}

// The inset is taken off on each side: 0 gives the full 190 units, while 6 gives 178 in the middle
// of the same square.
Placement minimapPlace(float inset) {
    return Placement::at(ui::kTopRight, Vec2(-kMargin - inset), Vec2(kMinimapSize - 2 * inset));
}

/// The map's pin: a round head that narrows to a point, on a stake that marks the spot on the ground. The first part
/// takes the colour of the destination's state; the second is the white eye, seen from every side.
Mesh pinMesh() {
    // The head's centre is 1 m above the tip, so the sine is 0.5 / 1 and the sides touch the
    // circle at about -30 degrees. There the radius, roughly (0.43, -0.25), is square to the side,
    // roughly (0.43, 0.75), and the outline has no kink.
    constexpr float kTip = 3.2f, kEye = 4.2f, kRadius = 0.5f; // m
    constexpr float kStake = 0.05f, kFoot = 0.32f, kFootHeight = 0.05f;
    // The sides run from the tip to where they touch the head's circle.
    const float touch = -degrees(std::asin(kRadius / (kEye - kTip)));
    Outline profile{{0, kTip}};
    for (float angle = touch; angle < 90; angle += 10)
        profile.emplace_back(kRadius * std::cos(radians(angle)), kEye + kRadius * std::sin(radians(angle)));
    // Added by itself so that x is exactly 0 and the profile closes on the axis.
    profile.emplace_back(0, kEye + kRadius);
    MeshBuilder b;
    b.lathe(profile, 24);
    b.cylinder({0, 0, 0}, {0, kTip + 0.1f, 0}, kStake, 8);
    b.cylinder({0, 0, 0}, {0, kFootHeight, 0}, kFoot, 20);
    // What follows takes the second material that addMarker supplies. Two cylinders cross the
    // head, one along x and one along z. Each reaches 0.51 m from the centre against the head's
    // 0.5 m, so that its ends stand just clear of the surface.
    b.part(1);
    for (const Vec3& across : {Vec3(1, 0, 0), Vec3(0, 0, 1)})
        b.cylinder(Vec3(0, kEye, 0) - across * (kRadius * 1.02f), Vec3(0, kEye, 0) + across * (kRadius * 1.02f),
                   kRadius * 0.42f, 20);
    return b.build();
}

// The renderer that is returned goes into Atlas::markers, from where the helper gets it as a
// target.
Ref<MeshRenderer> addMarker(Scene& scene, const Spot& spot, int number) {
    Object& marker = scene.addObject(format("Destination{}", number), spot.position);
    auto& pin = marker.add<MeshRenderer>(cached<Mesh>("navigator/pin", pinMesh),
                                         std::vector{makeMaterial({.color = {0.5f, 0.5f, 0.5f}, .smoothness = 0.6f}),
                                                     makeMaterial({.smoothness = 0.5f})});
    pin.drawDistance = 200;

    // A child of its own, since the trigger needs a different layer from the pin. The sphere is
    // centred on the spot, and as a trigger it doesn't stop the car that enters it.
    Object& arrival = marker.addChild("Arrival");
    arrival.setLayer(layer::Checker);
    arrival.add<SphereCollider>(kArrivalRadius).setTrigger(true);
    arrival.add<gps::OffNavi2>().Nonavi = number;
    return pin;
}

// Used for the fixed icons as well as for those that come from the "MapIcon" template, so that
// both kinds carry the same component with the same map.
void keepAsIcon(Object& icon, gps::Map& map, bool isCar = false) {
    auto& keeper = icon.add<gps::MapIcon>();
    keeper.map = map;
    keeper.isPlayerIcon = isCar;
}

// The box starts without place or size. Whoever lays the line sets them afterwards, as
// addFixedRoute does with layLine.
void dressAsLine(Object& line, Color color) {
    line.add<ui::Box>(onMap({}, {}));
    line.add<ui::Image>(Sprite::rounded(kPill), color);
}

// Without a route the box is still returned, only empty, so that the caller can hide it or keep a
// reference without asking.
Object& addFixedRoute(Object& sheet, std::string name, const std::optional<Path>& route,
                      const gps::LevelMapSettings& level) {
    constexpr float kPieceLength = 60; // m at most
    Object& lines = addBox(sheet, std::move(name));
    if (!route)
        return lines;
    // Each piece goes on for as long as the route runs straight.
    PathPoint from = route->at(0);
    // The bend is measured from the start of the piece and not from the sample before, so gentle
    // curves add up: at 5 degrees a sample, 5, 10 and 15 pass and 20 ends the piece. On a
    // straight, a sample 56 m away passes and one at 60 m ends it. The route's end closes a piece
    // of whatever length, or the last stretch would be missing.
    for (const PathPoint& point : route->every(4)) {
        const bool last = distance(point.position, route->at(route->length()).position) < 0.01f;
        if (!last && angleBetween(from.forward, point.forward) < 18 &&
            distance(from.position, point.position) < kPieceLength)
            continue;
        Object& line = lines.addChild("Line");
        dressAsLine(line, kAccent);
        gps::layLine(line, level.toMap(from.position), level.toMap(point.position), 3);
        from = point;
    }
    return lines;
}

/// Returns the names of the districts, which only the full map has room for.
Object& addPlaces(Object& sheet, gps::Map& map, const Atlas& atlas) {
    Object& names = addBox(sheet, "Names");
    for (const Chart::Patch& patch : atlas.chart->patches) {
        if (patch.term.empty())
            continue;
        // The mean of the corners, not the centre of the area: (0, 0), (40, 0), (40, 20) and (0,
        // 20) give (20, 10). A side with many corners draws the name towards it.
        Vec2 middle;
        for (const Vec2& corner : patch.outline)
            middle += corner / float(patch.outline.size());
        addLabel(names, "Name", onMap(atlas.level.toMap(onGround(middle)), {170, 24}), patch.term,
                 {.size = kSmallText, .weight = FontWeight::Bold, .shadow = true});
    }
    // Skips the end of the road test, as the menu does. The badges hang on the sheet and not on
    // the names, so they stay when the names are hidden.
    for (const Chart::Destination& place : atlas.chart->destinations | std::views::drop(1)) {
        Object& badge = addImage(sheet, "Place", onMap(atlas.level.toMap(place.spot.position), Vec2(28)),
                                 Sprite::rounded(kPill), kDialog)
                            .object();
        addIcon(badge, "Icon", Placement::fill(5), place.icon);
        keepAsIcon(badge, map);
    }
    return names;
}

// Builds the tree Map > Frame > Zoom > Sheet and fills in the references of map and navigator on
// the way. The frame masks everything below it; what is placed with toMap belongs on the sheet.
void addMapView(Object& parent, gps::Map& map, gps::Navigator& navigator, const Atlas& atlas) {
    map.navigatorPlaceholder = addBox(parent, "Placeholder", minimapPlace(kMinimapBorder)).get<ui::Box>();
    Object& view = addBox(parent, "Map");
    map.selfObject = view;
    map.customNavigatorBG = addImage(view, "Plate", minimapPlace(0), Sprite::rounded(kPanelRadius), kDialog);
    Object& frame = addBox(view, "Frame");
    map.maskTransform = frame.get<ui::Box>();
    frame.add<ui::Mask>();
    map.BGNavi = addImage(frame, "Backdrop", Placement::fill(), {}, kDialog.withAlpha(0.4f));
    Object& container = addBox(frame, "Zoom", sized({}));
    map.mapContainerTransform = container.get<ui::Box>();
    Object& sheet = addBox(container, "Sheet", sized({}));
    map.mapTransform = sheet.get<ui::Box>();
    map.mapImage = addImage(sheet, "Picture", Placement::fill(), {});

    addFixedRoute(sheet, "Circuit", atlas.chart->raceCircuit, atlas.level);
    Object& testRoute = addFixedRoute(sheet, "TestRoute", atlas.chart->testRoute, atlas.level);
    // Hidden from the start; the navigator holds it in JuTest1_Points. The circuit's line above
    // stays visible.
    testRoute.hide();
    navigator.JuTest1_Points = {testRoute};
    // One box under two names: hiding NaviUi1 also hides every line laid in linesPanel.
    navigator.NaviUi1 = navigator.linesPanel = addBox(sheet, "Lines");
    map.fullMapOnly = {addPlaces(sheet, map, atlas)};

    map.targetIconOnMap = addImage(sheet, "Target", onMap({}, Vec2(34)), {}, kDanger);
    // A pivot below the picture lifts it off the spot: its lower edge is 0.2 * 34 = 6.8 units
    // above the point.
    map.targetIconOnMap->object().get<ui::Box>()->placement.pivot = {0.5f, -0.2f};
    keepAsIcon(map.targetIconOnMap->object(), map);
    // Car 0 is the rig's own and sits in the container, beside the sheet; the others sit on the
    // sheet and start disabled. Offline only car 0 gets an icon, and the other entries of
    // playerIconOnMap stay as they were.
    for (std::size_t car = 0; car < (atlas.online ? gps::Map::kCars : 1); ++car) {
        ui::Image& icon = addImage(car == 0 ? container : sheet, "CarIcon", onMap({}, Vec2(car == 0 ? 28 : 22)), {});
        icon.setEnabled(car == 0);
        keepAsIcon(icon.object(), map, true);
        map.playerIconOnMap[car] = icon;
    }
    // The rim is 7 units wide and the placeholder is inset by 6, so the rim covers the map's edge
    // by one unit and leaves no gap.
    map.customNavigatorFG =
        addImage(view, "Rim", minimapPlace(0), Sprite::rounded(kPanelRadius, kMinimapBorder + 1), kDialog);

    Object& pad = addBox(frame, "OnDrag");
    pad.add<ui::Control>().onDrag.subscribe(map, &gps::Map::OnDrag);
    // Listed as fullMapOnly, so that a drag pans the full map and not the minimap. It has to
    // follow the assignment of that list above, which would drop it.
    map.fullMapOnly.emplace_back(pad);
}

/// Returns the list, which the road test hides.
Object& addDestinationMenu(Object& menu, gps::DemoHelper& helper, const Chart& chart) {
    const float width = kMenuRow.x + 2 * kMargin;
    Object& panel =
        addPanel(menu, "Destinations",
                 {ui::kBottomLeft, ui::kTopLeft, ui::kLeftEdge, {kMargin, 0}, {width, -2 * kMargin}}, kDialog);
    addHeading(panel, "Title", Placement::at(ui::kTop, {0, -12}, {kMenuRow.x, 44}), "navigator.title", ui::kLeftEdge);
    Object& list = addList(panel, "Places", {{0, 0}, {1, 1}, ui::kCentre, {0, 6}, {-2 * kMargin, -144}});

    std::vector<Ref<ui::Image>> lights;
    std::vector<Ref<gps::ButtonColor>> rows;
    // Starts after the road test's end. The signed size makes a chart with one destination or none
    // give no rows.
    for (int number = 1; number < std::ssize(chart.destinations); ++number) {
        const Chart::Destination& place = chart.destinations[number];
        ui::Button& button = addButton(list, format("SetNewDestination{}", number), sized(kMenuRow),
                                       {.term = place.term, .icon = place.icon});
        auto& row = button.object().add<gps::ButtonColor>();
        // Rows count from 0 and destinations from 1: destination 3 has btnum 2, which is also the
        // index of its light.
        row.btnum = int(lights.size());
        rows.emplace_back(row);
        lights.emplace_back(addImage(button.object(), "Light", Placement::fill(), Sprite::rounded(kControlRadius, 2.5f),
                                     kAccent.withAlpha(0.3f)));
        // The number is captured by value, since each row sends its own. The second subscription
        // is for the lights.
        button.onClick.subscribe(helper, [&helper, number] { helper.SetNewDestination(number); });
        button.onClick.subscribe(row, &gps::ButtonColor::Btnclick);
    }

    ui::Button& stop = addButton(panel, "DisableNavigation", Placement::at(ui::kBottom, {0, kMargin}, kMenuRow),
                                 {.term = "navigator.stop", .icon = "close"});
    helper.buttoncolor2 = stop.object().add<gps::ButtonColor2>();
    rows.emplace_back(helper.buttoncolor2);
    stop.onClick.subscribe(helper, &gps::DemoHelper::DisableNavigation);
    stop.onClick.subscribe(*helper.buttoncolor2, &gps::ButtonColor::BtnclickOff);
    // Waits for the loop to end, because each row needs the full list of lights and not just those
    // made before it. The stop button is among the rows for the same reason.
    for (const Ref<gps::ButtonColor>& row : rows)
        row->button = lights;
    return panel;
}

void configure(gps::Map& map, const Atlas& atlas) {
    Scene& scene = map.scene();
    map.levelMapSettings = atlas.level;
    map.MultiChk = atlas.online;
    map.OSprit = Sprite::icon("navigation").tinted(kCaution);
    // The zoom is minimap units per metre times metres per unit of the picture. If 1000 m were
    // drawn on 2000 units, it would be 0.79 * 0.5, or about 0.4, and 240 m, which is 480 units,
    // would fill the 190 of the minimap.
    map.storage = {
        .mapZoomSpeed = 2,
        .playerIcon = Sprite::icon("navigation"),
        .targetIcon = Sprite::icon("pin"),
        .navigatorZoom = kMinimapSize / kMinimapSpan * atlas.level.realMapScale.x / atlas.level.mapImageSize.x,
        // M is the map button's, and N selects neutral.
        .showMapKey = Key::Period,
        .showNavigatorKey = Key::Comma,
        .iconTemplate = scene.defineTemplate("MapIcon",
                                             [map = Ref(map)](Object& icon) {
                                                 // Runs when an icon is made from the template, long
                                                 // after configure has returned, which is why the map
                                                 // is captured as a Ref.
                                                 icon.add<ui::Box>(onMap({}, Vec2(22)));
                                                 icon.add<ui::Image>();
                                                 keepAsIcon(icon, *map);
                                             }),
        .lineTemplate = scene.defineTemplate("RouteLine", [](Object& line) { dressAsLine(line, kAccent); }),
    };
}

void addMapCanvas(const Rig& rig, const Atlas& atlas) {
    Object& canvas = addCanvas(*rig.root, "MapCanvas");
    auto& map = canvas.add<gps::Map>();
    auto& navigator = canvas.add<gps::Navigator>();
    auto& helper = canvas.add<gps::DemoHelper>();
    configure(map, atlas);
    map.myCanvas = canvas.get<ui::Canvas>();
    map.myCanvas->sortOrder = -1;
    map.bbic = helper.bbic = addSound(canvas, Sound::ButtonClick);
    // The menu rows pass chart indices to SetNewDestination, so the markers must keep the chart's
    // order here.
    helper.targets = atlas.markers;
    addRoadGraph(canvas.addChild("Points"), *atlas.chart, atlas.level);

    Object& views = addBox(canvas, "NaviUi1");
    addMapView(views, map, navigator, atlas);
    // Must be set before the menu and its close button are built, as both are added to it.
    map.scrollMenu = addBox(views, "Menu");
    map.scrollMenu->hide();
    navigator.NaviUi2 = addDestinationMenu(*map.scrollMenu, helper, *atlas.chart);
    addButton(*map.scrollMenu, "MapButton", Placement::at(ui::kTopRight, Vec2(-kMargin), {170, kButtonHeight}),
              {.term = "common.close", .icon = "check", .tone = Tone::Primary, .key = Key::M})
        .onClick.subscribe(map, &gps::Map::MapButton);

    // The whole minimap is the button that opens the full one.
    Object& opener = addBox(canvas, "NaviUiBtn");
    // It calls the same MapButton as the close button in the menu, and both answer to M, so one
    // key serves both ways.
    map.Mapbtn = addBox(opener, "MapButton", minimapPlace(0));
    auto& open = map.Mapbtn->add<ui::Control>();
    open.shortcut = Key::M;
    open.onClick.subscribe(map, &gps::Map::MapButton);
    addKeyCap(*map.Mapbtn, Key::M);

    // The cockpit's NaviUi1 is the box of all views, menu included, and not the "Lines" box that
    // the navigator has under that name.
    rig.cockpit->NaviUi1 = views;
    rig.cockpit->NaviUiBtn = opener;
    rig.car->object().add<gps::NavigatorPlayer>();
}

} // namespace

void addNavigator(Scene& scene, RigSettings& rig, Chart chart, bool online) {
    // The chart is moved here first, because levelMapOf needs the shared pointer: the picture is
    // painted later and from the same chart.
    Atlas atlas{.chart = std::make_shared<const Chart>(std::move(chart)), .online = online};
    atlas.level = levelMapOf(atlas.chart);
    // The number is the size before the push, so the first marker gets 0, the second 1, and so on.
    for (const Chart::Destination& place : atlas.chart->destinations)
        atlas.markers.push_back(addMarker(scene, place.spot, int(atlas.markers.size())));

    // Car 0 has its own icon on the map, so the templates start at 1: "GrassOnMap1" makes an
    // object with the mapId "GrassField1". Offline there are none.
    for (std::size_t car = 1; online && car < gps::Map::kCars; ++car)
        scene.defineTemplate(format("GrassOnMap{}", car), [car](Object& root) {
            auto& drawn = root.add<gps::ObjectToDrawOnMap>();
            drawn.mapId = format("GrassField{}", car);
            drawn.icon = Sprite::icon("car").tinted(kCaution);
        });

    // The earlier hook is moved into the new one before it is replaced, so extensions form a chain
    // and the older ones run first. The atlas is moved as well and can't be used below this point.
    rig.extend = [before = std::move(rig.extend), atlas = std::move(atlas)](const Rig& built) {
        if (before)
            before(built);
        addMapCanvas(built, atlas);
    };
}

} // namespace rw::content
