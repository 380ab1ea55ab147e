#pragma once

#include "content/rig/rig.hpp"

namespace rw::content {

/// A template that builds the motorbike beside the car, with its own camera and interface, and wires it into this rig.
TemplatePtr defineBike(std::shared_ptr<const Rig> rig);

} // namespace rw::content
