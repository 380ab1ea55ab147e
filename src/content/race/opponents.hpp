#pragma once

#include "content/geometry/path.hpp"
#include "engine/core/data.hpp"
#include "engine/scene/scene.hpp"

namespace rw::content {

/// Stands the plan's cars on the grid, in its order, each with its tracker, and lays their waypoints along the line.
/// They wait until a StartRelease lets them go.
void addOpponents(Scene& scene, const Data& plan, const Path& line, std::span<const Pose> grid);

} // namespace rw::content
