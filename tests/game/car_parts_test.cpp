/*
 * Presses the buttons that open doors, roofs, spoilers and the like, and checks by the positions
 * of the meshes that the parts move and return. pictureOf takes a snapshot, alike compares two of
 * them, and openAndShut runs one button through a full cycle between snapshots. The rows of
 * kModels feed that cycle twice, once on the road and once in the showroom. The remaining tests
 * cover how parts depend on each other, on the key and on the mode, and what nitro does to torque
 * and flames.
 */
#include <set>

#include "car_game.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "front_end.hpp"
#include "layout_check.hpp"
#include "vehicle/car/exhaust_flames.hpp"
#include "vehicle/hover/hovercraft_controller.hpp"
#include "vehicle/parts/part_toggle.hpp"

namespace rw {
namespace {

using enum CarSlot;

/// Where each mesh of a model is, for those that show. The wheels and the cabin have a life of their own.
using Picture = std::map<const MeshRenderer*, Mat4>;

// Positions are taken relative to the model, so a car that rolls or turns as a whole still gives
// the same picture. The keys are the renderers' addresses, so only pictures of the same loaded
// model can be compared.
Picture pictureOf(const Object& model) {
    Picture picture;
    const Mat4 toModel = glm::inverse(model.matrix());
    for (const Ref<MeshRenderer>& renderer : model.getAllInTree<MeshRenderer>()) {
        const std::string path = renderer->object().path();
        // The words are sought anywhere in the path. A disabled renderer leaves no entry, so
        // hiding a mesh changes the picture as much as moving it.
        if (renderer->enabled() && path.find("Wheel") == path.npos && path.find("Caliper") == path.npos &&
            path.find("Lamps") == path.npos)
            picture[renderer.get()] = toModel * renderer->object().matrix();
    }
    return picture;
}

// Pictures with different numbers of meshes are unequal at once. Otherwise the shifts of the four
// matrix columns are added up per mesh: a pure move of 0.02 gives 0.02 and counts as a difference,
// one of 0.005 does not.
bool alike(const Picture& a, const Picture& b) {
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) {
        float difference = 0;
        for (int column = 0; column < 4; ++column)
            difference += length(x.second[column] - y.second[column]);
        return x.first == y.first && difference < 0.01f;
    });
}

PartToggle& part(PlayedGame& game, std::string_view className) {
    for (const Ref<PartToggle>& toggle : game.scene().findComponents<PartToggle>())
        if (toggle->className() == className)
            return *toggle;
    // Throwing with the name makes a misspelt or missing button fail its test legibly, and lets
    // callers use the reference without a null check.
    throw std::invalid_argument(std::string(className));
}

// The same string is the name of the control to tap and of the toggle's class. The part must be
// shut on entry, because the first snapshot serves as the shut state at the end.
void openAndShut(PlayedGame& game, std::string_view button) {
    SCOPED_TRACE(button);
    const PartToggle& toggle = part(game, button);
    const Object& model = *toggle.object().parent();
    const float delay = toggle.kind().delay;
    const Picture shut = pictureOf(model);

    game.tap(button);
    // With a delay of 2 the second tap comes after 1.75 seconds of waiting, while the part is
    // still moving. It has to be ignored, or the part would end up shut at the check below.
    if (delay > 0) {
        game.run(delay - 0.25f);
        game.tap(button);
    }
    game.run(3.2f);
    EXPECT_TRUE(toggle.isOpen()) << "a press during the movement counted";
    EXPECT_FALSE(alike(pictureOf(model), shut)) << "nothing moved";
    EXPECT_EQ(toggle.pictures.front().image->sprite, toggle.pictures.front().on);

    game.tap(button);
    game.run(delay + 1.2f);
    EXPECT_TRUE(alike(pictureOf(model), shut)) << "it did not all return";
}

struct ModelButtons {
    CarSlot slot;
    std::vector<std::string_view> onRoad;
    // Left empty, the road's buttons are used in the showroom too. Scarlet needs its own list,
    // because its door answers to another name there, while Monarch uses BugattiSpoiler in both
    // places.
    std::optional<std::vector<std::string_view>> inShowroom{};
};

