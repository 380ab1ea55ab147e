// The looks of the armoured eight-wheeler. Its origin is on the ground, under its middle.
#pragma once

#include "engine/scene/object.hpp"

namespace rw::content::armoured {

inline constexpr float kWheelRadius = 0.58f; ///< m

/// At rest. The wheels count from the front axle back, left before right.
Vec3 hub(std::size_t wheel);
void addHull(Object& car);
Object& addWheel(Object& car, Vec3 hub);

} // namespace rw::content::armoured
