#pragma once

#include "content/bike/bike_model.hpp"
#include "vehicle/bike/bike_control.hpp"

namespace rw::content {

/// Seats the officer on a bike that already has its MainBody.
void addRider(Zorvik2::BikeControl& bike, const BikeModel& model);
/// The same officer in one pose, for a bike that is only looked at.
void addStillRider(const BikeModel& model);

} // namespace rw::content
