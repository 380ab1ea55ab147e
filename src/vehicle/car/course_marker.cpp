/*
 * Moves the minimap marker to the car's place and heading, and blinks it through its green
 * channel.
 */
#include "vehicle/car/course_marker.hpp"

#include "engine/ui/graphics.hpp"

namespace rw {

void CourseMarker::update() {
    if (!MiniMapPointImg)
        return;
    Object& marker = MiniMapPointImg->object();
    marker.setLocalPosition(Vec3(onMap(object().position()), 0));
    marker.setLocalEulerAngles({0, 0, -object().eulerAngles().y});

    constexpr float kDimmest = 0.5f, kBlinkRate = 0.5f; // The green channel, and its change in a second.
    float& green = MiniMapPointImg->color.g;
    // The direction turns only at an end, so a fade takes about one second each way.
    if (green >= 1 || green <= kDimmest)
        fading_ = green >= 1;
    green += (fading_ ? -kBlinkRate : kBlinkRate) * deltaTime();
}

} // namespace rw
