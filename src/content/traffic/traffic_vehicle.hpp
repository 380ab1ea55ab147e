// One vehicle of the traffic: its model, body, wheels and driver.
#pragma once

#include <variant>

#include "content/traffic/truck_model.hpp"
#include "world/traffic/aicar.hpp"

namespace rw::content {

struct VehicleSettings {
    /// CarSlot::Metroliner makes a bus.
    std::variant<CarSlot, TruckBody> model = CarSlot::Lumo;
    Color paint = kWhite;
    /// m/s. Between 12.5 and 14 a car's ray is still short, and it cannot stop within it.
    float cruiseSpeed = 12;
    bool lampsLit = false;
};

struct TrafficVehicle {
    Ref<AICAR> driver;    ///< On the vehicle's own object, with its Body and its one BoxCollider.
    CarModel model;       ///< Of a truck, only the root.
    float rideHeight = 0; ///< m from the road up to the vehicle's origin
    bool electric = false;
};

/// Stands it on the road with its origin, which lies a little behind its nose, above that pose. The driver still needs
/// its `path`, `currentPathObj` and `MainCar`.
TrafficVehicle buildTrafficVehicle(Object& parent, const Pose& onRoad, const VehicleSettings& settings);

} // namespace rw::content
