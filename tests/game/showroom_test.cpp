/*
 * Plays the front end through taps, drags and passing time, then checks what is shown on screen
 * and what the preferences hold. The showroom tests step through the cars, repaint them, take one
 * apart and orbit it, while the unlock tests win cars by a film, by gifts driven into and by time
 * spent in a scene. Many effects need seconds to finish, so a test calls run or runUntil before it
 * reads a final state, and reads earlier where the state in between matters. Two helpers turn
 * labels and read-outs into pixel rectangles for the layout test.
 */
#include "common/build_settings.hpp"
#include "common/layers.hpp"
#include "common/palette.hpp"
#include "content/props/gift.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/front_end.hpp"
#include "game/layout_check.hpp"
#include "shell/cameras/menu_flight.hpp"
#include "shell/effects/event_center.hpp"
#include "shell/effects/exploded_view.hpp"
#include "shell/effects/light_flare.hpp"
#include "shell/unlocks/gifts.hpp"

namespace rw {
namespace {

using enum CarSlot;

// The loop taps before it looks, so the default car is recorded last and ends the round. A round
// that never came back to it would not end.
TEST(Showroom, TheCarouselOffersEveryCarButTwoAndLocksTheGifts) {
    FrontEnd game;
    // The gift test further down finds 10 under this key, so a stored 9 has to leave its car
    // locked.
    game.prefs().setInt("CarGift4", 9); // Not the value that unlocks.
    game.prefs().setInt("CarGift8", 14);
    game.prefs().setInt(pref::FreeJuhang2, 1);
    game.openGarage();
    std::vector<int> seen, locked, hinted;
    do {
        game.tap("showNextCar");
        seen.push_back(number(game.shownCar()));
        // A missing OK button is what marks a car as locked here; the hint is gathered separately
        // so that the two lists can be compared.
        if (!game.control("CarSelectok"))
            locked.push_back(seen.back());
        if (game.shows("open world"))
            hinted.push_back(seen.back());
        // Comparing two booleans catches both a swatch that is missing on a paintable car and one
        // that is offered on a car without paint.
        EXPECT_EQ(game.control("3").has_value(), isPaintable(game.shownCar()));
    } while (game.shownCar() != kDefaultCar);
    EXPECT_EQ(seen.size(), 23u);
    EXPECT_THAT(seen, testing::Each(testing::Not(testing::AnyOf(10, 11))));
    // ElementsAre fixes the order too, so one lock too many, too few or out of turn fails.
    EXPECT_THAT(locked, testing::ElementsAre(5, 12, 13, 15, 18, 19, 21, 22));
    EXPECT_EQ(hinted, locked);

    // Moves off the default car first: with that car still on show, the stored value would match
    // whether or not browsing had written it.
    game.tap("showNextCar");
    EXPECT_EQ(pref::storedCar(game.prefs()), kDefaultCar) << "only OK stores the car";
    game.tap("showPreviousCar");
    EXPECT_EQ(game.shownCar(), kDefaultCar);
}

TEST(Showroom, PaintSweepsOverTheShownCarAlone) {
    FrontEnd game;
    game.openGarage(Retrowave);
    // Held by reference, so the same model can be read again at the end, after the carousel has
    // moved on.
    const Object& other = game.shownModel();
    const Color othersPaint = restingPaint(other);
    game.tap("showNextCar");
    const Color own = restingPaint(game.shownModel());
    // The material is kept because the progress of the sweep is read from its _WaveOffset, which
    // runs from about 239.3 down to -5.5.
    const MaterialPtr paint = paintMaterials(game.shownModel()).at(0);

    game.tap("4");
    // The margin of 8 leaves room for a wave that has already moved a little when it is read. The
    // resting paint must still be the old one, as it changes only with the end of the sweep.
    EXPECT_NEAR(paint->getFloat("_WaveOffset"), 239.3f, 8);
    EXPECT_EQ(restingPaint(game.shownModel()), own);
    EXPECT_FALSE(game.control("showNextCar")) << "the car stays until the wave is over";
    game.run(1.5f);
    EXPECT_EQ(paint->getFloat("_WaveOffset"), -5.5f);
    EXPECT_EQ(restingPaint(game.shownModel()), kPalette[4]);
    // What is stored is the index into kPalette, here 4, and not the colour itself.
    EXPECT_EQ(game.prefs().getInt("carcolnum24"), 4);
    EXPECT_EQ(restingPaint(other), othersPaint);

    // A body that is gone must not hear the wheel.
    game.the<DemoManager>().sportsCars[number(Retrowave)].model->destroy();
    // Swatch 0 has to bring back the paint that the car had before the first tap, hence the
    // comparison with own.
    game.tap("0");
    game.run(1.5f);
    EXPECT_EQ(restingPaint(game.shownModel()), own);
}

TEST(Showroom, TheScarletHasAFactoryRed) {
    FrontEnd game;
    game.openGarage(Scarlet);
    game.tap("9");
    // The garage is opened again with no run in between, so the colour has to come from what the
    // tap stored. On this car swatch 9 comes back as kPalette[10], whereas swatch 5 below gives
    // kPalette[5] and leaves FactoryRed at 0.
    game.openGarage(Scarlet);
    EXPECT_EQ(restingPaint(game.shownModel()), kPalette[10]);
    game.tap("5");
    EXPECT_EQ(restingPaint(game.shownModel()), kPalette[5]);
    EXPECT_EQ(game.prefs().getInt(pref::FactoryRed), 0);
}

TEST(Showroom, TheExplodedViewPutsOutTheFlaresAndLabelsTheParts) {
    FrontEnd game;
    game.openGarage(CarSlot::Monarch); // Whose engine, behind the seats, stands under the rear suspension's label.
    game.tap("UILightFlare");
    // 3.8 seconds falls just short of the four-second rest, and the 0.3 added below makes 4.1,
    // just past it. The later waits of 4.1 seconds outlast the same rest.
    game.run(3.8f);
    EXPECT_TRUE(game.the<LightFlare>().isOpened() && game.shows("ON"));
    EXPECT_FALSE(game.control("UIExplode")) << "the interface rests for four seconds";
    game.run(0.3f);

    // One part stands for the others: its scale is 0 while the car is exploded and 1 once it is
    // whole again.
    const Object& part = *game.the<Explode>().children.at(0);
    game.tap("UIExplode");
    game.run(4.1f);
    EXPECT_FALSE(game.the<LightFlare>().object().active());
    EXPECT_EQ(part.localScale(), Vec3(0));
    // The list is kept in a local because the iterator found next points into it. That iterator
    // must be checked against end() before it is used.
    const auto labels = game.texts();
    const auto label = std::ranges::find(labels, "Engine", &ui::Interface::Item::text);
    ASSERT_NE(label, labels.end());
    const Vec3 engine = Camera::main(game.scene())->worldToScreen(game.scene().find("Billboard_Engine")->position());
    // Only x is compared, so the name may stand at any height over or under the engine.
    EXPECT_NEAR(label->rect.centre().x, engine.x, 2);
    std::vector<Rect> names;
    for (const auto& item : labels)
        if (item.name == "Part")
            names.push_back(item.rect);
    ASSERT_EQ(names.size(), 6u);
    // Starting j after i meets each pair once, which makes 15 comparisons for six names.
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_FALSE(names[i].overlaps(names[j])) << "no name hides another";

    game.tap("UIExplode");
    game.run(4.1f);
    EXPECT_EQ(part.localScale(), Vec3(1));
    EXPECT_FALSE(game.shows("Engine"));
    EXPECT_TRUE(game.control("CarSelectok"));
}

/// Where the figures of the read-outs show on the screen, in pixels: every text and shape that is not shrunk away.
std::vector<Rect> readoutsOnScreen(FrontEnd& game) {
    const Camera& camera = *Camera::main(game.scene());
    std::vector<Rect> shown;
    // Adds the smallest upright rectangle round the projected corners. A single corner behind the
    // camera drops the whole shape, since its pixel position would mean nothing.
    const auto project = [&](const std::vector<Vec3>& corners) {
        // The limits start inverted, so the first corner sets both of them.
        Vec2 least(kInfinity), greatest(-kInfinity);
        for (const Vec3& corner : corners) {
            const Vec3 seen = camera.worldToScreen(corner);
            if (seen.z <= 0)
                return;
            least = glm::min(least, Vec2(seen));
            greatest = glm::max(greatest, Vec2(seen));
        }
        // Under one pixel either way counts as shrunk away; a bar of length 0, for instance, is
        // left out.
        if (const Vec2 size = greatest - least; size.x >= 1 && size.y >= 1)
            shown.push_back({least.x, least.y, size.x, size.y});
    };
    for (const char* side : {"LeftReadout", "RightReadout"}) {
        const Object& readout = *game.scene().find(side);
        for (const auto& text : readout.getAllInTree<Text3D>()) {
            // Only the proportions of the rendered letters matter, not their size. Letters of 320
            // x 80 with a text height of 0.5 and an unscaled matrix give half extents of 0.25 up
            // and 0.25 * 4 = 1 across.
            const Vec2 letters = Bitmap::fromText(text->text, 64, kWhite).size;
            const Mat4& m = text->object().matrix();
            // Columns 0 and 1 of the matrix carry the rotation and scale of the text's axes, and
            // column 3 its centre.
            const Vec3 across = Vec3(m[0]) * (text->height / 2 * letters.x / letters.y),
                       up = Vec3(m[1]) * (text->height / 2);
            project({Vec3(m[3]) - across - up, Vec3(m[3]) + across - up, Vec3(m[3]) - across + up,
                     Vec3(m[3]) + across + up});
        }
        for (const auto& renderer : readout.getAllInTree<MeshRenderer>()) {
            if (!renderer->mesh || renderer->mesh->bounds.empty())
                continue;
            const Bounds& box = renderer->mesh->bounds;
            std::vector<Vec3> corners;
            // Each bit of i picks one side of the box: i = 5 is binary 101 and takes max x, min y
            // and max z.
            for (int i = 0; i < 8; ++i)
                corners.push_back(renderer->object().matrix() * Vec4(i & 1 ? box.max.x : box.min.x,
                                                                     i & 2 ? box.max.y : box.min.y,
                                                                     i & 4 ? box.max.z : box.min.z, 1));
            project(corners);
        }
    }
    return shown;
}

/// The plates of the labels that show, in pixels.
std::vector<Rect> labelPlates(FrontEnd& game) {
    std::vector<Rect> plates;
    for (Object* label : game.scene().find("Labels")->children())
        if (label->active() && label->get<ui::Group>()->alpha > 0.5f)
            plates.push_back(ui::frameOf(*label->child("Sliding/Plate")).screenRect());
    return plates;
}

TEST(Showroom, TheLabelsOfThePartsCoverNoReadoutNorEachOtherAtEitherSide) {
    // Each plate loses this much on every side before it is compared, so edges that merely touch
    // do not fail: 100 x 20 is tested as 98 x 18.
    constexpr float kSlack = 1; // px
    for (CarSlot car : {kDefaultCar, Monarch, Lumo}) {
        FrontEnd game;
        game.openGarage(car);
        game.tap("UIExplode");
        game.run(4.1f);
        // Drags add up: 280 goes to one side, and -560 from there ends at -280, as far out on the
        // other side.
        for (float orbit : {280.0f, -560.0f}) {
            game.drag({640, 400}, {orbit, 0});
            game.run(2);
            for (const Int2& shape : kScreenShapes)
                for (const char* language : kLanguages) {
                    SCOPED_TRACE(format("{} from {}, {} x {}, {}", number(car), orbit, shape.x, shape.y, language));
                    game.game().display().size = shape;
                    game.game().localisation().setLanguage(language);
                    game.run(0.5f);
                    EXPECT_THAT(layoutFaults(game), testing::IsEmpty());
                    const std::vector<Rect> plates = labelPlates(game), readouts = readoutsOnScreen(game);
                    // Without these two checks, empty lists would let the loops below pass with
                    // nothing compared.
                    ASSERT_GE(plates.size(), 6u);
                    ASSERT_FALSE(readouts.empty()) << "a read-out is in view";
                    for (const Rect& plate : plates) {
                        const Rect inner{plate.x + kSlack, plate.y + kSlack, plate.width - 2 * kSlack,
                                         plate.height - 2 * kSlack};
                        for (const Rect& figure : readouts)
                            EXPECT_FALSE(inner.overlaps(figure))
                                << format("{} {} {} {} over {} {} {} {}", plate.x, plate.y, plate.width, plate.height,
                                          figure.x, figure.y, figure.width, figure.height);
                        // The list includes the plate itself, which the equality lets through.
                        for (const Rect& other : plates)
                            EXPECT_TRUE(other == plate || !inner.overlaps(other));
                    }
                }
            // The next drag starts at {640, 400}, a point chosen for this size, so the size is put
            // back first.
            game.game().display().size = {1280, 720};
        }
    }
}

TEST(Showroom, OrbitingToASideGrowsItsReadoutAndLeavingShrinksIt) {
    FrontEnd game;
    game.openGarage();
    const auto drag = [&](float pixels) {
        game.drag({640, 400}, {pixels, 0});
        game.run(2);
    };
    const RectMesh& bar = *game.scene().find("LeftReadout")->getInTree<RectMesh>();
    const RingMesh& ring = *game.scene().find("RightReadout")->getInTree<RingMesh>();
    // The first drag brings out the bar alone and the second, which crosses over to the other
    // side, the ring alone. Their order matters because each starts from where the last one left
    // the camera.
    drag(280);
    EXPECT_NEAR(bar.object().get<MeshRenderer>()->mesh->bounds.size().z, 1.3f, 1e-3f);
    EXPECT_EQ(ring.angleEnd, 0);
    drag(-560);
    EXPECT_EQ(bar.m_Length, 0);
    EXPECT_FLOAT_EQ(ring.angleEnd, 270);
}

TEST(Showroom, TheMenuCameraVisitsItsViewpointsInTurn) {
    FrontEnd game;
    game.openMenu();
    // The second wait begins where the first ended, so viewpoint 2 has to come after viewpoint 1.
    for (std::size_t next : {1u, 2u})
        EXPECT_TRUE(game.runUntil([&] { return game.the<cameraMoveTest>().viewpoint() == next; }, 20));
}

TEST(Unlocks, AVideoWatchedToItsEndUnlocksItsCar) {
    FrontEnd game;
    game.openGarage(Zephyr);
    game.tap("GoGod4");
    ASSERT_TRUE(game.arrivesIn(scenes::RewardVideo));
    EXPECT_EQ(game.prefs().getInt(pref::Godnum), 16);
    // The button must be absent at first, or the car could be had without watching the film.
    EXPECT_FALSE(game.control("VideoEndBtn"));
    ASSERT_TRUE(game.runUntil([&] { return game.control("VideoEndBtn").has_value(); }, 30));
    game.tap("VideoEndBtn");
    ASSERT_TRUE(game.arrivesIn(scenes::Menu));
    EXPECT_EQ(game.prefs().getInt("CarGift10"), 16);
    EXPECT_TRUE(game.shows("Zephyr is unlocked")) << "the film shows no car, so the menu names it";
    expectSoundLayout(game);
    // Eight seconds are enough for the message to go by itself; opening the menu again must not
    // bring it back.
    game.run(8);
    EXPECT_FALSE(game.shows("is unlocked"));
    game.openMenu();
    EXPECT_FALSE(game.shows("is unlocked")) << "only once";
}

TEST(Unlocks, AVideoThatCannotBeOpenedSaysSoAndUnlocksNothing) {
    FrontEnd game;
    // Language numbers count from one and the list from zero, hence the subtraction. The path is
    // replaced before the film's scene is entered.
    game.game().shared<BuildSettings>().rewardVideos[kEnglish.number - 1] = "videos/missing.mp4";
    game.openGarage(Zephyr);
    game.tap("GoGod4");
    game.run(3);
    EXPECT_TRUE(game.shows("could not be opened"));
    EXPECT_TRUE(game.arrivesIn(scenes::Menu));
    EXPECT_FALSE(isUnlocked(game.prefs(), Zephyr));
}

/// A gift at the origin, a stand-in for the player's car some way off, and the timed gift.
class GiftYard : public FrontEnd {
public:
    // The builder reads gift_ when the yard is entered, so visit has to set the name before it
    // calls enter.
    GiftYard()
        : FrontEnd({.dataFolder = {}, .extraScenes = {{"Yard", [this](Scene& scene) { return build(scene); }}}}) {}

