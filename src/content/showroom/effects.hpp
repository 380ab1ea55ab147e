#pragma once

#include "content/screens/garage_screen.hpp"
#include "engine/render/camera.hpp"

namespace rw {
class DemoManager;
}

namespace rw::content {

/// Gives the selection view its light flares, its exploded view with the labels, and the read-outs at either side.
void addShowroomEffects(DemoManager& showroom, Camera& camera, ui::Canvas& canvas, const GarageScreen& screen);

} // namespace rw::content
