/*
 * Declares three scene builders, each of which takes a scene by reference and returns a
 * SceneBuild.
 */
#pragma once

#include "engine/scene/game.hpp"

namespace rw::content {

SceneBuild buildConnect(Scene& scene);
SceneBuild buildLobby(Scene& scene);
SceneBuild buildOnlineRace(Scene& scene);

} // namespace rw::content
