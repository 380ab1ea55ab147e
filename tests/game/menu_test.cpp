/*
 * Plays the front end as a player would, by taps, drags and keys on named controls, and checks the
 * scene that is reached, the stored preferences and the paint of the car. Each test starts a game
 * of its own and walks through it in order, since a control can be tapped only once an earlier
 * step has brought it up. What has to outlast a change of scene is looked for on the far side of
 * that change.
 */
#include <unistd.h>

#include "common/build_settings.hpp"
#include "common/palette.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "game/front_end.hpp"
#include "game/layout_check.hpp"
#include "shell/adverts/adquill_manager.hpp"
#include "shell/cameras/orbit_cameras.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

using testing::ElementsAre;

/// An empty scene stands in for any mode that the build lacks, so that the menu shows every button.
playtest::DriverSettings withEveryMode() {
    playtest::DriverSettings settings;
    // The coroutine ends at once and builds nothing, which is enough for tests that look only at
    // the scene reached and the mode stored.
    for (scenes::Name name : {scenes::FunctionTest, scenes::City, scenes::RaceTrack, scenes::Connect,
                              scenes::NewCityDay, scenes::NewCityNight})
        settings.extraScenes.push_back({std::string(name), [](Scene&) -> SceneBuild { co_return; }});
    return settings;
}

TEST(Menu, AFirstVisitLeadsToAPaintedCarOnTheRoadAndIsRemembered) {
    // The process number keeps runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / format("roadworthy-first-visit-{}", getpid());
    {
        // This game ends with the block, before the next one opens the same folder, so whatever
        // the second knows it has read from there.
        FrontEnd game({.dataFolder = folder, .extraScenes = {}});
        game.load(scenes::Intro);
        game.run(0.5f);
        for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
            game.touch(0, phase, {600, 300});
        ASSERT_TRUE(game.arrivesIn(scenes::Menu));
        EXPECT_EQ(game.shownCar(), kDefaultCar);
        EXPECT_EQ(game.prefs().getInt(pref::DamageActive), 1);
        EXPECT_FALSE(game.control("CarSelect")) << "the language comes first";

        game.tap("buttonclick13");
        game.changeView("CarSelect");
        game.tap("showNextCar");
        // The swatches are named by their index in kPalette, hence kPalette[6] below.
        game.tap("6");
        game.run(1.5f);
        game.changeView("CarSelectok");
        game.tap("Pu12");
        ASSERT_TRUE(game.arrivesIn(scenes::Parking));
        EXPECT_EQ(storedMode(game.prefs()), Mode::Parking);
        EXPECT_EQ(restingPaint(game.the<CarControleScriptAndroid>().object()), kPalette[6]);

        game.run(2);
        game.runUntil([&] { return game.control("pause").has_value(); }, 4); // The driver gets in first.
        game.tap("pause");
        game.tap("HOMEButton");
        ASSERT_TRUE(game.arrivesIn(scenes::Menu));
        EXPECT_TRUE(game.control("CarSelect"));
    }
    FrontEnd again({.dataFolder = folder, .extraScenes = {}});
    again.load(scenes::Menu);
    again.run(0.2f);
    // This is Lumo in Korean, so it covers both the car and the language chosen in the first game.
    EXPECT_TRUE(again.shows("루모"));
    EXPECT_EQ(restingPaint(again.shownModel()), kPalette[6]);
    // On the first visit this button was missing until a language was chosen; now it is there at
    // once.
    EXPECT_TRUE(again.control("CarSelect"));
    std::filesystem::remove_all(folder);
}

TEST(Menu, EachModeButtonLeadsToItsScene) {
    struct Way {
        // Tapped in this order from the menu; the last one leaves it.
        std::vector<std::string> taps;
        scenes::Name scene;
        // What the store holds on arrival. Practice has no mode of its own and leaves Menu there.
        Mode mode;
    };
    const Way ways[] = {
        {{"Pu1"}, scenes::FunctionTest, Mode::FunctionTest},
        {{"Pu2"}, scenes::City, Mode::RoadTest},
        {{"FreeJuhang", "Pu4"}, scenes::City, Mode::FreeDriving},
        {{"Pu9", "TimeAttack"}, scenes::RaceTrack, Mode::RaceTrack},
        {{"Pu11"}, scenes::Playground, Mode::Playground},
        {{"Pu15"}, scenes::Connect, Mode::Playground},
        {{"Pu20", "NewCityNight"}, scenes::NewCityNight, Mode::NewCity},
        {{"Practice"}, scenes::Practice, Mode::Menu},
    };
    FrontEnd game(withEveryMode());
    for (const Way& way : ways) {
        SCOPED_TRACE(way.taps.front());
        // Back to the menu for each row, so that no row builds on the scene the last one reached.
        game.openMenu();
        for (const std::string& name : way.taps) {
            // A second button such as TimeAttack may come up only after the first tap, so it gets
            // a second to appear.
            ASSERT_TRUE(game.runUntil([&] { return game.control(name).has_value(); }, 1));
            game.tap(name);
        }
        EXPECT_TRUE(game.arrivesIn(way.scene));
        EXPECT_EQ(storedMode(game.prefs()), way.mode);
    }
}