    // Tells whether the gift is still there a moment after arrival; false means that this car is
    // not offered it or that it has been taken.
    bool visit(std::string gift, CarSlot car) {
        gift_ = std::move(gift);
        enter("Yard", Mode::FreeDriving, car);
        run(0.1f);
        return bool(scene().find(gift_));
    }
    // Moves the car from 20 m away on to the gift at the origin, then gives the contact a moment
    // to be noticed.
    void driveIn() {
        place("Car", {0, 1, 0}, 0);
        run(0.1f);
    }

private:
    SceneBuild build(Scene& scene) {
        content::addGift(scene, gift_, {});
        scene.addObject("Timer").add<InvokeGetGift>();
        scene.addObject("VenenoHoverBtn").hide();
        Object& car = scene.addObject("Car", {0, 1, 20});
        car.setLayer(layer::MainCar);
        // Kinematic, so the car stays where place puts it instead of falling in a yard without
        // ground.
        car.add<Body>().setKinematic(true);
        car.add<BoxCollider>();
        co_return;
    }

    std::string gift_;
};

TEST(Unlocks, ACarGiftLeadsToTheShowroomAndOnlySomeAreThenGone) {
    GiftYard game;
    // The first entry spells out std::tuple to give the list its type. One game serves all three
    // gifts, so what they unlock adds up until the last check.
    for (const auto& [gift, key, value, stays] : {std::tuple{"CarGift_Aven", "CarGift4", 10, true},
                                                  {"CarGift_Tesla", "CarGift18", 22, false},
                                                  {"CarGift_All", "CarGift10", 16, true}}) {
        ASSERT_TRUE(game.visit(gift, Lumo));
        game.driveIn();
        EXPECT_EQ(game.scene().name(), scenes::Menu);
        EXPECT_EQ(game.prefs().getInt(key), value);
        EXPECT_EQ(game.visit(gift, Lumo), stays) << gift;
    }
    EXPECT_FALSE(isUnlocked(game.prefs(), RazorOpen) || isUnlocked(game.prefs(), Apogee));
}

// Unlike the gifts above, this one leaves the player in the yard, so button and gift are looked up
// there after the drive.
TEST(Unlocks, AHoverGiftIsThereOnceAndOnlyForItsCars) {
    GiftYard game;
    EXPECT_FALSE(game.visit("CarGift_VenenoHover", Lumo));
    ASSERT_TRUE(game.visit("CarGift_VenenoHover", RazorOpen));
    game.driveIn();
    EXPECT_EQ(game.prefs().getInt("CarGift14"), 17);
    EXPECT_TRUE(game.scene().find("VenenoHoverBtn"));
    EXPECT_FALSE(game.scene().find("CarGift_VenenoHover"));
    EXPECT_FALSE(game.visit("CarGift_VenenoHover", Razor));
}

TEST(Unlocks, TheTimedGiftNeedsThreeUnbrokenMinutes) {
    GiftYard game;
    game.visit("CarGift", Lumo);
    game.run(100);
    game.visit("CarGift", Lumo);
    // The two stays add up to 279 seconds, yet nothing is unlocked, because entering the yard
    // again starts the count afresh. The further 1.5 seconds take the second stay past 180.
    game.run(179);
    EXPECT_FALSE(isUnlocked(game.prefs(), Bruiser));
    game.run(1.5f);
    EXPECT_TRUE(isUnlocked(game.prefs(), Bruiser));
}

TEST(Unlocks, ThePlaygroundTellsOfItsTimedGift) {
    PlayedGame game;
    game.enter(scenes::Playground, Mode::Playground);
    game.run(0.5f);
    EXPECT_FALSE(game.shows("three minutes"));
    ASSERT_TRUE(game.control("BtnOn"));
    EXPECT_TRUE(game.control("BtnOn")->object->child("KeyCap"));
    game.press(Key::Num9);
    game.frame();
    EXPECT_TRUE(game.shows("three minutes")) << "its key is free while driving";
    game.tap("Close");
    EXPECT_FALSE(game.shows("three minutes"));
    EXPECT_TRUE(game.control("BtnOn"));
}

} // namespace
} // namespace rw
