/*
 * Builds the launch site: the rocket with its stages, the globe and camera for the view from
 * space, the menu shown there, and the lift and button that take the player aboard. wireRocketSite
 * hands the ThrustMainBlock that wireRocket returns to the launch script. That component is the
 * hub: stages, flames, cameras, suns and menu are stored in it. Objects looked up by name come
 * from the plan and must exist before any of this runs.
 */
#include "common/mode.hpp"
#include "common/scene_names.hpp"
#include "content/sights/place.hpp"
#include "content/ui/widgets.hpp"
#include "engine/core/assets.hpp"
#include "world/rocket/rocket.hpp"

namespace rw::content {
namespace {

/// At 30 frames a second a thrust of 50 gives 25 m/s² against gravity's 10; the drag keeps 60 from going much further.
constexpr BodySettings kRocketBody{
    .mass = 1.2f, .linearDrag = 0.25f, .lockPosition = {true, false, true}, .lockRotation = {true, true, true}};
constexpr float kSpaceSight = 520; // m; by then the land is further off than this

/// Oceans, land and clouds, in the colours of its vertices.
Mesh globeMesh() {
    constexpr float kRadius = 200; // m
    // Averages plane noise over the three pairs of axes, so the pattern runs round the sphere
    // without a seam; the shifts of 9, 21 and 33 keep the three samples apart.
    const auto noise = [](Vec3 p) {
        return (perlinNoise(p.x + 9, p.y + 9) + perlinNoise(p.y + 21, p.z + 21) + perlinNoise(p.z + 33, p.x + 33)) / 3;
    };
    MeshBuilder globe;
    globe.sphere({}, kRadius, 150).edit(0, [&](Vec3& position, Vec3&, Vec2&, Color& color) {
        // Dividing by the radius keeps the pattern the same whatever size the globe is.
        const Vec3 p = position / kRadius;
        const float height = 0.75f * noise(p * 2.2f) + 0.25f * noise(p * 7.0f);
        // A height of 0.565 lies halfway from 0.53 to 0.6, so the land there is an even mix of
        // green and sand; below 0.505 the next line turns it all to sea.
        const Color land = lerp(Color::hex(0x4c9a4f), Color::hex(0xc9b877), smoothStep(0.53f, 0.6f, height));
        color = lerp(Color::hex(0x1f5fc0), land, smoothStep(0.505f, 0.52f, height));
        // The larger factor on y squeezes the clouds into bands, and at most 0.9 of white lets
        // some of the ground show through.
        color = lerp(color, kWhite, 0.9f * smoothStep(0.54f, 0.64f, noise(p * Vec3(4, 9, 4) + 3.0f)));
    });
    return globe.build();
}

void wireStages(const Place& place, ThrustMainBlock& rocket) {
    const auto stages = place.all("Stage");
    for (std::size_t i = 0; i < rocket.imt.size(); ++i) {
        // `at` throws if the plan has fewer stages than the script has slots. Their order counts
        // too: the first one found becomes the upper stage, with a mass of 60 against 9.
        Object& stage = *stages.at(i);
        const bool upper = i == 0;
        // Kinematic and with its collider off, a stage neither falls nor pushes against the rocket
        // it belongs to until something switches it over.
        stage.add<Body>(BodySettings{.mass = upper ? 60.0f : 9.0f, .linearDrag = 0.6f, .kinematic = true});
        stage.add<BoxCollider>(Vec3(1)).setEnabled(false);
        rocket.imt[i] = stage.add<ThrustParts>();
        rocket.imt[i]->MainChk = upper;
        rocket.imd[i] = stage.add<PhysicsSwitch>();
    }
    rocket.imo1 = place.add<PhysicsSwitch2>("Rocket");
}

void addSpaceScreen(const Place& place, ThrustMainBlock& rocket) {
    Object& canvas = addCanvas(place.root, "SpaceCanvas");
    // Rows step down by 62 for buttons 54 high, which leaves a gap of 8: 170, 108, 46.
    const auto row = [](float index) { return Placement::at(ui::kLeftEdge, {20, 170 - 62 * index}, {250, 54}); };
    const auto addExit = [&](std::string name, float index, std::string term, std::string icon, scenes::Name scene) {
        ui::Button& button = addButton(canvas, name, row(index), {.term = term, .icon = icon, .tone = Tone::Glass});
        button.onClick.subscribe(rocket, [&rocket, scene] { rocket.game().loadScene(scene); });
        return &button.object();
    };
    const auto addCaption = [&](std::string name, float drop, float size, std::string term) {
        return &addLabel(canvas, name, Placement::at(ui::kTop, {0, -drop}, {700, 48}), term,
                         {.size = size, .shadow = true})
                    .object();
    };
    addButton(canvas, "ShowUI", row(0), {.term = "sights.spaceMenu", .icon = "list", .tone = Tone::Primary})
        .onClick.subscribe(rocket, &ThrustMainBlock::ShowUI);
    rocket.SpaceMenu = {addExit("BackToEarth", 1, "sights.backToEarth", "globe", scenes::LoadingCity),
                        addExit("BackToMenu", 2, "sights.backToMenu", "home", scenes::Menu),
                        addCaption("Welcome", 110, 36, "sights.inSpace"),
                        addCaption("Separation", 156, 22, "sights.separation"),
                        addCaption("OneWay", 188, 22, "sights.oneWay")};
    // The entries are hidden one by one as well as through the canvas, so showing the canvas
    // brings up just the ShowUI button.
    for (const Ref<Object>& menu : rocket.SpaceMenu)
        menu->hide();
    canvas.hide();
    rocket.SpaceCanvas = canvas;
}

ThrustMainBlock& wireRocket(const Place& place) {
    Object& body = place["Rocket"];
    body.add<Body>(kRocketBody);
    body.add<BoxCollider>(Vec3(5, 2, 5), kUp);
    // A body of its own, or the car would weigh on the rocket.
    place["Deck"].add<Body>(BodySettings{.kinematic = true});

    auto& rocket = body.add<ThrustMainBlock>();
    rocket.flames = body.getAllInTree<ParticleSystem>();
    rocket.engineSource = addSound(body, Sound::HoverThrust);
    rocket.engineSource->pitch = 0.5f;
    rocket.skyBoxMaterial.fogStart = 0.9f * kSpaceSight;
    rocket.skyBoxMaterial.fogEnd = kSpaceSight;
    rocket.SunEarth = place["SunEarth"];
    rocket.SunSpace = place["SunSpace"];
    place["Earth"]
        .add<MeshRenderer>(cached<Mesh>("sights/globe", globeMesh), makeMaterial({.shading = Shading::Unlit}))
        .castsShadow = false;
    rocket.CameraSpaceA = place["CameraSpaceA"];
    auto& camera = rocket.CameraSpaceA->add<Camera>();
    camera.depth = 5;
    camera.farClip = kSpaceSight;
    // Gives null for a camera the player lacks, as in a scene with no cockpit.
    const auto viewOf = [](const Ref<Camera>& view) { return view ? &view->object() : nullptr; };
    rocket.CameraMan = viewOf(place.player.cameras.UpCamera);
    rocket.CameraMan2 = viewOf(place.player.cameras.Camera_Touch);
    rocket.CameraSpaceA->add<AudioListener>();
    wireStages(place, rocket);
    addSpaceScreen(place, rocket);
    return rocket;
}

} // namespace

void wireRocketSite(const Place& place) {
    auto& launch = place.add<GoToSpace>("Launch");
    launch.imt = wireRocket(place);
    launch.imt2 = place.add<LaunchPadFlames>("PadFlames");
    launch.imt2->baseflames = place["PadFlames"].getAllInTree<ParticleSystem>();
    place.add<LaunchClamp>("Launch").vehicle = place.player.body;

    auto& lift = place.add<UpToRoket>("Lift");
    lift.ChildObject = place.player.vehicle;
    lift.ParentObject = place["Rocket"];
    lift.TopPosition = place["TopPosition"];

    ui::Button& button = addButton(addCanvas(place.root, "RocketCanvas"), "RoketButton",
                                   Placement::at(ui::kLeftEdge, {20, 112}, {250, 56}),
                                   {.term = "sights.boardRocket", .icon = "nitro", .tone = Tone::Primary});
    button.onClick.subscribe(lift, &UpToRoket::lift);
    button.object().hide();
    auto& site = place.add<RoketCollider>("Site");
    site.cameras = place.player.cameras;
    site.RoketButton = button.object();
}

} // namespace rw::content