const ModelButtons kModels[] = {
    {Monarch, {"BugattiSpoiler"}},
    {Talon, {"AvenDoorL"}},
    {Vesper, {"R8DoorL"}},
    {Scarlet, {"FerrariDoorL_JU"}, {{"FerrariDoorL"}}},
    {Aria, {"LaFerrariDoorL", "LaferrariSpoiler"}},
    {Fenrir, {"LykanDoorL", "LykanSpoiler"}},
    {Razor, {"VenenoDoorL", "VenenoPolice"}},
    {RazorOpen, {"VenenoDoorL", "VenenoPoliceOpen", "VenenoPolice"}},
    {Meridian, {"G70DoorL", "G70Sunroof", "G70Trunk"}, {{"G70DoorLF", "G70Sunroof", "G70TrunkF"}}},
    {Bruiser, {"CamaroDoor", "CamaroWindow", "CamaroOpenCar"}},
    {Zephyr,
     {"MclarenDoor", "MclarenWindows", "MclarenOpen", "MclarenTrunk", "MclarenBody", "MclarenSpoiler"},
     {{"MclarenOpen", "MclarenSpoilerFirst"}}},
    {Ion, {"SianDoor", "SianWindow", "SianOpen", "SianTrunk", "SianSpoiler"}},
    {Apogee, {"BolideDoor", "BolideWindow"}},
    {Pulse,
     {"TeslaDoor", "TeslaWindows", "TeslaOpen", "TeslaTrunk", "TeslaSpoiler", "TeslaNeon"},
     {{"TeslaOpen", "TeslaSpoilerFirst", "TeslaNeon_First"}}},
    {Retrowave, {"N74Door"}},
    {Maverick, {"MustangDoor", "MustangTrunk", "MustangGun"}, {{"MustangDoor", "MustangTrunk"}}},
};

class PartButtons : public testing::TestWithParam<ModelButtons> {};

TEST_P(PartButtons, MoveTheirPartsAndBringThemBackOnTheRoad) {
    CarGame game(GetParam().slot);
    // The key is refused without the belt, so the belt comes first. The engine has to be on
    // because one of the listed parts, the neon, stays off without the key.
    game.perform(game.robot->fastenBelt());
    game.perform(game.robot->startEngine());
    // This button shows and hides the part buttons. It is tapped only where the vehicle has one.
    if (game.control("UpBtn"))
        game.tap("UpBtn");
    expectSoundLayout(game);
    for (const std::string_view button : GetParam().onRoad)
        openAndShut(game, button);
}

TEST_P(PartButtons, MoveTheirPartsAndBringThemBackInTheShowroom) {
    FrontEnd game;
    game.openGarage(GetParam().slot);
    expectSoundLayout(game);
    // value_or returns a copy of the list, which the loop keeps alive. Calling something further
    // on that temporary could leave the loop with a dangling range.
    for (const std::string_view button : GetParam().inShowroom.value_or(GetParam().onRoad))
        openAndShut(game, button);
}

// The slot's number names each case, and names must be unique within the suite, so a slot may have
// only one row in kModels.
INSTANTIATE_TEST_SUITE_P(, PartButtons, testing::ValuesIn(kModels),
                         [](const auto& info) { return format("Slot{}", number(info.param.slot)); });

TEST(CarParts, EveryKindIsFittedSomewhere) {
    CarGame road(kDefaultCar);
    FrontEnd showroom;
    showroom.openMenu();
    std::set<std::string> classes;
    // The list's type is spelt out because the two addresses have different types and would not
    // deduce to a common one. A class found in either scene is enough.
    for (PlayedGame* game : std::initializer_list<PlayedGame*>{&road, &showroom})
        for (const std::string& name : game->scriptClasses())
            classes.insert(name);
    for (const PartKind& kind : partKinds())
        EXPECT_TRUE(classes.contains(std::string(kind.className))) << kind.className;
}

// Opening the roof opens the windows at once, and closing it shuts them 10.5 seconds after the
// press. The three rounds differ in whether the player touches the window button in between.
TEST(CarParts, ARoofWorksTheWindowsButNeverAgainstThePlayer) {
    CarGame game(Bruiser);
    game.tap("UpBtn");
    const PartToggle& windows = part(game, "CamaroWindow");
    game.tap("CamaroOpenCar");
    EXPECT_TRUE(windows.isOpen());
    game.run(12.6f);
    game.tap("CamaroOpenCar");
    EXPECT_NEAR(game.timeUntil([&] { return !windows.isOpen(); }), 10.5f, 0.1f);

    // Together with the 10.5 seconds just waited this makes 12.6, the time that each roof movement
    // is given here.
    game.run(2.1f);
    game.tap("CamaroOpenCar");
    game.run(12.6f);
    game.tap("CamaroOpenCar");
    // The player shuts the windows just after the roof began to close. The roof's own turn comes
    // 10.5 seconds later and must leave them shut rather than switch them back.
    game.tap("CamaroWindow");
    game.run(12.6f);
    EXPECT_FALSE(windows.isOpen());

    game.tap("CamaroOpenCar");
    game.run(2.1f);
    // The roof has opened the windows and the player shuts them again, so they are up when the
    // roof starts to close. Opened by hand after that, they must stay open.
    game.tap("CamaroWindow");
    game.run(10.5f);
    game.tap("CamaroOpenCar");
    game.tap("CamaroWindow");
    game.run(12);
    EXPECT_TRUE(windows.isOpen()) << "they were up when the roof began to close";
}

