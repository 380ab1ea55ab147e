// The heavy trucks, which only the traffic drives.
#pragma once

#include "content/cars/car_model.hpp"

namespace rw::content {

enum class TruckBody {
    Tipper, ///< Eight wheels.
    Box,    ///< Six wheels.
    Tanker, ///< Six wheels.
};

/// About a point of the road below its nose.
struct TruckModel {
    Ref<Object> root;
    Bounds body;
    float wheelRadius = 0;
    /// Left and right of each axle, from the front. The origins are on the hubs.
    std::vector<Ref<Object>> wheels;
    PerSide<Ref<Object>> frontSignal, rearSignal; ///< Hidden at first.
    Ref<MeshRenderer> brakeLenses;
    MaterialPtr brakeOff, brakeOn;
};

TruckModel buildTruckModel(Object& parent, TruckBody body, Color paint);

} // namespace rw::content
