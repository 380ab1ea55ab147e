#include "content/game_content.hpp"

#include "common/layers.hpp"
#include "common/pref_keys.hpp"
#include "common/scene_names.hpp"
#include "content/scenes/parking_scene.hpp"
#include "content/scenes/playground_scene.hpp"
#include "content/scenes/practice_scene.hpp"
#include "engine/services/localisation.hpp"

namespace rw::content {

GameSettings gameSettings() {
    GameSettings settings;
    settings.layers = layer::rules();
    settings.scenes = {
        // The shell

        // Places to drive
        {std::string(scenes::Parking), buildParking},
        {std::string(scenes::Playground), buildPlayground, scenes::PlaygroundIndex},
        {std::string(scenes::Practice), buildPractice},
    };
    return settings;
}

void applyStoredOptions(Game& game) {
    game.localisation().setLanguage(game.prefs().getString(pref::Language2));
}

std::string_view firstScene() {
    return scenes::Practice;
}

} // namespace rw::content
