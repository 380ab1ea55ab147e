#pragma once

#include "common/car_slot.hpp"
#include "engine/scene/object.hpp"

namespace rw::content {

/// What the exploded view lays bare: frame, drive and suspension, fitted to a car's wheels.
struct Chassis {
    Ref<Object> root;  ///< Announces the labelled parts when it starts.
    Ref<Object> parts; ///< What is drawn; hidden at first.
};

Chassis addChassis(Object& turntable, CarSlot slot);

} // namespace rw::content
