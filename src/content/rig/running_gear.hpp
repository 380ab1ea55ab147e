#pragma once

#include "content/cars/car_model.hpp"
#include "engine/physics/wheel.hpp"

namespace rw::content {

/// The four physical wheels of a model, with its springs and tyres: how the car feels.
PerWheel<Ref<Wheel>> addWheels(Object& parent, CarSlot slot);

} // namespace rw::content
