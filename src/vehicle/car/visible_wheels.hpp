#pragma once

#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {

class Animator;

/// Keeps the wheels and brake calipers of the model on the physical wheels.
class VisibleWheels final : public CarPart {
public:
    using CarPart::CarPart;

    /// In the order of the car's wheels. A model may have no calipers.
    std::array<Ref<Object>, 4> wheels, calipers;
    /// On a model that folds its wheels. While one is enabled, the wheel is its to move.
    std::array<Ref<Animator>, 4> folders;

    void update();
    /// Stands each wheel on whatever a ray finds below it, without the help of the simulation.
    void WheelPosition();
};

} // namespace rw
