/*
 * Declares the one function that builds the race track's scene.
 */
#pragma once

#include "engine/scene/game.hpp"

namespace rw::content {

SceneBuild buildRaceTrack(Scene& scene);

} // namespace rw::content
