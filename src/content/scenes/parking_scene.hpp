#pragma once

#include "engine/scene/game.hpp"

namespace rw::content {

/// The car park of a shopping centre, for practising every kind of bay.
SceneBuild buildParking(Scene& scene);

} // namespace rw::content
