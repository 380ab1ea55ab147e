// The people who come with a car's model.
#pragma once

#include "content/cars/car_model.hpp"
#include "content/rig/rig.hpp"

namespace rw::content {

/// The driver in the seat and, where the driver can get out, on foot.
void fitDriver(const Rig& rig, const CarModel& model, CarSlot slot);
/// The tank with its gauge and buttons, and the attendant who fills it.
void fitFuelTank(const Rig& rig, CarSlot slot);

} // namespace rw::content
