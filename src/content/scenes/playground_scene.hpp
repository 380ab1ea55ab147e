#pragma once

#include "engine/scene/game.hpp"

namespace rw::content {

/// Jumps, a skid pad, a slalom, a banked turn and a straight that is long enough for top speed.
SceneBuild buildPlayground(Scene& scene);

} // namespace rw::content
