/*
 * Gives the engine what is particular to this game: the layer rules, the table of scenes, the
 * player's stored options and the scene to open with. gameSettings needs no game and returns a
 * plain value, while applyStoredOptions works on a Game that exists already, because it reads that
 * game's preferences.
 */
#include "content/game_content.hpp"

#include "common/layers.hpp"
#include "common/pref_keys.hpp"
#include "common/scene_names.hpp"
#include "content/scenes/city_scene.hpp"
#include "content/scenes/function_test_scene.hpp"
#include "content/scenes/new_city_scene.hpp"
#include "content/scenes/online_scenes.hpp"
#include "content/scenes/parking_scene.hpp"
#include "content/scenes/playground_scene.hpp"
#include "content/scenes/practice_scene.hpp"
#include "content/scenes/race_track_scene.hpp"
#include "content/scenes/shell_scenes.hpp"
#include "engine/services/localisation.hpp"
#include "shell/options/stored_options.hpp"

namespace rw::content {

GameSettings gameSettings() {
    GameSettings settings;
    settings.layers = layer::rules();
    // Each entry ties a scene's name to the function that builds it, and some add an index
    // constant as a third value. A new scene needs an entry here and its builder's header above.
    // The wording of the two may differ: OnlineCity is built by buildOnlineRace.
    settings.scenes = {
        // The shell
        {std::string(scenes::Intro), buildIntro},
        {std::string(scenes::Menu), buildMenu, scenes::MenuIndex},
        {std::string(scenes::Settings), buildSettings, scenes::SettingsIndex},
        {std::string(scenes::RewardVideo), buildRewardVideo},
        {std::string(scenes::LoadingFunctionTest), buildLoadingFunctionTest},
        {std::string(scenes::LoadingCity), buildLoadingCity, scenes::LoadingCityIndex},
        {std::string(scenes::LoadingParking), buildLoadingParking},
        {std::string(scenes::LoadingPlayground), buildLoadingPlayground},
        {std::string(scenes::LoadingRaceTrack), buildLoadingRaceTrack},
        {std::string(scenes::LoadingNewCity), buildLoadingNewCity},

        // Places to drive
        {std::string(scenes::City), buildCityScene, scenes::CityIndex},
        {std::string(scenes::FunctionTest), buildFunctionTest, scenes::FunctionTestIndex},
        {std::string(scenes::NewCityDay), buildNewCityDay},
        {std::string(scenes::NewCityNight), buildNewCityNight},
        {std::string(scenes::Parking), buildParking},
        {std::string(scenes::Playground), buildPlayground, scenes::PlaygroundIndex},
        {std::string(scenes::RaceTrack), buildRaceTrack, scenes::RaceTrackIndex},
        {std::string(scenes::Practice), buildPractice},

        // Online
        {std::string(scenes::Connect), buildConnect},
        {std::string(scenes::Lobby), buildLobby, scenes::LobbyIndex},
        {std::string(scenes::OnlineCity), buildOnlineRace},
    };
    return settings;
}

// Only the language is looked up here; display and sound are left to functions that get the whole
// game.
void applyStoredOptions(Game& game) {
    game.localisation().setLanguage(game.prefs().getString(pref::Language2));
    applyStoredDisplay(game);
    applyStoredSound(game);
}

// This has to be a name that the table in gameSettings holds, as it does Intro.
std::string_view firstScene() {
    return scenes::Intro;
}

} // namespace rw::content
