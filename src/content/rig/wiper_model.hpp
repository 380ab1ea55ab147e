#pragma once

#include "common/car_slot.hpp"
#include "engine/animation/animator.hpp"
#include "engine/scene/object.hpp"

namespace rw::content {

/// Arms that lie on the model's windscreen, with the animator that sweeps them.
Animator& addWiperArms(Object& parent, CarSlot slot);
/// Two beams that sweep the windscreen for as long as the result is shown. It starts hidden.
Object& addLaserWipers(Object& parent, CarSlot slot);

} // namespace rw::content
