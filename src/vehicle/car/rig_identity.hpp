#pragma once

#include "common/car_slot.hpp"
#include "engine/scene/object.hpp"

namespace rw {

/// Which vehicle a rig is, and whose.
struct RigIdentity {
    CarSlot slot = CarSlot::Lumo;
    int paint = 0;       ///< Index into kPalette; 0 is the model's own paint.
    bool local = true;   ///< The player at this device drives it.
    bool online = false; ///< It is one of several in a room.
};

/// The identity of the rig that an object belongs to. Slot and paint are always in range.
RigIdentity rigIdentity(const Object& partOfRig);

} // namespace rw
