#pragma once

#include "content/rig/rig.hpp"

namespace rw::content {

/// Gives a paintable vehicle its palette, the button that opens it, and the colour wave. `vehicle` has the rigid body,
/// and `model` the painted parts.
void addDrivingPalette(const DrivingScreen& screen, Object& vehicle, Object& model, CarSlot slot);

} // namespace rw::content
