// Wires a model's movable parts, nitro, hover mode and damage into the rig.
#pragma once

#include "content/cars/car_model.hpp"
#include "content/rig/rig.hpp"

namespace rw::content {

/// Puts the parts' buttons into the car menu, and those for nitro, hovering and repair beside the pedals and switches.
void fitParts(const Rig& rig, const CarModel& model, CarSlot slot);
/// Puts every button that the car menu has by now behind one that opens the row, on the models that have that.
void foldCarMenu(const Rig& rig, const CarModel& model, CarSlot slot);

} // namespace rw::content
