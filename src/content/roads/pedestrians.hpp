#pragma once

#include "content/geometry/path.hpp"
#include "world/signals/walk_signals.hpp"

namespace rw::content {

/// Gives a walk signal its pedestrian, who waits at the start of `crossing` (from kerb to kerb, in world space) and
/// keeps to the right of its middle.
void addPedestrian(WalkSignal& signal, const Path& crossing, std::string_view look);

} // namespace rw::content
