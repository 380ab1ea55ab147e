#pragma once

#include "content/ground/scenery.hpp"
#include "vehicle/fuel/gas_station.hpp"

namespace rw::content {

struct FuelStationPlan {
    /// The attendant's place, on the ground, in the world. The station needs paving from 22 m to the left of it, as a
    /// car in the bay sees it, to 17 m to the right, and 16 m ahead and behind.
    Vec3 place;
    GasStation::Location location = GasStation::Location::City; ///< Decides which way the bay points.
    Color color = hue::Orange;
    bool night = false;
    /// The attendant waits here until the car enters another station. True for one station of a scene.
    bool hasAttendantAtStart = true;
};

/// Canopy, pumps, charger, shop and bay, below `parent`, which must not be turned.
GasStation& addFuelStation(Object& parent, const FuelStationPlan& plan);

} // namespace rw::content
