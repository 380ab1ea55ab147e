#pragma once

#include "content/ground/scenery.hpp"

namespace rw::content {

/// The prop of that name, such as "streetLamp", "bench", "shelter" or "clockTower"; furniture.cpp lists them all. Those
/// that come in colours take `color`. Null for an unknown name.
const Prop* furniture(std::string_view name, Color color = hue::Blue);

} // namespace rw::content
