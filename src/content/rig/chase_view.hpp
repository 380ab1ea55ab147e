#pragma once

#include "engine/render/camera.hpp"
#include "vehicle/cameras/chase_camera.hpp"

namespace rw::content {

/// A camera that sees as far as the maps reach, with the ears that go with it.
Camera& addViewCamera(Object& holder, float fieldOfView = 55);
/// Gives a chase script its camera, and the game's framing.
Camera& frameChaseView(ChaseCamera& chase);

} // namespace rw::content
