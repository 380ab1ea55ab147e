#pragma once

#include "engine/scene/game.hpp"

namespace rw::content {

/// The proving ground, with a list of exhibits to try on it.
SceneBuild buildPractice(Scene& scene);

} // namespace rw::content
