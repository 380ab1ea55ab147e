#include "vehicle/car/visible_wheels.hpp"

#include "engine/physics/wheel.hpp"

namespace rw {

void VisibleWheels::update() {
    const auto physical = car().wheels();
    for (std::size_t i = 0; i < physical.size(); ++i) {
        const Pose pose = physical[i]->worldPose();
        wheels[i]->setPose(pose);
        if (calipers[i])
            calipers[i]->setPose({pose.position, car().object().rotation() * angleAxis(physical[i]->steerAngle, kUp)});
    }
}

} // namespace rw
