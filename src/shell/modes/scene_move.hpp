// The scripts of the loading scenes.
#pragma once

#include "common/pref_keys.hpp"
#include "common/scene_names.hpp"
#include "engine/scene/script.hpp"

namespace rw {

/// Moves on to its mode's scene at once; the loading scene's picture stays up while that is built.
class SceneMove : public Script {
public:
    explicit SceneMove(scenes::Name destination) : destination_(destination) {}

    void onStart() override { game().loadScene(destination_); }

private:
    scenes::Name destination_;
};

struct SceneMove_Gi final : SceneMove {
    SceneMove_Gi() : SceneMove(scenes::FunctionTest) {}
};
struct SceneMove_Ju final : SceneMove {
    SceneMove_Ju() : SceneMove(scenes::City) {}
};
struct SceneMove_Pa final : SceneMove {
    SceneMove_Pa() : SceneMove(scenes::Parking) {}
};
struct SceneMove_Play final : SceneMove {
    SceneMove_Play() : SceneMove(scenes::Playground) {}
};

/// The buttons of the two loading scenes that offer a choice.
class SceneMove_Racing final : public Script {
public:
    void Freejuhang() { enterRaceTrack(false); }
    void TimeAttack() { enterRaceTrack(true); }
    void NewCityDay() { game().loadScene(scenes::NewCityDay); }
    void NewCityNight() { game().loadScene(scenes::NewCityNight); }

private:
    void enterRaceTrack(bool timed) {
        prefs().setInt(pref::RacingChk, timed);
        game().loadScene(scenes::RaceTrack);
    }
};

} // namespace rw
