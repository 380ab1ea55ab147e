#pragma once

#include "engine/scene/scene.hpp"

namespace rw {
class Text3D;
}

namespace rw::content {

/// The spawner, with that serial for its view, and the star that it puts on these points of the ground.
void addStars(Scene& scene, std::uint8_t viewSerial, std::span<const Vec3> points);
/// "Star", the hidden popup over a vehicle. Returns its count.
Text3D& addStarPopup(Object& vehicle, float height);

} // namespace rw::content
