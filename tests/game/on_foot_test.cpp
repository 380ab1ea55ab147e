/*
 * Plays the driver's life outside the car: getting out and in, walking, running, jumping, meeting
 * obstacles, using the inventory and being knocked down. Most tests build on a fixture that has
 * already left the car and stands at a known spot, then hold keys or tap controls, let game time
 * run and measure positions. Others start from the seat, as boarding, doors and licence tests
 * need. Obstacles are added to the live scene, so the real physics and camera respond to them.
 * Speeds are judged in metres per second of game time.
 */
#include "car_game.hpp"
#include "cockpit/car_door.hpp"
#include "cockpit/pause_menu.hpp"
#include "content/ground/paving.hpp"
#include "content/people/skeleton.hpp"
#include "engine/render/camera.hpp"
#include "layout_check.hpp"
#include "vehicle/fuel/interaction_car.hpp"
#include "world/practice/exhibit_picker.hpp"
#include "world/walking/cgui.hpp"
#include "world/walking/character.hpp"
#include "world/walking/character_camera.hpp"
#include "world/walking/character_interaction.hpp"
#include "world/walking/character_ragdoll.hpp"
#include "world/walking/inventory.hpp"

namespace rw {
namespace {

/// Out of the car, and a few steps from it.
class OnFoot : public testing::Test {
protected:
    // Leaves every test at (-20, 0, 0), clear of the car, with body and camera both at angle 0, so
    // that holding Up walks along +z.
    OnFoot() {
        game.run(0.5f);
        game.perform(game.robot->getOut());
        walker().placeAt({{-20, 0, 0}, {}});
        // Tests that turn the walker set this angle along with the body's rotation; keep the two
        // in step when adding another.
        walker().cameraController->angleH = 0;
        game.run(0.3f);
    }
    Character& walker() { return game.robot->walker(); }
    Inventory& bag() { return *walker().inventory; }
    // Lets the given time pass first, so that getting up to speed is not measured, then returns
    // the straight-line distance covered in one second, which is the pace in m/s.
    float paceAfter(float seconds) {
        game.run(seconds);
        const Vec3 from = walker().object().position();
        game.run(1);
        return distance(from, walker().object().position());
    }

