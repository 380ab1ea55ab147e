#pragma once

#include "content/ground/scenery.hpp"

namespace rw::content {

/// People who stand still, merged with the scenery: one looks along the spot's yaw, and more turn to each other.
void addBystanders(Scenery& scenery, const Spot& spot, int count);

} // namespace rw::content
