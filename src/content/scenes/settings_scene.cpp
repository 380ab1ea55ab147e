/*
 * Builds the settings scene: a column of choices and a volume slider at the left, and beside it a
 * car that can be turned by dragging. A click on a choice calls a method of the Settings script.
 * The lit state does not come from that click: when the script raises onApplied, each toggle
 * compares its own index with the stored preference. The script has to exist before the column is
 * built, because the toggles and the slider subscribe to it.
 */
#include "content/scenes/shell_scenes.hpp"
#include "content/screens/front_end_kit.hpp"
#include "content/showroom/studio.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/services/display.hpp"
#include "shell/cameras/orbit_cameras.hpp"
#include "shell/options/settings.hpp"

namespace rw::content {
namespace {

using namespace theme;

constexpr float kWidth = 470;

// The name is used twice, for the button's object and as the end of its term: High gives
// settings.High. The member function is what a click calls.
struct Choice {
    const char* name;
    void (Settings::*choose)();
};
// The order has to be that of kResolutions, as a button's index here is looked up there.
constexpr Choice kSizes[] = {{"eightXfourfifty", &Settings::eightXfourfifty},
                             {"twelveeightyXseventwenty", &Settings::twelveeightyXseventwenty},
                             {"sixteenXnine", &Settings::sixteenXnine},
                             {"ninetwentyXteneighty", &Settings::ninetwentyXteneighty}};
// The index is cast to QualityPreset, so the order has to follow its values: the button at 2,
// High, lights when QualityPreset(2) is stored.
constexpr Choice kQualities[] = {{"Fastest", &Settings::Fastest},
                                 {"Normal", &Settings::Normal},
                                 {"High", &Settings::High},
                                 {"Fantastic", &Settings::Fantastic}};

/// Four buttons, of which the one that `isStored` names is lit.
void addChoices(Object& column, Settings& settings, std::span<const Choice> choices, AudioSource& click,
                const std::function<bool(std::size_t)>& isStored) {
    Object& grid = addStack(column, "Choices", sized({kWidth, 124}), ui::Stack::Direction::Right);
    grid.get<ui::Stack>()->wrapAfter = 2;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        ui::Toggle& toggle = addChoice(grid, choices[i].name, sized({(kWidth - kGap) / 2, 50}),
                                       {.term = format("settings.{}", choices[i].name)});
        toggle.onClick.subscribe(click, &AudioSource::play);
        toggle.onClick.subscribe(settings, choices[i].choose);
        // isStored is copied into the handler, since the function that the caller passed is a
        // temporary and is gone once addChoices has returned.
        settings.onApplied.subscribe(toggle, [&toggle, isStored, i] { toggle.setOn(isStored(i)); });
    }
}

/// The car beside the settings shows what they do, and can be dragged round.
void addPreview(Scene& scene, Object& canvas) {
    Object& turntable = buildStudio(scene);
    addChosenCar(turntable);
    // For the bus CameraMove sets a local position of its own, so the yaw has to be the parent's.
    const Pose view = studioViewpoint(0, 10, 10);
    Object& pivot =
        scene.addObject("CameraRig", {}, euler(0, 140, 0)).addChild("Camera_Touch", view.position, view.rotation);
    // The 11 degrees sit on a child, so that CameraMove, which works on the parent, leaves them
    // alone and the view stays turned aside.
    addStudioCamera(pivot.addChild("Lens", {}, euler(0, -11, 0)));
    auto& orbit = pivot.add<CameraMove>();
    orbit.target = turntable;
    orbit.yOffset = kStudioFocus.y;
    orbit.distance = 10;
    orbit.pinchSpeed = 0.1f;
    orbit.nearest = 7;
    orbit.furthest = 13;
    orbit.xSpeed = orbit.ySpeed = 12;
    orbit.yMinLimit = 3;
    orbit.yMaxLimit = 45;
    orbit.isGarage = true;

    // Stretched over the canvas, less the column's width and two margins. The box hangs from the
    // right edge, so the part left out is at the left, and a drag on the volume slider does not
    // turn the car as well.
    Object& area = addBox(canvas, "EnableDrag", {{0, 0}, {1, 1}, ui::kRightEdge, {}, {-kWidth - 2 * kScreenMargin, 0}});
    auto& drag = area.add<DragCamera>();
    drag.cm = orbit;
    auto& touch = area.add<ui::Control>();
    touch.onDown.subscribe(drag, [&drag](const ui::Pointer&) { drag.EnableDrag(true); });
    touch.onUp.subscribe(drag, [&drag](const ui::Pointer&) { drag.EnableDrag(false); });
}

} // namespace

SceneBuild buildSettings(Scene& scene) {
    Object& canvas = addCanvas(scene, "Canvas", Depth::Menu);
    auto& settings = canvas.add<Settings>();
    AudioSource& click = addSound(canvas, Sound::ButtonClick);
    addPreview(scene, canvas);
    addLeftShade(canvas, 700);

    Object& column = addStack(canvas, "Column", Placement::at(ui::kLeftEdge, {kScreenMargin, 0}, {kWidth, 640}),
                              ui::Stack::Direction::Down, 6);
    addLabel(column, "Title", sized({kWidth, 70}), "settings.title",
             {.size = 40, .weight = FontWeight::Bold, .align = ui::kTopLeft});
    const Preferences& prefs = scene.game().prefs();
    addSectionLabel(column, sized({kWidth, 24}), "settings.resolution");
    addChoices(column, settings, kSizes, click,
               [&prefs](std::size_t i) { return storedResolution(prefs) == kResolutions[i]; });
    addSectionLabel(column, sized({kWidth, 24}), "settings.quality");
    addChoices(column, settings, kQualities, click,
               [&prefs](std::size_t i) { return storedQuality(prefs) == QualityPreset(i); });

    addSectionLabel(column, sized({kWidth, 24}), "settings.volume");
    Object& volume = addPanel(column, "Volume", sized({kWidth, 60}), kControl, kControlRadius);
    addIcon(volume, "Icon", Placement::at(ui::kLeftEdge, {16, 0}, Vec2(28)), "sound");
    settings.masterSlider = addSlider(volume, "MasterVolChangeValue",
                                      Placement::at(ui::kRightEdge, {-20, 0}, {kWidth - 84, 48}), {.value = 1});
    settings.masterSlider->onChange.subscribe(settings, &Settings::MasterVolChangeValue);
    // The volume follows the slider during the drag, but the click waits for the release, or it
    // would sound at every change.
    settings.masterSlider->onUp.subscribe(click, &AudioSource::play);

    Object& footer = addBox(column, "Footer", sized({kWidth, 130}));
    addButton(footer, "BackToMenu", Placement::at(ui::kBottomLeft, {}, {200, kButtonHeight}),
              {.term = "common.back", .icon = "back", .tone = Tone::Primary, .key = Key::Escape})
        .onClick.subscribe(settings, &Settings::BackToMenu);
    co_return;
}

} // namespace rw::content
