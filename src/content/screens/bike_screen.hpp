// The motorbike's interface.
//
//     view siren stand-up
//                                                        hand brake  nitro
//     <  >                  gear  SPEED  nitro            brake  throttle
#pragma once

#include "vehicle/bike/bike_camera.hpp"

namespace rw::content {

/// Builds gauges and buttons on a canvas, and binds them to the camera's handlers. The switches go into `switchRow`,
/// a stack.
void addBikeScreen(Object& canvas, Object& switchRow, Zorvik2::BikeCamera& camera);

} // namespace rw::content
