/*
 * Sets a needle's angle from a body's speed, and a shadow's pose from a car's place and heading.
 */
#include "vehicle/extras/gauges.hpp"

#include "engine/physics/body.hpp"

namespace rw {

void SpeedoMeter::onFrame() {
    // At 50 m/s this gives -91.24 degrees, halfway.
    rectT->setEulerAngles({0, 0, lerp(minAngle, maxAngle, RGBDY->speed() / kFullScale)});
}

void CarShadow::onPhysicsStep() {
    const Vec3 position = car->position();
    object().setPose({{position.x, heightS, position.z}, euler(90, car->eulerAngles().y, 0)});
}

} // namespace rw