TEST(Menu, EveryControlShowsItsKeyAndTheKeysWorkThem) {
    FrontEnd game(withEveryMode());
    game.prefs().setInt(pref::Language, kKorean.number); // Which shows the second way into the function test.
    game.prefs().setString(pref::Language2, std::string(kKorean.culture));
    // Entered after the language is stored, so that the menu comes up in Korean.
    game.enter(scenes::Menu, Mode::Menu, kDefaultCar);
    game.run(0.2f);
    // Without this button the check of the keys would pass and leave it out.
    ASSERT_TRUE(game.control("GinungButton"));
    EXPECT_THAT(controlsWithoutKeys(game), testing::IsEmpty());

    // In the garage only the swatches of the palette go without: there are too many for the free keys.
    const auto garage = [&] {
        std::vector<std::string> missing = controlsWithoutKeys(game);
        std::erase_if(missing, [](const std::string& path) { return path.find("/Swatches/") != std::string::npos; });
        return missing;
    };
    game.press(Key::G);
    game.run(2.1f);
    ASSERT_TRUE(game.control("leaveGarage"));
    EXPECT_THAT(garage(), testing::IsEmpty());
    // The count bounds the search: if the Bruiser never comes up, the loop still ends and the
    // check for GoGod fails.
    for (int car = 0; car < kCarSlotCount && game.shownCar() != CarSlot::Bruiser; ++car) // Locked, with a video.
        game.press(Key::Right);
    EXPECT_TRUE(game.control("GoGod"));
    EXPECT_THAT(garage(), testing::IsEmpty());

    game.press(Key::Escape);
    game.run(2.1f);
    EXPECT_TRUE(game.control("CarSelect")) << "Escape leads back to the menu";
    EXPECT_EQ(game.shownCar(), kDefaultCar) << "with the car that was taken before";
    // The Bruiser was the last car looked at, so this shows that browsing alone stores nothing.
    EXPECT_EQ(pref::storedCar(game.prefs()), kDefaultCar);
    game.press(Key::Num5);
    EXPECT_TRUE(game.arrivesIn(scenes::LoadingRaceTrack));
}

TEST(Menu, TheBusTakesNoTestsAndLicencesShowAsBadges) {
    FrontEnd game(withEveryMode());
    // Only one of the two tests is passed, so one badge has to show and the other must not.
    game.prefs().setInt(pref::FreeJuhang1, 1);
    game.openMenu();
    EXPECT_TRUE(game.control("Pu1") && game.control("Pu2"));
    game.openMenu(CarSlot::Metroliner);
    EXPECT_FALSE(game.control("Pu1") || game.control("Pu2"));
    EXPECT_TRUE(game.shows("not taken by bus"));
    EXPECT_TRUE(game.shows("Function test passed"));
    EXPECT_FALSE(game.shows("Road test passed"));
}

TEST(Menu, SoundOffHoldsInEveryScene) {
    FrontEnd game;
    game.openMenu();
    // Mutes in the options, then passes through the settings and the menu on the way to the car
    // park, so the choice has to survive three changes of scene.
    for (const char* name : {"openOptions", "DisableAudioButton", "closeOptions", "Settings", "BackToMenu", "Pu12"}) {
        game.run(0.1f);
        game.tap(name);
    }
    ASSERT_TRUE(game.arrivesIn(scenes::Parking));
    EXPECT_TRUE(game.game().audio().muted);
    game.run(2);
    game.runUntil([&] { return game.control("pause").has_value(); }, 4); // The driver gets in first.
    game.tap("pause");
    EXPECT_TRUE(game.game().audio().muted);
    game.tap("SoundToggle");
    EXPECT_FALSE(game.game().audio().muted);
    // Despite its name, the key is 0 while the sound is on.
    EXPECT_EQ(game.prefs().getInt(pref::AudioActive), 0);
}

