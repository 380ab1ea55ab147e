/*
 * Builds a race on a circuit read from a plan: scenery and opponents first, then the panels and
 * race scripts, and the player's rig at the end. The helpers pass one Race record along, each
 * filling in references that later ones use, so their order matters: addSetup makes the flow,
 * addStandings the checkpoints and the finish, and addResults and addLapTimer build on those. The
 * rig is made later still, and enterRig then ties it to the scripts in the record.
 */
#include "content/scenes/race_track_scene.hpp"

#include "common/layers.hpp"
#include "content/maps/map_plan.hpp"
#include "content/race/circuit.hpp"
#include "content/race/opponents.hpp"
#include "content/race/race_day.hpp"
#include "content/rig/chase_view.hpp"
#include "content/rig/player_rig.hpp"
#include "content/screens/race_screens.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/physics/wheel.hpp"
#include "engine/render/camera.hpp"
#include "multiplayer/track/grid_start.hpp"
#include "multiplayer/track/lap_time_js.hpp"
#include "multiplayer/track/race_setup.hpp"
#include "multiplayer/track/standings.hpp"
#include "multiplayer/track/time_script.hpp"
#include "vehicle/car/rig_identity.hpp"

namespace rw::content {
namespace {

constexpr std::string_view kPlan = "maps/race_track.json";
constexpr float kCheckpointSpacing = 40; // m
constexpr float kSight = 300;            // m, as for the rig's cameras here

/// The scripts that still need the rig, which is made only when the scene wakes.
struct Race {
    Ref<TimeScript> time;
    Ref<Continue> flow;
    Ref<StartRelease> release;
    Ref<RaceFinish> finish;
    Ref<LapTimeJs> timer;
    Ref<ui::Button> play;
    Ref<BotSelector> opponents;
    // Gathered from the set-up panel and both result panels. What they call is in the cockpit, so
    // enterRig subscribes them.
    std::vector<Ref<ui::Button>> homeButtons;
    std::vector<Ref<TracksideCamera>> cameras;
    std::vector<Pose> grid;
    Pose winnersPlace;
};

// Also enters the camera in the record, because its cockpit can only be set in enterRig. One added
// after the record is copied for the rig would stay without.
Object& addTracksideCamera(Scene& scene, Race& race, std::string name, Vec3 offset, Vec3 aim) {
    Object& object = scene.addObject(std::move(name));
    Camera& camera = addViewCamera(object, 45);
    camera.depth = 1;
    camera.farClip = kSight;
    TracksideCamera& script = *race.cameras.emplace_back(object.add<TracksideCamera>());
    script.offset = offset;
    script.aim = aim;
    return object;
}

void addPause(Scene& scene, Race& race) {
    Object& keeper = scene.addObject("TimeManager");
    keeper.add<TimeScaleOne>();
    // Follows the cockpit's pause and resume once enterRig has connected them.
    race.time = keeper.add<TimeScript>();
    Object& note = addCanvas(scene, "PauseNote", theme::Depth::Message);
    note.hide();
    addLabel(note, "FastForward", Placement::at(ui::kBottom, {0, 8}, {700, 28}), "race.fastForward",
             {.size = theme::kSmallText, .color = theme::kMutedText})
        .plate = theme::kDialog;
    race.time->PauseMenu = note;
}

// Has to run before the other race helpers, which reach the checkpoints and the restart through
// race.flow.
void addSetup(Scene& scene, Race& race, Object& cards, const RaceReadouts& readouts) {
    const RaceSetupPanel panel = addRaceSetupPanel(cards, scene.game().prefs().getInt(pref::RacingChk) == 1);
    bind(panel.root->add<LapSelector>(), panel.laps);
    // The selector is stored in the record as well as bound, since enterRig listens to its choice
    // to line up the grid.
    bind(*(race.opponents = panel.root->add<BotSelector>()), panel.opponents);
    race.play = panel.play;
    race.homeButtons.push_back(panel.home);

    Continue& flow = *(race.flow = scene.addObject("Continue").add<Continue>());
    panel.play->onClick.subscribe(flow, &Continue::Play);
    flow.LapsBotsPanel = panel.root;
    flow.FinishCamera = addTracksideCamera(scene, race, "FinishCamera", {2.9f, 2.1f, -9.2f}, {-7.5f, 0.6f, 12});
    (flow.RaceUI = readouts.root)->hide();
    (flow.LapsSelected = addHidden(scene, "LapsSelected"))->add<LapsSelectedManager>().LapRequirement = readouts.laps;
    (flow.BotsSelected = addHidden(scene, "BotsSelected"))->add<BotsSelectedManager>();
}

// The finish script sits on the trigger made here, so addResults, the fans and enterRig all depend
// on this step.
void addStandings(Scene& scene, Race& race, const Circuit& circuit, const RaceReadouts& readouts) {
    Object& checkpoints = *(race.flow->Checkpoints = addHidden(scene, "Checkpoints"));
    addCheckpoints<Checkpoint>(checkpoints, circuit, kCheckpointSpacing);
    auto& manager = checkpoints.add<ChkManager>();
    manager.PositionDisplay = readouts.place;
    manager.LapCounter = readouts.lap;
    // At distance 0 along the circuit, the start line, so a lap ends where it began.
    manager.RaceFinishTrigger = addFinishTrigger(checkpoints, circuit.gateAt(0), kCheckpointSpacing, layer::Checker);
    race.finish = manager.RaceFinishTrigger->add<RaceFinish>();
    race.finish->Panel2 = readouts.root;
}

void addResults(Scene& scene, Race& race, Object& cards) {
    RaceFinish& finish = *race.finish;
    (finish.FinishCam = addTracksideCamera(scene, race, "FinishCam", {4.2f, 1, 6.8f}, {1.3f, 0.75f, -0.8f}))->hide();
    for (const bool won : {true, false}) {
        const ResultPanel panel = addResultPanel(cards, won);
        (won ? finish.FinishPanelWin : finish.FinishPanelLose) = panel.root;
        panel.restart->onClick.subscribe(*race.flow, &Continue::Restart);
        race.homeButtons.push_back(panel.home);
        // Both panels write the place whatever the result, and only the panel for that result is
        // seen. The label is captured by value because `panel` ends with each pass of the loop.
        finish.onFinish.subscribe(finish,
                                  [&scene, text = panel.place](int place) { text->setText(placeText(scene, place)); });
    }
    addSound(*finish.FinishPanelWin, Sound::Pass).playOnEnable = true;
}

/// Round the podium. They cost nothing until the race is won.
void addPodiumFans(Scene& scene, RaceFinish& finish, const std::vector<Spot>& places) {
    Object& fans = addFans(scene, places);
    // Place 1 turns the fans on; any other place keeps them off.
    finish.onFinish.subscribe(finish, [&fans](int place) { fans.setActive(place == 1); });
}

/// It starts with the read-outs, at Play.
void addLapTimer(Scene& scene, Race& race, const Circuit& circuit, const RaceReadouts& readouts) {
    const LapTimerPanel panel = addLapTimerPanel(*readouts.root);
    LapTimeJs& timer = *(race.timer = readouts.root->add<LapTimeJs>());
    timer.TimeCanvas = panel.root;
    timer.timertext = panel.lap;
    timer.Besttimertext = panel.best;
    timer.Ptimertext = panel.penalty;
    timer.Counttimertext = panel.countdown;

    // The wheels look for their toggles by name when the car is built, long before the panel shows.
    Object& toggles = scene.addObject("WheelToggles");
    // Names count from 1 and the array from 0, so Togg[0] is "Toggle1". Changing the pattern would
    // break the search by name.
    for (std::size_t i = 0; i < timer.Togg.size(); ++i) {
        timer.Togg[i] = toggles.addChild(format("Toggle{}", i + 1)).add<ui::Toggle>();
        timer.Togg[i]->onMark = panel.wheelsOff[i];
    }
    for (int i = 0; i < LapTimeJs::kSegments; ++i) {
        // Spaced evenly by length. Segment 0 lies on the start line, and the last one stops a
        // segment short of it, so no gate is doubled. The float keeps the division from dropping
        // its remainder.
        const Gate gate = circuit.gateAt(circuit.centre.length() * float(i) / LapTimeJs::kSegments);
        auto& segment =
            addGate(*race.flow->Checkpoints, format("TrackSetp{}", i + 1), gate, layer::Checker).add<TrackSetp>();
        segment.imt = timer;
        segment.TrackSetpNum = i + 1;
    }
}

/// The grid as it will start, while the choice is made: the player right behind the last of the opponents chosen, and
/// no others. Play takes those out of the race too. The player makes room before another opponent comes.
void lineUp(GridStart& player, std::span<const Pose> grid, int opponents) {
    // With 3 opponents the player takes grid[3], the fourth place, so the grid needs one place
    // more than the most opponents that can be chosen.
    player.holdAt(grid[std::size_t(opponents)]);
    // Counts up until a number has no object, so the names must run on without a hole. The search
    // has to reach inactive ones too: going from 2 to 5 must find number 3, which the earlier
    // choice turned off.
    for (int number = 1;; ++number) {
        const std::vector<Ref<Object>> found =
            player.scene().findAll(format("{}{}", kOpponentName, number), Search::All);
        if (found.empty())
            return;
        found.front()->setActive(number <= opponents);
    }
}

/// A motorbike's wheels work only the left toggles, and its penalty would never run.
void pairWheelToggles(LapTimeJs& timer) {
    // Toggle 0 drives 1, and 2 drives 3. It works one way only: a change to the right one leaves
    // the left as it was.
    for (const std::size_t left : {0, 2})
        timer.Togg[left]->onChange.subscribe(*timer.Togg[left + 1], &ui::Toggle::setOn);
}

// Runs once the rig exists. The record is const, but its references still lead to live scripts,
// and those are what is changed here.
void enterRig(const Rig& rig, const Race& race) {
    GearSwich& cockpit = *rig.cockpit;
    auto& start = rig.root->add<GridStart>(cockpit);
    start.sensor = addCheckpointSensor(rig.car->object()).add<ChkTrigger>().object();
    race.release->player = start;
    // The grid is copied into the handler, which outlives this call. The player is moved each time
    // the choice changes.
    race.opponents->onChoose.subscribe(start, [&start, grid = race.grid](int chosen) { lineUp(start, grid, chosen); });
    // The others race on, so the winner is taken out of their way.
    race.finish->onFinish.subscribe(start, [&start, podium = race.winnersPlace](int place) {
        // Only a winner is moved; from second place down the car stays where it finished.
        if (place == 1)
            start.holdAt(podium);
    });
    race.finish->ViewModes = cockpit.CarCamera;
    race.finish->PauseButton = rig.screen.pause->object();
    race.finish->Panel1 = cockpit.CanvasCar;
    if (isMotorbike(rigIdentity(*rig.root).slot))
        pairWheelToggles(*race.timer);

    // The reference is copied into both handlers, so they do not depend on the record.
    cockpit.onPause.subscribe(*race.time, [time = race.time] { time->follow(true); });
    cockpit.onResume.subscribe(*race.time, [time = race.time] { time->follow(false); });
    for (const Ref<ui::Button>& home : race.homeButtons)
        home->onClick.subscribe(cockpit, &GearSwich::homebtn);
    for (const Ref<TracksideCamera>& camera : race.cameras)
        camera->cockpit = cockpit;
}

} // namespace

// A coroutine that pauses after the scenery and after the opponents. Its locals last across the
// pauses, but `scene` is only referred to and must outlive it.
SceneBuild buildRaceTrack(Scene& scene) {
    const Data plan = Data::load(kPlan);
    const Circuit circuit(plan);
    Scenery scenery(scene);
    buildCircuit(scenery, circuit, plan);
    // Spans the track from barrier to barrier with 1.3 m to spare on each side: a barrier 7 m from
    // the centre gives 16.6.
    const StartLights lights =
        addStartGantry(scenery, circuit.centre.at(0), 2 * circuit.barrierAt(0, 1) + 2.6f, "race.circuit");
    const MapSpots spots = layOutMap(scenery, kPlan);
    scenery.finish();
    co_yield 0.6f;
    addOpponents(scene, plan["opponents"], circuit.line, circuit.grid);
    co_yield 0.9f;

    Race race{.grid = circuit.grid, .winnersPlace = spots.pose("winner")};
    const RaceReadouts readouts = addRaceReadouts(addCanvas(scene, "RaceCanvas"));
    Object& cards = addCanvas(scene, "RaceCards");
    // One below the menu's depth, so the order holds if that depth is changed.
    cards.get<ui::Canvas>()->sortOrder = int(theme::Depth::Menu) - 1; // The pause menu opens over them.
    addPause(scene, race);
    addSetup(scene, race, cards, readouts);
    const RaceStart start = addRaceStart(scene, readouts, lights);
    race.flow->Countdown = start.countdown;
    race.release = start.release;
    addStandings(scene, race, circuit, readouts);
    addResults(scene, race, cards);
    addPodiumFans(scene, *race.finish, spots.all("fan"));
    addLapTimer(scene, race, circuit, readouts);
    // The last place on the grid, behind every opponent, until a choice calls lineUp. The callback
    // takes a copy of the record, so everything in it must be filled in by now.
    addPlayerRig(scene, {.start = circuit.grid.back(),
                         .tag = tag::Player,
                         .startsSeated = true,
                         .extend = [race](const Rig& rig) { enterRig(rig, race); }});
}

} // namespace rw::content
