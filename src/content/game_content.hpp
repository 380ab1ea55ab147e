#pragma once

#include <string_view>

#include "engine/scene/game.hpp"

namespace rw::content {

/// Roadworthy's scenes and layer table. The caller adds data folder, seed and sound.
GameSettings gameSettings();

/// What the game does once, before its first scene: the stored options take effect.
void applyStoredOptions(Game& game);

/// The scene in which the game starts.
std::string_view firstScene();

} // namespace rw::content
