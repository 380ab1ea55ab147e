// A motorbike that can be ridden, and the camera that follows it.
#pragma once

#include "vehicle/bike/bike_camera.hpp"

namespace rw::content {

inline constexpr float kBikeRideHeight = 0.6f; ///< m from the road to the body's origin

struct MotorbikeSettings {
    std::string name = "Motorbike1";
    Pose pose{}; ///< Of the body, in its parent, which must never move.
    std::optional<Color> paint{};
};

/// With its rider and its police lights. Nobody controls it yet.
Zorvik2::BikeControl& addMotorbike(Object& parent, const MotorbikeSettings& settings = {});
/// "MainCamera", beside the bike. It still needs its gauges: see addBikeScreen.
Zorvik2::BikeCamera& addBikeCamera(Object& bike);

} // namespace rw::content
