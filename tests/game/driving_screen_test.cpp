/*
 * Builds the driving screen without a car and checks that its controls are big enough, not cut off
 * and not overlapping, in several variants and with the pause menu or the tuning panel open. The
 * layout check is itself tried on deliberate faults, since the other tests rely on it. Two further
 * tests use the screen on a real car to change gear by keys, and look for blank icons.
 */
#include "content/screens/driving_screen.hpp"

#include "cockpit/virtualjoystick.hpp"
#include "content/screens/pause_menu.hpp"
#include "content/screens/tuning_panel.hpp"
#include "engine/core/assets.hpp"
#include "game/game_test.hpp"
#include "game/layout_check.hpp"

namespace rw::content {
namespace {

using testing::ContainsRegex;
using testing::UnorderedElementsAre;

/// The screen alone, without a car.
class DrivingScreenTest : public testing::Test {
protected:
    DrivingScreenTest() { game.load("Empty"); }

    void showPanel() {
        for (Object* part : screen().panel->children())
            part->show();
    }
    // Built on first use and kept, so a test that never asks for the screen, such as the one with
    // deliberate faults, has the scene to itself.
    DrivingScreen& screen() {
        if (!screen_)
            screen_ = addDrivingScreen(game.scene().addObject("Rig"));
        return *screen_;
    }

    // Static because it is called to initialise the game member, while the fixture is still being
    // constructed.
    static playtest::DriverSettings emptyScene() {
        playtest::DriverSettings settings;
        // The co_return makes the lambda a coroutine, which is how it can yield a SceneBuild
        // although it adds nothing to the scene.
        settings.extraScenes.push_back({"Empty", [](Scene&) -> SceneBuild { co_return; }});
        return settings;
    }

    // Declared ahead of the screen, so it is destroyed after it: members go in reverse order.
    PlayedGame game{emptyScene()};

private:
    std::optional<DrivingScreen> screen_;
};

TEST_F(DrivingScreenTest, LayoutCheckFindsSmallCutOffAndOverlappingControls) {
    Object& canvas = addCanvas(game.scene(), "Canvas");
    addIconButton(canvas, "small", Placement::at(ui::kTop, {}, {60, 40}), "car");
    addIconButton(canvas, "cut", Placement::at(ui::kLeftEdge, {-5, 0}, {60, 60}), "car");
    addIconButton(canvas, "under", sized({60, 60}), "car");
    addIconButton(canvas, "over", sized({60, 60}), "car");
    // The matcher also fails on a fault beyond these three, so it catches false alarms as well as
    // misses.
    EXPECT_THAT(layoutFaults(game),
                UnorderedElementsAre(ContainsRegex("small is too small"), ContainsRegex("cut is cut off"),
                                     ContainsRegex("over overlaps .*under")));
}

TEST_F(DrivingScreenTest, FitsWithEveryKindOfGearsAndPedals) {
    screen().getOut->object().show();
    screen().gears.lockHint->show();
    // Pads an empty string with the letter w to 40 characters, twice: two long words of a wide
    // letter, with a single space to break the line at.
    screen().instruction->setText(format("{0:w<40} {0:w<40}", ""));
    for (int i = 0; i < 9; ++i)
        addIconButton(*screen().carMenu, "part", sized(kSwitchSize), "door");
    expectSoundLayout(game);

    // A quarter turn about y sets the automatic's panel edge-on to the viewer, and 0 turns the
    // manual one to face him. The rest of the test swaps the pedals and the get-out button for
    // their alternatives in the same way.
    screen().gears.automatic->setLocalEulerAngles({0, 90, 0});
    screen().gears.manual->setLocalEulerAngles({0, 0, 0});
    const PedalControls& pedals = screen().pedals;
    pedals.clutch.button->object().show();
    pedals.accelerator.button->object().hide();
    pedals.brake.button->object().hide();
    pedals.slideAccelerator.slider->object().show();
    pedals.slideBrake.slider->object().show();
    screen().getOut->object().hide();
    screen().getOutLocked->show();
    screen().getOutReason->setTerm("drive.get_out.door");
    expectSoundLayout(game);
}

TEST_F(DrivingScreenTest, PauseMenuFitsAndShutsOffTheCockpit) {
    addPauseMenu(*screen().panel).damage->object().show();
    showPanel();
    expectSoundLayout(game);
    EXPECT_TRUE(game.control("CONTINUEButton"));
    EXPECT_FALSE(game.control("keysw"));
}

TEST_F(DrivingScreenTest, TuningPanelFitsAndLeavesTheControlsFree) {
    addTuningPanel(*screen().panel);
    showPanel();
    expectSoundLayout(game);
    for (const char* name : {"keysw", "brakeenter", "slider", "allowlightSW2", "TireSliderWD"})
        EXPECT_TRUE(game.control(name)) << name;
}

TEST(DrivingScreenOnTheRig, FitsAndChangesGearByKeysOnlyWithTheClutchDown) {
    PlayedGame game;
    game.enter(scenes::Parking, Mode::Parking, CarSlot::Packhorse);
    game.run(1);
    expectSoundLayout(game);

    const virtualjoystick& stick = game.the<virtualjoystick>();
    game.press(Key::Num1);
    EXPECT_EQ(stick.GearNum, 0);
    // The clutch stays down through the whole loop; the frame lets the cockpit take it in before
    // the first gear key.
    game.key(Key::C, true);
    game.frame();
    // Along a row too, which a finger can do only through neutral.
    for (const int gear : {1, 3, 5, 6, 4, 2, 0}) {
        // Relies on the digit keys having consecutive codes: Num0 + 3 is Num3.
        game.press(Key(int(Key::Num0) + gear));
        EXPECT_EQ(stick.GearNum, gear);
    }
}

TEST(Icons, AllHaveInk) {
    for (const std::string& icon : listAssets("icons"))
        EXPECT_TRUE(std::ranges::any_of(Bitmap::load(icon, {48, 48}).pixels, [](auto pixel) { return pixel.w > 128; }))
            << icon;
}

} // namespace
} // namespace rw::content
