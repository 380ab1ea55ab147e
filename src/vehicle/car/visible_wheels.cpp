/*
 * Poses the model's wheels from the simulated ones or, in WheelPosition, by a ray from each mount.
 * The arrays here share the index of the car's own wheel list.
 */
#include "vehicle/car/visible_wheels.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/wheel.hpp"

namespace rw {

void VisibleWheels::update() {
    const auto physical = car().wheels();
    for (std::size_t i = 0; i < physical.size(); ++i) {
        if (folders[i] && folders[i]->enabled()) {
            calipers[i]->setPose(wheels[i]->pose());
            continue;
        }
        const Pose pose = physical[i]->worldPose();
        wheels[i]->setPose(pose);
        // The caliper steers but must not roll, so its rotation is built from the car's and not
        // taken from pose.
        if (calipers[i])
            calipers[i]->setPose({pose.position, car().object().rotation() * angleAxis(physical[i]->steerAngle, kUp)});
    }
}

void VisibleWheels::WheelPosition() {
    for (std::size_t i = 0; const Wheel* wheel : car().wheels()) {
        const Object& mount = wheel->object();
        const float radius = wheel->settings.radius, travel = wheel->settings.suspensionDistance;
        // With a radius of 0.3 and a travel of 0.2, a hit at 0.4 puts the wheel's centre 0.1 below
        // the mount; a miss leaves it hanging at full travel.
        const auto ground = physics().raycast(mount.position(), -mount.up(), radius + travel);
        wheels[i++]->setPosition(ground ? ground->point + mount.up() * radius : mount.position() - mount.up() * travel);
    }
}

} // namespace rw