TEST(Menu, ACarPaintedOnTheRoadKeepsItsColourAtHome) {
    FrontEnd game;
    game.enter(scenes::Parking, Mode::Parking, CarSlot::Vesper);
    game.run(1);
    game.tap("UpBtn");
    game.tap("ColorChk");
    // Checked while the swatches are open, when the screen is at its fullest.
    expectSoundLayout(game);
    game.tap("8");
    game.run(1.5f);
    EXPECT_EQ(restingPaint(game.the<CarControleScriptAndroid>().object()), kPalette[8]);
    game.tap("ColorChk");
    EXPECT_FALSE(game.control("8"));
    // Colours are stored for each car separately, so the menu has to open with the same one.
    game.openMenu(CarSlot::Vesper);
    EXPECT_EQ(restingPaint(game.shownModel()), kPalette[8]);
}

TEST(Menu, EachOptionWritesItsOwnKey) {
    const std::pair<const char*, pref::Key> options[] = {{"DisablePersonButton", pref::PersonActive},
                                                         {"FPSButton", pref::FPSActive},
                                                         {"NitroButton", pref::NitroActive},
                                                         {"DamageButton", pref::DamageActive},
                                                         {"NaviButton", pref::NaviActive}};
    FrontEnd game;
    game.openMenu();
    storeMode(game.prefs(), Mode::FunctionTest); // As after quitting in the middle of it.
    game.tap("openOptions");
    for (const auto& [toggle, key] : options) {
        // Checked just before each tap, so a toggle that also wrote a later key is caught: had the
        // first one set NitroActive, the third round would find 1 here.
        EXPECT_EQ(game.prefs().getInt(key), 0) << key;
        game.tap(toggle);
        EXPECT_EQ(game.prefs().getInt(key), 1) << key;
    }
    EXPECT_EQ(game.game().display().targetFrameRate, 30);
}

TEST(Menu, LinksShowOnlyWhenTheyAreSetToAWebAddress) {
    FrontEnd game;
    std::vector<std::string> opened;
    // Collects the addresses instead of opening them.
    game.game().linkOpener = [&](const std::string& url) { opened.push_back(url); };
    // Has to be a reference: a copy would leave the game's own settings as they were.
    auto& build = game.game().shared<BuildSettings>();
    build.channelKorean = "https://example.org/ko";
    build.storeLink = "file:///etc/passwd";
    game.openMenu();
    // Each is missing for its own reason: the store link is a file and not a web address, and the
    // channel is set for Korean only, which is chosen just below.
    EXPECT_FALSE(game.control("openChannel") || game.control("NewGameGo"));
    for (const char* name : {"language", "buttonclick13", "openChannel"})
        game.tap(name);
    EXPECT_THAT(opened, ElementsAre("https://example.org/ko"));
}

TEST(Menu, TheAdvertShowsOnceAndAFailedLoadIsHarmless) {
    FrontEnd game;
    game.openMenu();
    game.tap("ShowInterstitialAd");
    EXPECT_FALSE(game.control("CarSelect"));
    game.tap("closeAdvert");
    EXPECT_TRUE(game.control("CarSelect"));
    // The advert is used up once it has been shown.
    EXPECT_FALSE(game.the<AdquillManager>().isReady());

    // No advert loads for this unit, so the tap below must leave the menu in reach and not cover
    // it with an empty advert.
    game.game().shared<BuildSettings>().adUnit = "unknown";
    game.openMenu();
    game.tap("ShowInterstitialAd");
    EXPECT_TRUE(game.control("CarSelect"));
}

TEST(Settings, ChoicesApplyAtLaunchAndNothingChangesUnchosen) {
    FrontEnd game;
    Display& display = game.game().display();
    // The second visit would show anything that merely opening the screen in the first had stored
    // or changed.
    for (int visit = 0; visit < 2; ++visit) {
        game.load(scenes::Settings);
        game.run(0.1f);
        EXPECT_EQ(display.qualityLevel, 2);
        EXPECT_FALSE(display.fullScreen);
    }
    game.tap("Fantastic");
    game.tap("sixteenXnine");
    game.tap("MasterVolChangeValue");
    EXPECT_NEAR(game.game().audio().masterVolume, -40, 1);

    // Resets the game's own display, as a fresh launch would, so the values below can only come
    // from what was stored.
    display = {};
    game.load(scenes::Intro);
    EXPECT_EQ(display.qualityLevel, 5);
    EXPECT_EQ(display.renderSize, Int2(1600, 900));
    EXPECT_TRUE(display.fullScreen);
}

