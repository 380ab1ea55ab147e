#pragma once

#include "cockpit/virtualjoystick.hpp"
#include "content/rig/player_rig.hpp"
#include "engine/physics/wheel.hpp"
#include "game_test.hpp"
#include "playtest/pilots/motorist.hpp"

namespace rw {

/// The player's rig on an endless level plain, at the origin and facing +z, with a robot's hands to work it.
class CarGame : public PlayedGame {
public:
    static constexpr std::string_view kScene = "Plain";
    /// On a slope of 10 %, facing up it.
    inline static const Pose kOnSlope{{-500, 20, 0}, euler(-degrees(std::atan(0.1f)), 0, 0)};

    enum class Opening { Seated, WalksUp };

    /// Set preferences, then call start().
    explicit CarGame(content::RigSettings rig = {}, Opening opening = Opening::Seated)
        : PlayedGame(settingsWith(std::move(rig), opening)) {}
    explicit CarGame(CarSlot slot, Mode mode = Mode::Parking) : CarGame() { start(slot, mode); }

    void start(CarSlot slot = kDefaultCar, Mode mode = Mode::Parking, std::string_view scene = kScene) {
        auto hands = std::make_unique<Hands>();
        robot = hands.get();
        setPilot(std::move(hands));
        enter(scene, mode, slot);
    }
    GearSwich& cockpit() { return robot->cockpit(); }
    CarControleScriptAndroid& car() { return robot->car(); }
    float speed() { return car().currentSpeedB; }

    /// Runs one of the robot's pieces to its end.
    void perform(playtest::Play piece) {
        while (piece.advance(game().clock().realDeltaTime()))
            frame();
    }
    void getReady() { perform(robot->getReady()); }
    /// Holds a speed and a steer angle.
    void drive(float seconds, float speed, float roadWheelAngle = 0) {
        runUntil(
            [&] {
                robot->holdSpeed(speed);
                robot->steer(roadWheelAngle);
                return false;
            },
            seconds);
    }
    /// The game's seconds until `done`; infinite if that takes more than a minute.
    float timeUntil(const std::function<bool()>& done) {
        const double began = game().clock().time();
        return runUntil(done, 60) ? float(game().clock().time() - began) : kInfinity;
    }

    playtest::Motorist* robot = nullptr;

private:
    class Hands final : public playtest::Motorist {
        playtest::Play play() override {
            while (true)
                co_await nextFrame();
        }
    };

    static SceneBuild buildPlain(Scene& scene, content::RigSettings rig) {
        scene.addObject("Ground").add<BoxCollider>(Vec3(8000, 2, 8000), Vec3(0, -1, 0));
        scene.addObject("Slope", kOnSlope.position, kOnSlope.rotation).add<BoxCollider>(Vec3(20, 2, 60), -kUp);
        content::addPlayerRig(scene, std::move(rig));
        co_return;
    }
    static playtest::DriverSettings settingsWith(content::RigSettings rig, Opening opening) {
        rig.startsSeated = opening == Opening::Seated;
        playtest::DriverSettings settings;
        settings.extraScenes.push_back({std::string(kScene), [rig](Scene& scene) { return buildPlain(scene, rig); }});
        return settings;
    }
};

} // namespace rw
