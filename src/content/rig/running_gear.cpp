/*
 * Gives a car its four wheels: one set of settings is worked out for the slot, and a tagged child
 * object is placed for each hub to carry a Wheel made from it.
 */
#include "content/rig/running_gear.hpp"

#include "common/tags.hpp"
#include "vehicle/car/car_setup.hpp"

namespace rw::content {
namespace {

WheelSettings wheelSettings(CarSlot slot) {
    WheelSettings wheel;
    wheel.radius = carDimensions(slot).wheelRadius;
    wheel.suspensionDistance = isTunable(slot) ? 0.1f : 0.2f;
    wheel.springFrequency = isTunable(slot) ? 2.3f : 1.7f;
    wheel.rollingResistance = 0.005f;
    wheel.spinDamping = 0.1f;
    wheel.forwardFriction = {0.2f, 0.85f, 0.8f, 0.6f, 1};
    wheel.sidewaysFriction = {0.12f, 0.62f, 0.5f, 0.52f, 2};
    return wheel;
}

} // namespace

PerWheel<Ref<Wheel>> addWheels(Object& parent, CarSlot slot) {
    constexpr PerWheel<const char*> kNames{"wheelFL", "wheelFR", "wheelRL", "wheelRR"};
    const WheelSettings settings = wheelSettings(slot);
    // Raises each mount by the restPosition share of the spring's travel, so that a wheel hanging
    // that far below it sits at the model's hub.
    const Vec3 aboveHub = kUp * settings.suspensionDistance * settings.restPosition;
    PerWheel<Ref<Wheel>> wheels;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        Object& mount = parent.addChild(kNames[i], carDimensions(slot).hubs[i] + aboveHub);
        mount.setTag(tag::Wheel);
        wheels[i] = mount.add<Wheel>(settings);
        // In the order of kNames, 2 and 3 are the rear pair. The front pair keeps the shared
        // settings.
        if (slot == CarSlot::Packhorse && i >= 2)
            wheels[i]->settings.sidewaysFriction.stiffness = 5;
    }
    return wheels;
}

} // namespace rw::content
