// The rig's cameras, parking sensors and tyre effects.
#include "game/game_test.hpp"

#include "cockpit/gear_swich.hpp"
#include "cockpit/tyre_tuning.hpp"
#include "common/layers.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particles.hpp"
#include "engine/services/display.hpp"
#include "engine/ui/controls.hpp"
#include "vehicle/cameras/outside_cameras.hpp"
#include "vehicle/cameras/vantor_camera.hpp"
#include "vehicle/car/car_controle_script_android.hpp"
#include "vehicle/extras/parking_sensor.hpp"

namespace rw {
namespace {

// A started game with the player's car on the rig, and short ways to reach its camera and set it
// moving.
class RigGame : public PlayedGame {
public:
    explicit RigGame(Mode mode = Mode::Playground) {
        enter(scenes::Playground, mode);
        run(1.1f);
    }

    CarControleScriptAndroid& car() { return the<CarControleScriptAndroid>(); }
    Object& camera() { return Camera::main(scene())->object(); }
    // Presses the camera button until the wanted view comes up, so the view must be one that the
    // button reaches in the current mode; otherwise the loop does not end.
    void view(CameraView wanted) {
        while (the<GearSwich>().SWCameraV != wanted)
            tap("SWCamera");
    }
    /// Lets the car roll by itself, on a floor above the map.
    void coast(Vec3 velocity) {
        // The box is 1 m high with its middle at 199.5, which puts its top at exactly 200, where
        // the car is then stood.
        scene().addObject("Floor", {0, 199.5f, 0}).add<BoxCollider>(Vec3(900, 1, 900));
        car().standOn({{0, 200, 0}, {}});
        car().brakePower = 0;
        car().rb->setVelocity(velocity);
    }
};

TEST(Views, TheChaseCameraHoldsTheCarSteadyAtEitherFrameRate) {
    // Each rate gets a new game, so the second run does not inherit the camera's state from the
    // first.
    for (const int rate : {60, 30}) {
        RigGame game;
        game.game().display().targetFrameRate = rate;
        game.coast(kForward * 30.0f);
        game.run(2);
        const auto carOnScreen = [&] {
            return Vec2(Camera::main(game.scene())->worldToScreen(game.car().object().position()));
        };
        EXPECT_TRUE(Rect(630, 200, 20, 160).contains(carOnScreen()));
        for (int frame = 0; frame < 30; ++frame) {
            const Vec2 before = carOnScreen();
            game.frame();
            // The limit is on the step between two neighbouring frames, so a jitter fails even
            // where the car stays well inside the rectangle above.
            EXPECT_LT(distance(carOnScreen(), before), 0.3f) << rate;
        }
    }
}

TEST(Views, TheChaseCameraComesInFrontOfALorryThatStopsCloseBehind) {
    RigGame game;
    Object& car = game.car().object();
    // Local z points forward, so the negated value is the distance behind the car.
    const auto lensBehind = [&] { return -car.toLocalPoint(game.camera().position()).z; }; // m
    EXPECT_GT(lensBehind(), 6.5f) << "with nothing behind, it keeps its distance";

    constexpr float kGap = 3.5f, kLength = 8; // m from the car's middle to the lorry's front, and the lorry's length
    // The lorry's middle lies 3.5 + 8 / 2 = 7.5 m behind the car, which leaves its front at 3.5 m.
    // The box is raised by half its height to stand on the lorry's origin.
    Object& lorry = game.scene().addObject("Lorry", car.toWorldPoint(-kForward * (kGap + kLength / 2)), car.rotation());
    lorry.setLayer(layer::AICar);
    lorry.add<BoxCollider>(Vec3(2.5f, 3.6f, kLength), kUp * 1.8f);
    game.run(0.5f);
    EXPECT_LT(lensBehind(), kGap);
    EXPECT_GT(lensBehind(), 1.5f) << "it still looks over the car";
}

TEST(Views, TheChaseCameraComesInFrontOfAWallBehindTheCarButNotOfATrigger) {
    RigGame game(Mode::FreeDriving);
    // The opening flight must be over, or the distance measured below would belong to the flight
    // and not to the chase.
    ASSERT_TRUE(game.runUntil([&] { return game.the<Vantor_Camera>().StartGo; }, 6));
    const Object& car = game.car().object();
    const auto behind = [&] { return -car.toLocalPoint(game.camera().position()).z; };
    game.run(0.5f);
    const float free = behind();
    ASSERT_GT(free, 3.5f);

    for (const bool trigger : {false, true}) {
        // The wall's middle is 2.5 m behind and the wall is 0.4 m thick, so its near face is at
        // 2.3 m, the limit for the solid case.
        Object& wall = game.scene().addObject("Wall", car.position() - car.forward() * 2.5f, car.rotation());
        wall.add<BoxCollider>(Vec3(12, 8, 0.4f)).setTrigger(trigger);
        game.run(0.2f);
        if (trigger)
            EXPECT_NEAR(behind(), free, 0.05f);
        else
            EXPECT_LT(behind(), 2.3f);
        wall.destroy();
        // Time for the camera to move back out. The trigger pass comes second and needs the full
        // distance as its starting point.
        game.run(1.5f);
        EXPECT_NEAR(behind(), free, 0.05f) << trigger;
    }
}

TEST(Views, FreeDrivingOpensWithAFlightThatEndsBehindTheCar) {
    RigGame game(Mode::FreeDriving);
    const Vantor_Camera& chase = game.the<Vantor_Camera>();
    // During the flight the camera is still ahead of the car, and the button for changing views is
    // missing until it lands.
    EXPECT_GT(game.car().object().toLocalPoint(chase.object().position()).z, 0);
    EXPECT_FALSE(game.control("SWCamera"));

    ASSERT_TRUE(game.runUntil([&] { return chase.StartGo; }, 6));
    const Vec3 landed = chase.object().position();
    game.run(0.5f);
    // Half a second after landing the camera has hardly moved, so the change from flight to chase
    // shows no jump.
    EXPECT_LT(distance(chase.object().position(), landed), 0.2f);
    EXPECT_TRUE(game.control("SWCamera"));
}

TEST(Views, TheRoadsideViewCutsRoundTheCarAndTheTopViewLooksDown) {
    RigGame game;
    game.view(CameraView::Roadside);
    game.coast(kForward * 30.0f);
    game.run(0.1f);
    int cuts = 0;
    for (int frame = 0; frame < 240; ++frame) {
        const Vec3 before = game.camera().position();
        game.frame();
        // Between cuts this camera stands still while the car passes, so any movement within one
        // frame counts as a cut. After a cut it must be 4.6 to 6 m from the car.
        if (distance(game.camera().position(), before) > 0.01f) {
            ++cuts;
            EXPECT_NEAR(distance(game.camera().position(), game.car().object().position()), 5.3f, 0.7f);
        }
    }
    EXPECT_EQ(cuts, 2);

    game.view(CameraView::Top);
    EXPECT_LT(angleBetween(game.camera().forward(), -kUp), 0.1f);
    // The car's forward direction is up on the screen.
    EXPECT_LT(angleBetween(game.camera().up(), game.car().object().forward()), 2);

    const Camera& top = *Camera::main(game.scene());
    EXPECT_LT(top.nearClip, 1);
    game.scene().addObject("Roof", {0, 205, 0}).add<BoxCollider>(Vec3(900, 1, 900));
    game.run(0.1f);
    // The roof reaches from 204.5 to 205.5. What is tested is the height at which drawing begins,
    // the camera's height less its near distance: it must lie under the roof, so that the roof
    // does not hide the car, and still above 202.
    EXPECT_THAT(game.camera().position().y - top.nearClip, testing::AllOf(testing::Gt(202), testing::Lt(204.5f)));
}

TEST(Views, TheDriverLooksAsideAsFarAsEightyDegreesAndSnapsBack) {
    RigGame game;
    game.view(CameraView::InCar);
    // Turns an angle such as 350 into -10, so that looking left and right differ in sign.
    const auto turn = [&] { return deltaAngle(0, game.camera().localEulerAngles().y); };
    const auto touchAt = [&](TouchPhase phase, float x) {
        game.touch(0, phase, {x, 400});
        game.run(0.05f);
    };
    touchAt(TouchPhase::Began, 640);
    touchAt(TouchPhase::Moved, 740);
    // 100 px give 20 degrees. At the same rate the next move, to 630 px left of the start, would
    // give -126, so the expected -79.99 shows the limit at work.
    EXPECT_NEAR(turn(), 20, 0.1f);
    touchAt(TouchPhase::Moved, 10);
    EXPECT_NEAR(turn(), -79.99f, 0.01f);
    touchAt(TouchPhase::Ended, 10);
    EXPECT_NEAR(turn(), 0, 0.01f);
}

TEST(Views, TheMirrorsAreDrawnInTurn) {
    RigGame game;
    const MirrorCamera& script = game.the<MirrorCamera>();
    // Waits for mirror 0 so that the order 1, 2, 0 below begins from a known place.
    ASSERT_TRUE(game.runUntil([&] { return script.Camev->target == script.mirrors[0].picture; }, 0.1f));
    for (const std::size_t next : {1, 2, 0}) {
        game.frame();
        EXPECT_EQ(script.Camev->target, script.mirrors[next].picture);
        EXPECT_LT(distance(script.object().position(), script.mirrors[next].viewpoint->position()), 1e-3f);
    }
}

TEST(ParkingSensors, WarnOfAnObstacleAndBeepOnlyInTheirOwnGear) {
    RigGame game;
    GearSwich& cockpit = game.the<GearSwich>();
    const ParkingSensor& sensor = game.the<ParkingSensor>();
    Object& post = game.scene().addObject("Post", game.car().object().toWorldPoint({0, 0, -3}));
    post.add<BoxCollider>();
    game.run(0.1f);
    // `Sensor1` is active while the way is clear and hidden when something is near: the post
    // stands 3 m behind, so the rear one is off and the front one on.
    EXPECT_FALSE(sensor.Sensor1->activeSelf());
    EXPECT_FALSE(sensor.Beep->isPlaying());
    EXPECT_TRUE(game.the<ParkingSensorFRont>().Sensor1->activeSelf());

    // Lifts the post out of reach and puts it back, so that the sensor meets it anew in the gear
    // just chosen.
    const auto bringBack = [&] {
        post.translate(kUp * 10.0f);
        game.run(0.1f);
        EXPECT_TRUE(sensor.Sensor1->activeSelf());
        post.translate(kUp * -10.0f);
        game.run(0.1f);
    };
    cockpit.keyswnum = true;
    game.car().brakeenter();
    cockpit.setLever(Lever::R);
    bringBack();
    EXPECT_TRUE(sensor.Beep->isPlaying());
    // The post is still in place here, so it is the key alone that silences the beep.
    cockpit.keyswnum = false;
    game.run(0.1f);
    EXPECT_FALSE(sensor.Beep->isPlaying());

    game.car().brakeexit();
    post.hide(); // No exit is sent.
    game.coast(kForward * 15.0f);
    game.run(0.2f);
    EXPECT_TRUE(sensor.Sensor1->activeSelf()) << "switched off at speed, it must not leave its warning on";
}

TEST(Tyres, ASlideSmokesUnlessTheSliderSaysNo) {
    for (const float setting : {0.5f, 0.0f}) {
        RigGame game;
        game.the<TyreTuning>().TireSliderSM->setValue(setting);
        // Equal speed forwards and sideways, about 17 m/s in all, makes the tyres slide from the
        // start.
        game.coast({12, 0, 12});
        game.run(0.4f);
        const bool smokes = game.scene().find("TireSmoke")->get<ParticleSystem>()->particleCount() > 0;
        EXPECT_EQ(smokes, setting > 0);
    }
}

} // namespace
} // namespace rw
