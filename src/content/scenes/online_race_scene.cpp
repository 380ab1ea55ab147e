// "Car_Drive_Juhang_Multi": the city with its streets closed for a race.
#include "common/layers.hpp"
#include "content/city/city_chart.hpp"
#include "content/navigator/navigator_rig.hpp"
#include "content/online/online_rig.hpp"
#include "content/online/star.hpp"
#include "content/online/street_circuit.hpp"
#include "content/race/race_day.hpp"
#include "content/rig/chase_view.hpp"
#include "content/scenes/online_scenes.hpp"
#include "content/screens/online_screens.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/physics/collider.hpp"
#include "multiplayer/online/online_finish.hpp"
#include "multiplayer/online/online_rig.hpp"
#include "multiplayer/online/online_standings.hpp"
#include "multiplayer/track/grid_start.hpp"
#include "vehicle/car/car_loading.hpp"

namespace rw::content {
namespace {

constexpr float kCheckpointSpacing = 14; // m
constexpr float kSight = 170;            // m, as for the rig's cameras here
// Each names one NetworkView of this scene, so the two numbers must differ.
constexpr std::uint8_t kLapsView = 1, kStarsView = 2;

/// What the rig is wired to once it comes.
struct Race {
    // Only the manager is set at the start. addEnding fills time, menu and results, addGrid fills
    // gridCamera, and addPlayers then copies the whole struct, so it has to run after them.
    Ref<RaceManagerMP> manager;
    Ref<TimeScriptMP> time;
    RaceMenu menu;
    FinishPanel results;
    Ref<Object> gridCamera;
};

Object& addCamera(Scene& scene, std::string name, const StreetCircuit& circuit) {
    // Stands 78 back along the centre line and 6.5 up, and looks at the point 25 back: on a
    // straight, that is 53 ahead and about 7 degrees down.
    Object& object = scene.addObject(std::move(name), circuit.centre.at(-78).position + kUp * 6.5f);
    object.lookAt(circuit.centre.at(-25).position);
    Camera& camera = addViewCamera(object, 50);
    camera.depth = 1;
    camera.farClip = kSight;
    return object;
}

void addStandings(Scene& scene, RaceManagerMP& manager, const StreetCircuit& circuit, const RaceReadouts& readouts) {
    Object& laps = scene.addObject("LapsSelected");
    // The laps component takes the view as its argument, so the view is added to the object first.
    laps.add<LapsSelectedMP>(laps.add<net::NetworkView>(kLapsView)).LapRequirement = readouts.laps;

    Object& checkpoints = *(manager.CheckpointManager = scene.addObject("CheckpointManager"));
    addCheckpoints<CheckpointMP>(checkpoints, circuit, kCheckpointSpacing);
    auto& standings = checkpoints.add<ChkManagerMP>();
    standings.PositionDisplay = readouts.place;
    standings.LapCounter = readouts.lap;
    standings.RaceFinishTrigger = addFinishTrigger(checkpoints, circuit.gateAt(0), 60, layer::Checkpoint);
    auto& finish = standings.RaceFinishTrigger->add<RaceFinishMP>();
    finish.onFinish.subscribe(addSound(manager.object(), Sound::Pass), &AudioSource::play);
    // readouts is captured by value because the handler runs after the build has ended. It hides
    // the boxes around the lap and the clock, while the place stays on view.
    finish.onFinish.subscribe(finish, [readouts] {
        readouts.lap->object().parent()->hide();
        readouts.minutes->object().parent()->hide();
    });
}

void addEnding(Scene& scene, Race& race, const StreetCircuit& circuit) {
    RaceManagerMP& manager = *race.manager;
    Object& canvas = addCanvas(scene, "RaceMenus", theme::Depth::Menu);
    race.results = addFinishPanel(canvas, net::kMaxPlayers);
    manager.FinishPanel = race.results.root;
    manager.FinishText = race.results.lines;
    manager.RaceFinishCountdownUI = race.results.countdown;
    manager.ReturnToLobbyButton = race.results.lobby->object().parent();
    auto& countdown = race.results.countdown->add<RaceFinishCountdown>();
    countdown.text = race.results.seconds;
    countdown.manager = manager;

    race.menu = addRaceMenu(canvas);
    race.time = canvas.add<TimeScriptMP>();
    race.time->PauseMenu = manager.PauseMenuUI = race.menu.root;
    // The same Pause is wired to the cockpit's onPause in enterRig, so one method serves to open
    // the menu and to close it. Recovering needs the cockpit as well, which does not exist yet, so
    // enterRig adds that half.
    race.menu.resume->onClick.subscribe(*race.time, &TimeScriptMP::Pause);
    race.menu.recover->onClick.subscribe(*race.time, &TimeScriptMP::Pause);
    auto& exits = canvas.add<PauseMenuMP>();
    exits.manager = manager;
    race.menu.lobby->onClick.subscribe(exits, &PauseMenuMP::ReturnToLobby);
    race.results.lobby->onClick.subscribe(exits, &PauseMenuMP::ReturnToLobby);
    // The menu's home button goes through exits, while that of the results waits for the cockpit
    // and is wired in enterRig.
    race.menu.home->onClick.subscribe(exits, &PauseMenuMP::Disconnect);

    const ReturnPanel leaving = addReturnPanel(canvas);
    manager.ReturnPanel = leaving.root;
    manager.returnReason = leaving.reason;
    (manager.StartCam = addCamera(scene, "StartCam", circuit))->hide();
    auto& trailing = manager.StartCam->add<CarCameraMP>();
    trailing.posY = 0.45f;
    trailing.posZ = -2.2f;
    trailing.rotX = 1.1f;
    addConnectionWatch(scene);
}

/// Nothing holds the cars: each may drive off as soon as it is there, so the lights show green and the clock runs.
void addGrid(Scene& scene, Race& race, const StreetCircuit& circuit, const RaceReadouts& readouts) {
    circuit.lights.show(0);
    addRaceClock(scene, readouts).show();
    race.manager->PlayersReadyManager = scene.addObject("PlayersReadyManager");
    race.manager->PlayersReadyManager->add<PlayersReadyManager>();
    // Shows the grid until the player's rig is there; enterRig then has it hidden.
    race.gridCamera = addCamera(scene, "GridCamera", circuit);
}

/// They are there only while the player is near enough to see them.
void addCrowd(Scene& scene, const StreetCircuit& circuit) {
    Object& area = scene.addObject("CityCollider", circuit.centre.at(-30).position);
    area.setLayer(layer::Checker);
    // On a straight, a radius of 70 around -30 reaches from -100 to 40 along the circuit.
    area.add<SphereCollider>(70.0f).setTrigger(true);
    area.add<CityCollider_Multi>().City = addFans(scene, circuit.fans);
}

void enterRig(const Rig& rig, const Race& race) {
    GearSwich& cockpit = *rig.cockpit;
    // The handler gets its own copy of the camera's Ref, as race is only borrowed for the length
    // of this call.
    rig.root->get<GridStart>()->after(0, "takeTheView", [camera = race.gridCamera] { camera->hide(); });

    cockpit.onPause.subscribe(*race.time, &TimeScriptMP::Pause);
    race.menu.recover->onClick.subscribe(cockpit, &GearSwich::playagainbtn);
    race.results.home->onClick.subscribe(cockpit, &GearSwich::Disconnect);
    cockpit.onLeaveRace.subscribe(cockpit, [&network = net::network(cockpit.scene())] {
        // Syncing is switched off first, so that it is already off when the room is left.
        network.syncScenes = false;
        network.leaveRoom();
    });
}

void addPlayers(Scene& scene, const City& city, const StreetCircuit& circuit, const Race& race, ui::Text& place) {
    RigSettings rig{.extend = city.rigSettings().extend};
    Chart chart = chartOf(city);
    // Must be set before the chart is moved into addNavigator.
    chart.raceCircuit = circuit.centre;
    addNavigator(scene, rig, std::move(chart), true);
    fitForOnlineRace(rig, place);
    // Wraps the extend already in rig instead of replacing it: the old one is moved into the
    // closure and runs first, then enterRig. This has to follow addNavigator and fitForOnlineRace,
    // which both receive rig, so that whatever they put there is kept.
    rig.extend = [before = std::move(rig.extend), race](const Rig& built) {
        before(built);
        enterRig(built, race);
    };

    Object& object = scene.addObject("PlayerSpawner");
    auto& spawner = object.add<PlayerSpawner>();
    spawner.playerPrefab = defineOnlineRig(scene, std::move(rig));
    // One spawn point for each place of the grid, in the same order.
    for (const Pose& pose : circuit.grid)
        spawner.spawnPoints.emplace_back(object.addChild("SpawnPoint", pose.position, pose.rotation));
    spawner.CarLoading = addHidden(scene, "CarLoading");
    // front() needs a grid with at least one place.
    spawner.CarLoading->setPose(circuit.grid.front());
    spawner.CarLoading->add<CarLoading>();
}

} // namespace

SceneBuild buildOnlineRace(Scene& scene) {
    const City city = buildCity(scene);
    // On race day the lights are off, and nobody crosses the road.
    city.fixed->child("Signals")->hide();
    // The circuit is laid at the city's ground height, so the city has to be built first.
    const StreetCircuit circuit = buildStreetCircuit(scene, city.groundHeight);
    co_yield 0.8f;

    Race race{.manager = scene.addObject("RaceManager").add<RaceManagerMP>()};
    const RaceReadouts readouts = addRaceReadouts(addCanvas(scene, "RaceCanvas"));
    addStandings(scene, *race.manager, circuit, readouts);
    addEnding(scene, race, circuit);
    addGrid(scene, race, circuit, readouts);
    addCrowd(scene, circuit);
    addStars(scene, kStarsView, circuit.starPoints);
    addPlayers(scene, city, circuit, race, *readouts.place);
}

} // namespace rw::content
