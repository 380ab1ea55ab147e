#pragma once

#include "common/car_slot.hpp"

namespace rw {

inline constexpr float kKmhPerMps = 3.6f;
/// How fast a camera's field of view, and the speed that it goes by, follow a change.
inline constexpr float kCameraEasing = 5; ///< 1/s

/// How far from a model, and how far above its origin, a camera stands.
struct CameraStand {
    float distance = 0, height = 0; ///< m
};

struct CameraStands {
    CameraStand chase;
    CameraStand roadside{5.25f, 1};
};

const CameraStands& cameraStands(CarSlot slot);

} // namespace rw
