#pragma once

#include "content/ground/scenery.hpp"

namespace rw::content {

/// The prop of that name: "streetLamp", "twinLamp", "floodlight", "bench", "bin", "bollard", "planter", "flag",
/// "shelter", "booth", "boom", "parasol", "container", "grandstand", "fullGrandstand", "crowd", "podium", "balloon" or
/// "ferrisWheel". Those that come in colours take `color`. Null for an unknown name.
const Prop* furniture(std::string_view name, Color color = hue::Blue);

} // namespace rw::content