TEST(CarParts, ADoorThatWasLeftMovingInTheShowroomIsFoundOpen) {
    FrontEnd game;
    game.openGarage(Bruiser);
    // The door is held by reference while another car is on show, so the test also relies on the
    // object outliving the switch.
    const Object& door = part(game, "CamaroDoor").animators.front()->object();
    game.tap("CamaroDoor");
    game.press(Key::Right);
    game.run(3);
    game.press(Key::Left);
    game.run(0.2f);
    EXPECT_GT(angleBetween(door.localRotation(), Quat()), 50);
}

TEST(CarParts, NeonNeedsTheKeyAndItsColourButtonTheNeon) {
    CarGame game(Pulse);
    game.tap("UpBtn");
    game.tap("TeslaNeon");
    EXPECT_FALSE(game.the<Neon>().isOpen());
    game.getReady();
    game.tap("TeslaNeon");
    EXPECT_FALSE(game.control("NeonColorBtn"));
    // One press hides the part buttons and the next brings them back. The colour button is used
    // only after that round.
    game.tap("UpBtn");
    EXPECT_FALSE(game.control("TeslaNeon"));
    game.tap("UpBtn");
    game.tap("NeonColorBtn");
    expectSoundLayout(game);
    game.tap("keysw");
    EXPECT_FALSE(game.the<Neon>().isOpen());
}

TEST(Nitro, EachButtonRaisesTheTorqueAndPutsItBack) {
    struct Case {
        CarSlot slot;
        // True where the boost lasts as long as the key is down, false where one press switches it
        // on and the next one off.
        bool held;
        float boosted, normal;
    };
    // The list takes its type from the first entry, which therefore has to name Case.
    for (const auto& [slot, held, boosted, normal] : {Case{Monarch, true, 3000, 700},
                                                      {Aria, true, 1700, 700},
                                                      {Fenrir, true, 1700, 600},
                                                      {Razor, true, 1700, 700},
                                                      {Zephyr, true, 1800, 500},
                                                      {Ion, true, 1800, 500},
                                                      {Meridian, false, 1000, 500},
                                                      {Bruiser, false, 1200, 500},
                                                      {Apogee, false, 3300, 750},
                                                      {Pulse, false, 3800, 400},
                                                      {Retrowave, false, 2800, 300},
                                                      {Maverick, false, 2600, 300}}) {
        SCOPED_TRACE(number(slot));
        CarGame game(slot);
        // The lambda gets its own copy of held because not every compiler can capture a structured
        // binding directly. For the press kind each call flips the state, so on must come before
        // off: Meridian goes to 1000, then back to 500.
        const auto work = [&, held = held](bool on) {
            held ? game.key(Key::LeftShift, on) : game.press(Key::LeftShift);
            game.run(2.1f);
            EXPECT_EQ(game.car().NitroChk, on);
            return game.car().maxTorque;
        };
        EXPECT_EQ(work(true), boosted);
        EXPECT_EQ(work(false), normal);
    }
}

TEST(Nitro, FlamesFollowTheButtonWhileTheAcceleratorIsDown) {
    CarGame game;
    // The preference is set before the car is started.
    game.prefs().setInt(pref::NitroActive, 1);
    game.start(Fenrir);
    game.getReady();
    game.key(Key::A, true);
    // The first pass shows that the accelerator alone lights no flame, and the last that releasing
    // the button puts it out.
    for (const bool on : {false, true, false}) {
        game.key(Key::LeftShift, on);
        game.run(0.2f);
        EXPECT_EQ(game.car().parts.flames->nitroFlame->active(), on);
    }
}

TEST(Nitro, ASpoilerBoostsHoveringExceptInTheFunctionTest) {
    for (const auto& [mode, thrust] : {std::pair(Mode::Parking, 30000), {Mode::FunctionTest, 10000}}) {
        CarGame game(Maverick, mode);
        game.tap("MustangSpoiler");
        // The spoiler gives the same 2600 as this car's nitro in the table above, in both modes.
        // Only the hovering thrust depends on the mode.
        EXPECT_EQ(game.car().maxTorque, 2600);
        EXPECT_EQ(game.the<Pelvo_HovercraftController>().motorTorque, thrust);
        EXPECT_EQ(game.control("HoverCar").has_value(), mode == Mode::Parking);
    }
}

} // namespace
} // namespace rw
