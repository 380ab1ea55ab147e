#pragma once

#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {

namespace ui {
class Image;
}

/// The car's blinking marker on the minimap of the function test's course.
class CourseMarker final : public CarPart {
public:
    using CarPart::CarPart;

    Ref<ui::Image> MiniMapPointImg; ///< Empty in scenes without that map.

    /// Where a point of the course lies on the map, in canvas units from its middle.
    static Vec2 onMap(Vec3 world) { return {5.4f * world.z - 1494, -5 * world.x + 546}; }
    void update();

private:
    bool fading_ = false;
};

} // namespace rw