    CarGame game{kDefaultCar};
};

class EveryWalkingDriver : public testing::TestWithParam<int> {};

TEST_P(EveryWalkingDriver, WalksUpGetsOutAndGetsBackIn) {
    CarGame game({}, CarGame::Opening::WalksUp);
    // Slots alternate between the two values, slot 4 giving 0 and slot 5 giving 1. It is set
    // before start(), which opens the scene with the driver walking up.
    game.prefs().setInt(pref::PersonActive, GetParam() % 2);
    game.start(CarSlot(GetParam()));
    game.tap("safebeltswf");
    EXPECT_FALSE(game.cockpit().safeswnum) << "nobody is in the seat yet";
    EXPECT_NEAR(game.timeUntil([&] { return game.cockpit().PersonBtnOn; }), 3.3f, 0.15f);

    game.perform(game.robot->getOut());
    // The driver's door is on the side of negative x, so this means standing outside the car.
    EXPECT_LT(game.robot->walker().object().position().x, -1);
    EXPECT_FALSE(game.control("keysw"));
    game.perform(game.robot->walkTo({-1.3f, 0, 0.2f}));
    EXPECT_TRUE(game.control("Interact")) << "right up against the door";
    // Far enough from the door for the offer to board to go away again.
    game.perform(game.robot->walkTo({-5, 0, -3}));
    EXPECT_FALSE(game.control("Interact"));
    game.getReady();
    game.drive(2, 30);
    EXPECT_GT(game.speed(), 15);
}

// Asks hasWalkingDriver about each slot, so the suite follows the cars without a list kept here.
std::vector<int> slotsWithAWalkingDriver() {
    std::vector<int> slots;
    for (int slot = 0; slot < kCarSlotCount; ++slot)
        if (hasWalkingDriver(CarSlot(slot)))
            slots.push_back(slot);
    return slots;
}

INSTANTIATE_TEST_SUITE_P(Slots, EveryWalkingDriver, testing::ValuesIn(slotsWithAWalkingDriver()));

TEST(Boarding, ThroughTheOpenDoorLeavesItOpen) {
    CarGame game(kDefaultCar);
    game.run(0.5f);
    // The door has to be open before getOut(), and 2.5 s lets it finish moving.
    game.tap("UpBtn");
    game.tap("MustangDoor");
    game.run(2.5f);
    ASSERT_TRUE(game.cockpit().DoorChk);
    const auto doors = game.scene().findComponents<InteractionCar>();
    // The first star follows the iterator, the second the reference it points at. The search needs
    // one InteractionCar whose GasWorker is false, which is the car's own door here.
    const InteractionCar& door = **std::ranges::find(doors, false, &InteractionCar::GasWorker);
    bool swung = false;
    // Keeps the flag once set, so a sound heard in a single check is enough to fail the test
    // later.
    const auto watch = [&] { swung |= door.frontLeftDoor->source->isPlaying(); };

    game.perform(game.robot->getOut());
    // The comma runs watch and then yields false, so the full two seconds are watched.
    game.runUntil([&] { return watch(), false; }, 2);
    game.perform(game.robot->walkTo({-1.3f, 0, 0.2f}));
    game.tap("Interact");
    // Watches the door again while timing the boarding, which has to take between 1.5 and 2.3 s.
    EXPECT_NEAR(game.timeUntil([&] { return watch(), !game.cockpit().onFoot; }), 1.9f, 0.4f);
    EXPECT_FALSE(swung) << "nobody swings an open door";
    EXPECT_TRUE(game.cockpit().DoorChk);
    game.getReady();
    game.drive(2, 20);
    EXPECT_GT(game.speed(), 10);
}

class InALicenceTest : public testing::TestWithParam<Mode> {};

TEST_P(InALicenceTest, GettingOutThroughTheOpenDoorDisqualifiesAndKeepsTheDriverSeated) {
    CarGame game(kDefaultCar, GetParam());
    game.run(1);
    // The control for getting out is missing here and is tapped below once the door has been
    // opened.
    EXPECT_FALSE(game.control("PersonChk")) << "the door is shut";
    EXPECT_FALSE(game.shows("to get out")) << "the test has its own rule";
    game.tap("UpBtn");
    game.tap("MustangDoor");
    game.run(2.5f);
    game.tap("PersonChk");
    game.run(1);
    ASSERT_FALSE(game.cockpit().faults.empty());
    EXPECT_EQ(game.cockpit().faults.back().code, int(Penalty::GotOut));
    EXPECT_FALSE(game.cockpit().onFoot);
    // Looks for the component itself, so a character that was created but hidden would be likely
    // to show up as well.
    EXPECT_THAT(game.scene().findComponents<Character>(), testing::IsEmpty()) << "nobody walks";
}

INSTANTIATE_TEST_SUITE_P(Modes, InALicenceTest, testing::Values(Mode::FunctionTest, Mode::RoadTest));

TEST(Boarding, NoOrderOfPressesLeavesThePlayerWithoutControlsOrCamera) {
    CarGame game(kDefaultCar);
    // A fixed seed gives the same presses and pauses on each run, so a failure can be repeated.
    Random dice(7);
    // G and E are listed twice, which gives each 2 chances in 11 against 1 in 11 for the others.
    const std::array keys{Key::G, Key::G, Key::E,   Key::E, Key::V, Key::Escape,
                          Key::Q, Key::J, Key::Tab, Key::X, Key::C};
    int changes = 0;
    for (int press = 0; press < 400; ++press) {
        const bool wasOnFoot = game.cockpit().onFoot;
        game.press(dice.pick(keys));
        // Waits of up to 0.8 s are shorter than boarding takes, so presses also land in the middle
        // of it.
        game.run(dice.range(0, 0.8f));
        // Counts changes both ways, out of the car and into it.
        changes += game.cockpit().onFoot != wasOnFoot;
        const auto cameras = game.scene().findComponents<Camera>();
        // Cameras that draw into a target of their own are left out; of the rest exactly one may
        // run, as none would leave no picture and two would compete for it.
        ASSERT_EQ(std::ranges::count_if(cameras, [](const auto& c) { return c->running() && !c->target; }), 1);
        // One of the three has to be there after each press: pause in the car, pause on foot, or
        // the way out of an open menu.
        ASSERT_TRUE(game.control("pause") || game.control("pausePerson") || game.control("CONTINUEButton"));
    }
    // Guards the test itself: a run of presses that hardly ever changed places would prove little.
    EXPECT_GT(changes, 6);
    // The last press may have left the menu open, which has to close before the driver can go on.
    if (game.control("CONTINUEButton"))
        game.tap("CONTINUEButton");
    game.press(Key::X);
    game.run(4);
    game.getReady();
    game.drive(2, 30);
    EXPECT_GT(game.speed(), 15);
}

TEST_F(OnFoot, StandsStillBehindThePauseMenu) {
    // Stands at the door on purpose, where E would board if the menu did not hold it back.
    game.perform(game.robot->walkTo({-1.3f, 0, 0.2f}));
    ASSERT_TRUE(game.control("Interact"));
    game.run(1);
    game.press(Key::Escape);
    // Taken once the menu is open, so that any drift is counted from the pause on.
    const Vec3 standing = walker().object().position();
    for (const Key key : {Key::E, Key::Tab, Key::X, Key::J})
        game.press(key);
    game.key(Key::Up, true);
    game.run(3);
    game.key(Key::Up, false);
    EXPECT_TRUE(game.cockpit().onFoot) << "E does not board";
    EXPECT_LT(distance(walker().object().position(), standing), 0.05f);
    EXPECT_FALSE(game.control("Interact"));

    game.press(Key::Escape);
    EXPECT_FALSE(game.control("CONTINUEButton")) << "the back key closes the menu";
    // The same key at the same spot now boards, which shows that the menu was what stopped it
    // before.
    game.press(Key::E);
    game.run(4);
    EXPECT_FALSE(game.cockpit().onFoot);
}

TEST_F(OnFoot, APauseOnTheWayInCarriesOnInTheCar) {
    game.perform(game.robot->walkTo({-1.3f, 0, 0.2f}));
    game.tap("Interact");
    // Boarding takes about 1.9 s, so 0.3 s in, the pause falls in the middle of it.
    game.run(0.3f);
    game.tap("pausePerson");
    // Boarding has to run to its end although the menu was asked for.
    ASSERT_TRUE(game.runUntil([&] { return !game.cockpit().onFoot; }, 5));
    game.run(0.1f);
    EXPECT_FALSE(game.cockpit().parts.pauseMenu->menuOnFoot.front()->activeSelf()) << "it went with the driver";
    EXPECT_TRUE(game.control("CONTINUEButton")) << "the car's own menu";
    EXPECT_EQ(game.game().clock().timeScale, 0);

    game.press(Key::Escape);
    EXPECT_FALSE(game.control("CONTINUEButton"));
    game.getReady();
    game.drive(2, 20);
    EXPECT_GT(game.speed(), 10);
    // Gets out once more to check that the pause left no hold on the walker: a second of walking
    // has to cover more than a metre.
    game.perform(game.robot->getOut());
    const Vec3 out = walker().object().position();
    game.key(Key::Up, true);
    game.run(1);
    EXPECT_GT(distance(walker().object().position(), out), 1) << "the driver is no longer held still";
}

TEST_F(OnFoot, LeansOnACarWithoutShovingItAndWalksAlongIt) {
    // Faces the car's side squarely, towards +x from 4 m out.
    walker().placeAt({{-4, 0, -0.5f}, euler(0, 90, 0)});
    walker().cameraController->angleH = 90;
    game.run(0.5f);
    const Vec3 parked = game.car().object().position();
    game.key(Key::Up, true);
    // Four seconds at about 1.7 m/s would cover 6.8 m, well past the car's middle, so it is the
    // car that stops the walk.
    game.run(4);
    EXPECT_LT(distance(game.car().object().position(), parked), 0.01f);
    EXPECT_GT(walker().object().position().x, -1.5f) << "right up against its side";

    // At 20 degrees from +z the path gains about 0.36 m of x for each metre of z. From x -2 it
    // would reach about -0.9 at z 0, inside the car's side, so the two do meet.
    walker().placeAt({{-2, 0, -3}, euler(0, 20, 0)});
    walker().cameraController->angleH = 20;
    // The walker comes from negative x, so the largest x is the nearest. Minus infinity stays if
    // it never gets beside the car, and the check against -1.5 then fails.
    float closest = -kInfinity; ///< x, beside the car's middle
    game.runUntil(
        [&] {
            const Vec3 at = walker().object().position();
            closest = std::abs(at.z) < 1 ? std::max(closest, at.x) : closest;
            return false;
        },
        4);
    EXPECT_LT(distance(game.car().object().position(), parked), 0.01f);
    EXPECT_GT(closest, -1.5f) << "along its side";
    EXPECT_LT(closest, -1.1f) << "and outside it";
    EXPECT_GT(walker().object().position().z, 3) << "met at a slant, it walks along the car and past it";
}

TEST_F(OnFoot, PlantsItsFeetAsItWalksAndRuns) {
    using content::Bone;
    struct Foot {
        Ref<Object> bone;
        std::optional<Vec3> planted;
        int framesOnGround = 0;
    };
    std::array feet{Foot{walker().object().descendant("FootL")}, Foot{walker().object().descendant("FootR")}};
    float worst = 0; ///< m that a planted toe moves
    game.key(Key::Up, true);
    for (int frame = 0; frame < 400; ++frame) {
        // Letting go, pressing once and holding again makes the character run; holding alone only
        // walks.
        if (frame == 200) { // Off at a run.
            game.key(Key::Up, false);
            game.press(Key::Up);
            game.key(Key::Up, true);
        }
        game.frame();
        const float ground = walker().object().position().y;
        for (Foot& foot : feet) {
            // Takes the sole under the toe, in the foot's own space, into the world: down by the
            // height of the foot joint and forward by kToe.
            const Vec3 toe = foot.bone->toWorldPoint({0, -content::joint(Bone::FootL).position.y, content::kToe});
            // A change of gait blends two clips, and may slip for a moment.
            if (toe.y - ground > 0.003f || frame % 200 < 30) {
                // A foot more than 3 mm up has left the ground, so its next landing sets a fresh
                // point. The first 30 frames of each gait are dropped in the same way.
                foot.planted.reset();
                continue;
            }
            // The first frame on the ground fixes the point and later ones are measured from it: a
            // toe planted at z 1.00 and found at 1.02 has slid 0.02, within the 0.03 allowed.
            foot.planted = foot.planted.value_or(toe);
            worst = std::max(worst, distance(toe, *foot.planted));
            ++foot.framesOnGround;
        }
    }
    // Of the 340 frames that can count, each foot needs more than 60; without this, feet that
    // never touched the ground would pass with no slip at all.
    for (const Foot& foot : feet)
        EXPECT_GT(foot.framesOnGround, 60);
    EXPECT_LT(worst, 0.03f);
}

TEST_F(OnFoot, WalksRunsTwiceAsFastAndJumpsAMetre) {
    game.key(Key::Up, true);
    const float walking = paceAfter(1);
    EXPECT_NEAR(walking, 1.7f, 0.15f);
    game.key(Key::Up, false);
    // Comes to a stand between the two measurements, so the run does not start from walking pace.
    game.run(0.5f);
    game.press(Key::Up);
    game.key(Key::Up, true);
    EXPECT_NEAR(paceAfter(1), 3.4f, 0.2f);
    game.key(Key::Up, false);
    game.run(0.5f);

    float highest = 0;
    game.tap("Jump");
    game.runUntil(
        [&] {
            // Flips J at each check, so it is pressed again and again in mid-air. A second jump on
            // top of the first would lift the peak above the 1.1 m allowed.
            game.key(Key::J, !game.game().input().held(Key::J));
            highest = std::max(highest, walker().object().position().y);
            return false;
        },
        1);
    EXPECT_NEAR(highest, 1, 0.1f);
}

TEST_F(OnFoot, ClimbsAKerbAndKeepsTheCameraOutOfWalls) {
    // The box is centred on the ground, so 0.3 of height leaves a step of 0.15, and 20 of length
    // puts its near edge at z 2.
    game.scene().addObject("Kerb", {-20, 0, 12}).add<BoxCollider>(Vec3(10, 0.3f, 20));
    game.scene().addObject("Wall", {-20, 0, -2}).add<BoxCollider>(Vec3(10, 10, 1));
    game.run(1.5f);
    // The wall is 1 thick around z -2, so its face is at -1.5 and the camera stops 0.3 in front of
    // it.
    EXPECT_NEAR(walker().cameraController->object().position().z, -1.2f, 0.05f);
    game.key(Key::Up, true);
    game.run(3);
    EXPECT_GT(walker().object().position().z, 3);
    EXPECT_NEAR(walker().object().position().y, 0.15f, 0.03f);
}

/// A median two metres wide whose near end lies across the character's way, its kerb at so many degrees to it.
class MeetsAKerb : public OnFoot, public testing::WithParamInterface<float> {};

TEST_P(MeetsAKerb, StepsUpOntoItWithoutStopping) {
    const float angle = glm::radians(GetParam());
    const Vec3 start = walker().object().position(), meeting = start + Vec3(0, 0, 2);
    // At 90 degrees `along` is +x and `across` is +z, a kerb square to the way; at 10 degrees the
    // kerb runs nearly with the walker, who meets it at a graze.
    const Vec3 along(std::sin(angle), 0, std::cos(angle)), across(-std::cos(angle), 0, std::sin(angle));
    game.scene().construct([&] {
        content::Scenery scenery(game.scene());
        // Starts 1 m before the meeting point and runs 20 m beyond it, so the walker, heading for
        // a point 2 m ahead, meets the long side and not the end.
        const std::vector corners{meeting - along, meeting + along * 20.0f, meeting + along * 20.0f + across * 2.0f,
                                  meeting - along + across * 2.0f};
        content::addIsland(scenery, content::Path::rounded(corners, 1, true), {content::surface::Grass});
        scenery.finish();
    });
    game.run(0.1f);
    game.key(Key::Up, true);
    float highest = 0;
    Vec3 second = walker().object().position();
    for (int frame = 1; frame <= 300; ++frame) {
        game.frame();
        const Vec3 at = walker().object().position();
        highest = std::max(highest, at.y);
        if (frame % 60 == 0) {
            // Every 60 frames, exchange hands back the position of a second ago and stores the new
            // one. The limit of 1.4 m lies a little under the walking pace of 1.7 m/s, so a short
            // halt shows.
            EXPECT_GT(distance(std::exchange(second, at), at), 1.4f) << "held up in second " << frame / 60;
        }
    }
    EXPECT_GT(highest, content::kKerbHeight) << "up on the median";
    EXPECT_LT(highest, content::kKerbHeight + 0.05f) << "with no hop";
}

INSTANTIATE_TEST_SUITE_P(Degrees, MeetsAKerb, testing::Values(10.0f, 15.0f, 20.0f, 90.0f));

TEST_F(OnFoot, SlidesAlongAWallMetAtASlantWithoutClimbingIt) {
    // Turned 75 degrees, the wall lies 15 degrees off the walker's way. The collider is raised by
    // half its height of 3, so that it stands on the ground.
    game.scene().addObject("Wall", {-20, 0, 2}, euler(0, 75, 0)).add<BoxCollider>(Vec3(10, 3, 0.3f), kUp * 1.5f);
    game.run(0.1f);
    const Vec3 start = walker().object().position();
    game.key(Key::Up, true);
    game.run(4);
    EXPECT_LT(walker().object().position().y, 0.02f);
    EXPECT_GT(distance(walker().object().position(), start), 4);
}

TEST_F(OnFoot, CraftsUntilTheMaterialsRunOut) {
    using enum Item::Kind;
    expectSoundLayout(game);
    game.tap("ShowInventory");
    expectSoundLayout(game);
    game.tap("ItemFlint");
    // Flint is a material, so the inventory offers no way to equip it.
    EXPECT_FALSE(game.control("EquipConsumableItem"));
    game.tap("UpdateCraftMenu");
    // Each tool is tried twice, but the counts below show one of each and no flint or twigs left:
    // a try without materials adds nothing.
    for (const char* tool : {"ItemPick", "ItemPick", "ItemAxe", "ItemAxe"}) {
        game.tap(tool);
        game.tap("CraftItem");
    }
    EXPECT_THAT((std::array{bag().count(Pick), bag().count(Axe), bag().count(Flint), bag().count(Twig)}),
                testing::ElementsAre(1, 1, 0, 0));
    game.tap("closeMenus");
    game.tap("ShowMainMenu");
    expectSoundLayout(game);
}

TEST_F(OnFoot, TheOptionsMarkTheQualityInUse) {
    game.tap("ShowMainMenu");
    const CGUI& gui = *walker().gui;
    // Finds the row at the marker's position. A hidden marker gives -1, and one that matches no
    // row gives the number of rows, so neither can pass for a valid level.
    const auto markedRow = [&] {
        const auto& rows = gui.qualityButtons.rows;
        const auto row = std::ranges::find(rows, gui.qualitySelector->localPosition(), &Object::localPosition);
        return gui.qualitySelector->active() ? int(row - rows.begin()) : -1;
    };
    EXPECT_EQ(markedRow(), game.game().display().qualityLevel);
    game.tap("ChangeQuality4");
    EXPECT_EQ(game.game().display().qualityLevel, 4);
    EXPECT_EQ(markedRow(), 4);
}

TEST_F(OnFoot, UsesUpEachConsumableInFiveGoes) {
    game.tap("ShowInventory");
    game.tap("ItemBottle");
    game.tap("EquipConsumableItem");
    game.tap("closeMenus");
    for (int go = 1; go <= 16; ++go) {
        game.press(Key::Backquote);
        game.run(2.5f);
        // The count is compared with a truth value, so it has to be exactly 1 for the first four
        // goes and 0 from the fifth on.
        EXPECT_EQ(bag().count(Item::Kind::Bottle), go < 5) << go;
    }
    // Just the bottle was equipped by hand, yet the later goes have used up the apples too.
    EXPECT_EQ(bag().count(Item::Kind::Apple), 0);
    EXPECT_FALSE(game.control("UseItem"));
}

TEST(Dodgeball, ThreeBallsKnockTheCharacterDown) {
    PlayedGame game;
    game.load(scenes::Practice);
    auto& picker = game.the<ExhibitPicker>();
    const auto exhibit = std::ranges::find(picker.exhibits, "practice.dodgeball", &ExhibitPicker::Exhibit::titleTerm);
    // pick() takes an index, so the iterator is turned into its distance from the first exhibit.
    picker.pick(std::size_t(exhibit - picker.exhibits.begin()));
    game.run(0.5f);
    const auto& life = game.the<CharacterRagdollController>();
    for (int ball = 0; ball < 3; ++ball) {
        // Checked before each throw, so two balls must leave the character standing and the third
        // decides.
        EXPECT_TRUE(life.isAlive);
        game.tap("throwBall");
        game.run(2);
    }
    EXPECT_FALSE(life.isAlive);
    // Looks at the body as well as the flag: hips this low mean that it has really gone down.
    EXPECT_LT(life.hips->object().position().y, 0.6f);
}

} // namespace
} // namespace rw
