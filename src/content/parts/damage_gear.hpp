// What shows that a model has crashed.
#pragma once

#include "content/cars/car_model.hpp"
#include "vehicle/damage/vehicle_damage.hpp"

namespace rw::content {

inline constexpr Key kRepairKey = Key::T;

/// The glass stages, shards, smoke and airbags.
ShatterPart& addGlassAndAirbags(const CarModel& model, CarSlot slot);
/// Panels and lamps: all that is bent in a crash.
std::vector<Ref<MeshRenderer>> bodyworkOf(const CarModel& model);
/// On `vehicle`, which has the body. Every model throws sparks; those that take damage also dent and break.
VehicleDamage& addVehicleDamage(Object& vehicle, const CarModel& model, CarSlot slot);

} // namespace rw::content
