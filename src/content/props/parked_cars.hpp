#pragma once

#include "content/ground/scenery.hpp"

namespace rw::content {

/// Stands a solid everyday car on each spot, as carelessly as people do.
void parkCars(Scenery& scenery, const std::vector<Spot>& bays);

} // namespace rw::content