TEST(Settings, ThePreviewOrbitsOnlyForADragBesideThePanel) {
    FrontEnd game;
    game.load(scenes::Settings);
    game.run(0.5f);
    const Object& camera = *game.scene().find("Camera_Touch");
    const float yaw = camera.eulerAngles().y;
    // Starts on the panel, so the camera must not turn at all.
    game.drag({200, 680}, {100, 0});
    EXPECT_EQ(camera.eulerAngles().y, yaw);
    // 100 px across turn it by 24 degrees, 0.24 for each pixel. The 300 px of height are there to
    // push the pitch to its limit of 3 degrees.
    game.drag({900, 400}, {100, 300});
    EXPECT_NEAR(camera.eulerAngles().y, yaw + 24, 0.1f);
    EXPECT_NEAR(camera.eulerAngles().x, 3, 0.1f) << "it stops above the floor";
}

TEST(Settings, ThePreviewFacesTheBusAndAPinchStopsShortOfIt) {
    FrontEnd game;
    game.enter(scenes::Settings, Mode::Menu, CarSlot::Metroliner);
    game.run(0.5f);
    const Object& camera = *game.scene().find("Camera_Touch");
    // The bus stands at the origin, so the direction to it is the camera's position negated; 0.99
    // allows about 8 degrees off.
    EXPECT_GT(dot(camera.forward(), normalized(-camera.position())), 0.99f);

    // Two fingers, one above the other, close from 600 px apart to 20 in 30 steps, with a frame
    // after each so that the camera follows them.
    for (float spread = 600; spread > 0; spread -= 20) {
        const TouchPhase phase = spread == 600 ? TouchPhase::Began : TouchPhase::Moved;
        game.touch(0, phase, {900, 360 + spread / 2});
        game.touch(1, phase, {900, 360 - spread / 2});
        game.frame();
    }
    // The pinch asks for more than the limit allows, so the distance ends exactly on it.
    EXPECT_EQ(game.the<CameraMove>().distance, 7);
}

TEST(Menu, AChoiceScreenLeadsBackToTheMenu) {
    FrontEnd game;
    game.openMenu();
    game.enter(scenes::LoadingRaceTrack, Mode::RaceTrack);
    game.tap("Pu3");
    EXPECT_TRUE(game.arrivesIn(scenes::Menu));
    // Entering had stored RaceTrack; going back without a choice has to undo that.
    EXPECT_EQ(storedMode(game.prefs()), Mode::Menu);
}

TEST(Settings, StoredValuesOutOfRangeFallBack) {
    FrontEnd game;
    game.prefs().setInt(pref::xResolution, 99999);
    game.prefs().setInt(pref::yResolution, -5);
    game.prefs().setInt(pref::GraphicsQuality, 4);
    // Set on the Lumo because the unknown slot 77 below falls back to it, so both fallbacks meet
    // in one menu.
    game.prefs().setInt(pref::carcolnum(CarSlot::Lumo), 500);
    game.openMenu(CarSlot(77));
    EXPECT_EQ(game.game().display().qualityLevel, 2);
    EXPECT_FALSE(game.game().display().renderSize);
    EXPECT_EQ(game.shownCar(), CarSlot::Lumo);
    // A colour number outside the palette leaves the car in the colour of its own material.
    EXPECT_EQ(restingPaint(game.shownModel()), paintMaterials(game.shownModel()).at(0)->color);
}

TEST(Menu, EveryScreenFitsEveryShapeInBothLanguages) {
    FrontEnd game(withEveryMode());
    // Both tests count as passed, so that the badges take up their room as well.
    game.prefs().setInt(pref::FreeJuhang1, 1);
    game.prefs().setInt(pref::FreeJuhang2, 1);
    game.openMenu();
    // The order is a path through the menu: what closes a panel follows what opens it, and
    // Settings comes last because it leaves the menu.
    for (const char* name : {"language", "buttonclick13", "openOptions", "closeOptions", "quit", "stay", "FreeJuhang",
                             "FreeWinClose", "ShowInterstitialAd", "closeAdvert", "Settings"}) {
        SCOPED_TRACE(name);
        game.tap(name);
        expectSoundLayout(game);
    }
    // A locked car with a video, which brings the extra button GoGod into the garage.
    game.openGarage(CarSlot::Bruiser);
    expectSoundLayout(game);
    for (scenes::Name scene : {scenes::LoadingRaceTrack, scenes::LoadingNewCity, scenes::RewardVideo}) {
        game.load(scene);
        expectSoundLayout(game);
    }
    // These fit themselves to the screen once, when they are made.
    for (const Int2& shape : kScreenShapes) {
        // The size is set before the scene is entered, and the scene is entered anew for each
        // shape. expectSoundLayout would resize a screen that has already been laid out.
        game.game().display().size = shape;
        game.game().enterScene(scenes::LoadingCity);
        EXPECT_THAT(layoutFaults(game), testing::IsEmpty());
    }
}

} // namespace
} // namespace rw
