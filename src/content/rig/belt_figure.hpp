#pragma once

#include "engine/scene/object.hpp"

namespace rw::content {

enum class BeltMotion { Fastening, Unfastening };

/// A pictogram of the driver whose belt moves, and sounds, each time it is shown. It starts hidden.
Object& addBeltFigure(Object& screen, BeltMotion motion);

} // namespace rw::content
