#pragma once

#include "engine/scene/game.hpp"

namespace rw::content {

/// One town, entered before noon or after dusk.
SceneBuild buildNewCityDay(Scene& scene);
SceneBuild buildNewCityNight(Scene& scene);

} // namespace rw::content
