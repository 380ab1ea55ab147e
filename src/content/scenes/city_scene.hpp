#pragma once

#include "engine/scene/game.hpp"

namespace rw::content {

/// The road test, and free driving on its map.
SceneBuild buildCityScene(Scene& scene);

} // namespace rw::content
