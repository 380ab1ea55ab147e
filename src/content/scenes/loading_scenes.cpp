/*
 * Builds the scenes a player passes through before a drive, in two forms. The function test, city,
 * parking and playground scenes share one template, which lays out a still page of title, tips and
 * keys and puts a scene-specific move component on its canvas. The race track and new city scenes
 * instead offer two cards: a click plays the sound, raises the loading cover and starts a routine
 * that calls the chosen SceneMove_Racing method a frame later. Both forms make their text terms by
 * adding endings such as ".name" to a topic.
 */
#include "common/mode.hpp"
#include "content/scenes/shell_scenes.hpp"
#include "content/screens/front_end_kit.hpp"
#include "content/showroom/studio.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/render/lighting.hpp"
#include "shell/cameras/motions.hpp"
#include "shell/cameras/orbit_cameras.hpp"
#include "shell/menu/menu_buttons.hpp"
#include "shell/modes/loading_screen.hpp"
#include "shell/modes/scene_move.hpp"

namespace rw::content {
namespace {

using namespace theme;

struct KeyHelp {
    std::vector<const char*> caps;
    const char* term;
};

void addKeyLegend(Object& page) {
    const KeyHelp rows[] = {{{"←", "→"}, "keys.steer"},          {{"A"}, "keys.accelerate"},  {{"Z"}, "keys.brake"},
                            {{"P", "R", "N", "D"}, "keys.gear"}, {{"B"}, "keys.belt"},        {{"K"}, "keys.engine"},
                            {{"Space"}, "keys.parkingBrake"},    {{"Q", "E"}, "keys.signals"}};
    Object& legend = addPanel(page, "Keys", Placement::at(ui::kCentre, {0, -256}, {1160, 96}));
    Object& row = addStack(legend, "Row", Placement::fill(12), ui::Stack::Direction::Right, 0);
    for (const auto& [caps, term] : rows) {
        // Eight rows share the 1136 that the panel of 1160 keeps inside its margins of 12, so each
        // cell is 142 wide. The widest set of caps, P R N D, takes 4 * 30 + 3 * 4 = 132 and fits
        // the stack's 140. A ninth row would cut the cells to 126, less than the 136 of the label.
        Object& cell = addBox(row, "Key", sized({1136.0f / std::size(rows), 72}));
        Object& keys =
            addStack(cell, "Caps", Placement::at(ui::kTop, {0, -6}, {140, 30}), ui::Stack::Direction::Right, 4);
        keys.get<ui::Stack>()->centred = true;
        // The cap becomes a string because its size picks the width, and that size counts bytes:
        // an arrow is three bytes in UTF-8 and stays at 30, while "Space" has five and gets 76. A
        // lower limit would widen the arrows.
        for (const std::string cap : caps) {
            Object& face =
                addImage(keys, "Cap", sized({cap.size() > 3 ? 76 : 30, 30}), ui::Sprite::rounded(7), kKeyCap).object();
            addLabel(face, "Key", Placement::fill(), {}, {.size = 16, .color = kOnAccent, .weight = FontWeight::Bold})
                .setText(cap);
        }
        addLabel(cell, "Action", Placement::at(ui::kBottom, {0, 4}, {136, 24}), term,
                 {.size = kSmallText, .color = kMutedText});
    }
}

/// It is drawn once and stays up while the mode's scene is built, so nothing on it may wait for a frame.
template <class Move>
SceneBuild buildBriefing(Scene& scene, std::string topic, std::string picture) {
    // topic and picture come by value because this is a coroutine: its frame keeps its own
    // strings, whereas references to the callers' temporaries could dangle if the body ran later.
    Object& canvas = addCanvas(scene, "Canvas");
    canvas.get<ui::Canvas>()->expand = false;
    canvas.add<canvasCs>();
    canvas.add<Move>();
    Object& page = addBackdrop(canvas, "Page");
    addWordmark(page, ui::kCentre, {-454, 300}, 36);
    addIcon(page, "Picture", Placement::at(ui::kCentre, {310, 50}, {540, 405}), picture, kWhite);

    const auto row = [](float y, float height) { return Placement::at(ui::kCentre, {-290, y}, {580, height}); };
    addSectionLabel(page, row(224, 24), "loading.loading");
    addLabel(page, "Mode", row(178, 66), topic + ".name",
             {.size = 52, .weight = FontWeight::Bold, .align = ui::kLeftEdge});
    addLabel(page, "About", row(120, 50), topic + ".about", {.size = 20, .color = kMutedText, .align = ui::kTopLeft});
    // The tips are centred at 38, -34 and -106; with a height of 64, the step of 72 leaves 8
    // between them. Their terms count from 1, as in "mode.parking.tip1".
    for (int i = 1; i <= 3; ++i) {
        Object& tip = addBox(page, "Tip", row(110 - 72 * float(i), 64));
        Object& disc = addImage(tip, "Disc", Placement::at(ui::kLeftEdge, {}, Vec2(40)), ui::Sprite::rounded(kPill),
                                kAccent.withAlpha(0.16f))
                           .object();
        addIcon(disc, "Icon", Placement::fill(9), "check", kAccent);
        addLabel(tip, "Tip", Placement::at(ui::kRightEdge, {}, {524, 60}), format("{}.tip{}", topic, i),
                 {.size = 19, .align = ui::kLeftEdge});
    }
    addKeyLegend(page);
    co_return;
}

struct Option {
    const char* name;
    CardStyle card;
    void (SceneMove_Racing::*choose)();
    const char* picture = nullptr;
};

/// Gives the cover a frame on the screen before the load stops everything.
Routine chooseBehindCover(SceneMove_Racing& script, void (SceneMove_Racing::*choose)()) {
    co_await nextFrame();
    (script.*choose)();
}

/// A mode's title over its two options, and the way back.
void addChoiceScreen(Scene& scene, const std::string& topic, const std::array<Option, 2>& options) {
    Object& canvas = addCanvas(scene, "Canvas", Depth::Menu);
    AudioSource& click = addSound(canvas, Sound::ButtonClick);
    auto& choice = canvas.add<SceneMove_Racing>();
    LoadingScreen& loading = addLoadingScreen(scene, click);

    Object& heading = addPanel(canvas, "Heading", Placement::at(ui::kTop, {0, -28}, {520, 96}));
    addLabel(heading, "Mode", Placement::at(ui::kTop, {0, -10}, {480, 48}), topic + ".name",
             {.size = 38, .weight = FontWeight::Bold});
    addLabel(heading, "Question", Placement::at(ui::kBottom, {0, 12}, {480, 24}), topic + ".choose",
             {.size = 18, .color = kMutedText});
    // x flips its sign after each card, so two cards of 360 stand at -190 and 190 with 20 between
    // them. A third would land on the first.
    for (float x = -190; const Option& option : options) {
        const Placement place = option.picture ? Placement::at(ui::kCentre, {x, -52}, {360, 492})
                                               : Placement::at(ui::kBottom, {x, 36}, {360, 116});
        ui::Button& card = addCard(canvas, option.name, place, option.card);
        if (option.picture)
            addIcon(card.object(), "Picture", Placement::at(ui::kBottom, {0, 10}, {340, 359}), option.picture, kWhite);
        // choose is copied into the handler, since the options array is a temporary of the caller
        // and is gone by the time of a click.
        card.onClick.subscribe(choice, [&choice, &loading, choose = option.choose] {
            loading.ButtonSound->play();
            loading.FadeScreen->show();
            choice.startRoutine(chooseBehindCover(choice, choose));
        });
        x = -x;
    }
    addButton(canvas, "Pu3", Placement::at(ui::kTopLeft, {kScreenMargin, -28}, {150, kButtonHeight}),
              {.term = "common.back", .icon = "back", .tone = Tone::Glass, .key = Key::Escape})
        .onClick.subscribe(loading, &LoadingScreen::Pu3);
}

} // namespace

SceneBuild buildLoadingFunctionTest(Scene& scene) {
    return buildBriefing<SceneMove_Gi>(scene, "mode.function", "picture_course");
}

SceneBuild buildLoadingCity(Scene& scene) {
    // The city serves two modes, so the stored mode picks the topic. It is read at the call
    // itself, as this function is no coroutine.
    const bool test = storedMode(scene.game().prefs()) == Mode::RoadTest;
    return buildBriefing<SceneMove_Ju>(scene, test ? "mode.road" : "mode.free", "picture_junction");
}

SceneBuild buildLoadingParking(Scene& scene) {
    return buildBriefing<SceneMove_Pa>(scene, "mode.parking", "picture_parking");
}

SceneBuild buildLoadingPlayground(Scene& scene) {
    return buildBriefing<SceneMove_Play>(scene, "mode.playground", "picture_playground");
}

SceneBuild buildLoadingRaceTrack(Scene& scene) {
    addChoiceScreen(scene, "mode.race",
                    {{{"Freejuhang", {"mode_road", "choice.freeRun", true}, &SceneMove_Racing::Freejuhang},
                      {"TimeAttack", {"clock", "choice.timeAttack", true}, &SceneMove_Racing::TimeAttack}}});
    Object& turntable = buildStudio(scene);
    addChosenCar(turntable);
    addTrophy(scene.addObject("Plinth", {2.1f, 0, 3.3f}));

    const Pose view = studioViewpoint(130, 8, 10);
    Object& camera = scene.addObject("Camera", view.position, view.rotation);
    addStudioCamera(camera);
    auto& orbit = camera.add<MouseOrbit2>();
    orbit.target = scene.addObject("Focus", kStudioFocus);
    // The orbit starts where the camera was just placed: 10 is also the distance given to
    // studioViewpoint, and the pitch of 8 lies between the limits of 2 and 45. Change them
    // together, or the view can jump when the orbit takes over.
    orbit.distance = 10;
    orbit.distanceMin = 7;
    orbit.distanceMax = 13;
    orbit.yMinLimit = 2;
    orbit.yMaxLimit = 45;
    co_return;
}

SceneBuild buildLoadingNewCity(Scene& scene) {
    addChoiceScreen(
        scene, "mode.city",
        {{{"NewCityDay", {"sun", "choice.day", true}, &SceneMove_Racing::NewCityDay, "picture_day"},
          {"NewCityNight", {"moon", "choice.night", true}, &SceneMove_Racing::NewCityNight, "picture_night"}}});

    // The pictures hang in a starry sky, which the pointer turns.
    scene.shared<Environment>() = Environment::space();
    Object& camera = scene.addObject("Camera");
    camera.add<Camera>();
    camera.add<AudioListener>();
    camera.add<RoatateCamera>().senstivity = 0.5f;
    co_return;
}

} // namespace rw::content
