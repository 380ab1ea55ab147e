// What makes a model fly.
#pragma once

#include "content/cars/car_model.hpp"
#include "engine/animation/animator.hpp"
#include "vehicle/hover/hovercraft_controller.hpp"
#include "vehicle/parts/part_kinds.hpp"

namespace rw::content {

/// Adds a controller, switched off, to `vehicle`, and four hidden thrusters to its model. On a model that folds its
/// wheels, those are the nozzles; any other gets pods under its floor.
Pelvo_HovercraftController& addHoverGear(Object& vehicle, const CarModel& model, CarSlot slot, bool foldsWheels);

/// Gives a wheel the states that turn it face down and back. The animator starts disabled.
Animator& addWheelFolding(Object& wheel, CarSlot slot, std::size_t corner, const PartStates& states);

} // namespace rw::content
