/*
 * Plays the practice ground by its list, keys and touches, and measures what the cars, figures,
 * cameras and marks then do. A small class on top of the played game loads the scene and opens the
 * list before it taps an exhibit. Each test makes its own game, so nothing carries over; where an
 * exhibit is needed it is picked first, then input is held for some seconds of game time.
 */
#include "game/game_test.hpp"

#include "engine/physics/body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particles.hpp"
#include "vehicle/cameras/roadside_camera.hpp"
#include "vehicle/extras/direksiyon_android.hpp"
#include "vehicle/extras/gauges.hpp"
#include "vehicle/tyres/skidmarks.hpp"
#include "world/practice/exhibit_picker.hpp"
#include "world/practice/practice_car.hpp"

namespace rw {
namespace {

class PracticeGame : public PlayedGame {
public:
    PracticeGame() { load(scenes::Practice); }

    void pick(std::string_view exhibit) {
        tap("toggleList");
        tap(exhibit);
    }
    // Looked up on each call and not kept, so it follows whichever car the scene has now.
    Object& car() { return the<PracticeCar>().object(); }
    Body& body() { return *car().get<Body>(); }
    void hold(Key held, float seconds) {
        key(held, true);
        run(seconds);
        key(held, false);
    }
};

TEST(Practice, EveryExhibitDrivesInViewOfItsCamera) {
    PracticeGame game;
    ExhibitPicker& picker = game.the<ExhibitPicker>();
    for (std::size_t i = 0; i < picker.exhibits.size(); ++i) {
        SCOPED_TRACE(picker.exhibits[i].titleTerm);
        picker.pick(i);
        game.frame();
        if (game.scene().find("Jogger") || game.scene().find("Camera Target"))
            continue; // On foot.
        const Ref<Object> bike = game.scene().find("Motorbike1");
        const Object& vehicle = bike ? *bike : game.car();
        game.hold(bike ? Key::A : Key::Up, 2);
        EXPECT_GT(dot(vehicle.get<Body>()->velocity(), vehicle.forward()), 3);
        const Vec3 seen = Camera::main(game.scene())->worldToScreen(vehicle.position());
        EXPECT_TRUE(seen.z > 0 && Rect(300, 50, 680, 500).contains(seen));
        EXPECT_FALSE(game.shows("practice."));
    }
}

TEST(Practice, TheStyleBrowserOpensAndClosesByItsKeys) {
    PracticeGame game;
    game.pick("styleBrowser");
    game.press(Key::Num7);
    game.frame();
    const std::optional<ui::Interface::Item> close = game.control("closeSkin");
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->object->child("KeyCap"));
    game.press(Key::Escape);
    game.frame();
    EXPECT_FALSE(game.control("closeSkin"));
    EXPECT_EQ(game.scene().name(), scenes::Practice) << "Escape closes the browser before it leaves the ground";
    EXPECT_TRUE(game.control("showSkin"));
}

TEST(Practice, TheCarTurnsAndTheHandBrakeStopsItWithMarks) {
    PracticeGame game;
    game.hold(Key::Up, 4);
    // The needle rests at 44 degrees and turns back 2.7048 for each unit of speed: at 10 it stands
    // at 44 - 27.048 = 16.952.
    EXPECT_NEAR(game.the<SpeedoMeter>().rectT->eulerAngles().z, 44 - 2.7048f * game.body().speed(), 0.01f);
    game.hold(Key::Right, 0.2f);
    game.hold(Key::X, 6);
    // Angles run from 0 to 360, so a turn to the left would read just under 360 and fail the upper
    // bound.
    EXPECT_THAT(game.car().eulerAngles().y, testing::AllOf(testing::Gt(3), testing::Lt(180)));
    EXPECT_LT(game.body().speed(), 1e-3f);
    const Bounds marks = game.the<Zorvik2::Skidmarks>().object().get<MeshRenderer>()->mesh->bounds;
    EXPECT_GT(marks.size().z, 5);
    EXPECT_LT(distance(marks.centre(), game.car().position()), 20);
}

TEST(Practice, TheJoggerFollowsTheKeysAndStopsAtAWall) {
    PracticeGame game;
    game.pick("jogger");
    const Object& jogger = *game.scene().find("Jogger");
    game.place("Jogger", {30, 0, 70}, 90);
    game.hold(Key::Up, 12);
    // From x = 30 the wall is at about 54, and the jogger stops a step short of it.
    EXPECT_NEAR(jogger.position().x, 53, 2) << "the garages are 24 m ahead";
    game.hold(Key::Right, 0.5f);
    EXPECT_GT(jogger.eulerAngles().y, 120);
}

TEST(Practice, TheArmouredCarThrowsDustOnlyGoingForward) {
    PracticeGame game;
    game.pick("armouredCar");
    const ParticleSystem& dust = *game.car().getInTree<ParticleSystem>();
    game.hold(Key::Up, 1);
    EXPECT_TRUE(dust.isPlaying());
    // Three seconds are enough to brake to a halt and then gain speed backwards.
    game.hold(Key::Down, 3);
    EXPECT_FALSE(dust.isPlaying());
    EXPECT_LT(dot(game.body().velocity(), game.car().forward()), -1);
}

TEST(Practice, TheTouchWheelFollowsAFingerRoundAndCentresItself) {
    PracticeGame game;
    game.pick("touchWheel");
    const DireksiyonAndroid& wheel = game.the<DireksiyonAndroid>();
    const auto touchAt = [&](TouchPhase phase, float angle, float radius = 100) {
        // The hub is at (252, 138). Angle 0 points along y and 90 along x, as the sine goes to x
        // and the cosine to y.
        game.touch(0, phase, Vec2(252, 138) + Vec2(std::sin(radians(angle)), std::cos(radians(angle))) * radius);
        game.frame();
    };
    touchAt(TouchPhase::Began, 10);
    touchAt(TouchPhase::Moved, 40, 15);
    EXPECT_EQ(wheel.EgimiAl(), 0) << "too near the hub";
    for (float angle = 50; angle <= 170; angle += 10)
        touchAt(TouchPhase::Moved, angle);
    // 170 - 40 = 130. The move at radius 15 turned nothing, but the angle is counted from it and
    // not from the 10 of the first touch, which would have given 160.
    EXPECT_NEAR(wheel.EgimiAl(), -130, 0.1f);
    touchAt(TouchPhase::Ended, 170);
    game.run(0.5f);
    // The wheel returns at 200 degrees a second: 0.5 s takes -130 to -30. The next 0.2 s could
    // cover 40, so it has to stop at 0 without overshooting.
    EXPECT_NEAR(wheel.EgimiAl(), -30, 0.1f);
    game.run(0.2f);
    EXPECT_EQ(wheel.EgimiAl(), 0);
}

TEST(Practice, TheRoadsideCameraMovesAheadButStopsShortOfAWall) {
    PracticeGame game;
    game.pick("roadsideCamera");
    const Object& camera = game.the<RoadsideCamera>().object();
    const auto rangeFrom = [&](Vec3 position, float yaw) {
        game.place("Car", position, yaw);
        game.frame();
        return length(projectOnPlane(camera.position() - position, kUp));
    };
    EXPECT_NEAR(rangeFrom({0, 0.6f, 150}, 0), 45, 0.1f);
    // 24 - 19.5 leaves the camera about 4.5 short of the wall, instead of 45 ahead.
    EXPECT_NEAR(rangeFrom({30, 0.6f, 70}, 90), 19.5f, 1) << "the garages are 24 m ahead";
}

TEST(Practice, TheOlderKindsOfMarksComeAndGo) {
    PracticeGame game;
    game.pick("burnout");
    game.hold(Key::Up, 1);
    EXPECT_GT(game.find("Mark").size(), 100u);
    game.hold(Key::X, 7);
    EXPECT_THAT(game.find("Mark"), testing::IsEmpty());

    game.pick("tyreTracks");
    const MeshRenderer& tracks = *game.the<Skidmarks_Ori>().object().get<MeshRenderer>();
    game.hold(Key::Up, 2);
    // The mesh stays empty while the car is being driven off, and fills in the second after the
    // key is let go.
    EXPECT_EQ(tracks.mesh->triangleCount(), 0u);
    game.run(1);
    EXPECT_GT(tracks.mesh->triangleCount(), 50u);
}

} // namespace
} // namespace rw
