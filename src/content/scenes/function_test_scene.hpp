#pragma once

#include "engine/scene/game.hpp"

namespace rw::content {

/// The first licence test, on its closed course.
SceneBuild buildFunctionTest(Scene& scene);

} // namespace rw::content
