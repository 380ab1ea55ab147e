/*
 * Checks the ground under each wheel every physics step, and scales down the friction and raises
 * the rolling resistance of those off the tagged surface. What a wheel had before is kept per
 * wheel and given back when it touches the track again or the script is disabled.
 */
#include "vehicle/tyres/verge_grip.hpp"

#include "common/tags.hpp"
#include "engine/physics/wheel.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

// With a grip of 0.5, a stiffness of 1 becomes 0.5. On the next step the value still equals
// `written`, so `own` stays 1 and the cut does not compound. If other code has set 1.5 meanwhile,
// that becomes the new `own` and 0.75 is written.
void adjust(float& value, VergeGrip::Adjusted& kept, bool fresh, float scale, float add) {
    if (fresh || value != kept.written)
        kept.own = value;
    kept.written = value = kept.own * scale + add;
}

void restore(float& value, const VergeGrip::Adjusted& kept) {
    // A value that differs was set by other code since the last step, so it stands.
    if (value == kept.written)
        value = kept.own;
}

} // namespace

std::optional<std::array<Wheel*, 4>> VergeGrip::currentWheels() const {
    if (car)
        return car->wheelFL ? std::optional(car->wheels()) : std::nullopt;
    if (std::ranges::any_of(wheels, [](const Ref<Wheel>& wheel) { return !wheel; }))
        return std::nullopt;
    return std::array{&*wheels[0], &*wheels[1], &*wheels[2], &*wheels[3]};
}

void VergeGrip::onPhysicsStep() {
    const auto fitted = currentWheels();
    if (!fitted)
        return;
    for (std::size_t i = 0; i < fitted->size(); ++i) {
        Wheel& wheel = *(*fitted)[i];
        const std::optional<WheelContact>& contact = wheel.contact();
        // In the air a wheel keeps what it had.
        if (!contact || !contact->collider)
            continue;
        // The tag marks the track itself, so touching it ends the slowing.
        if (contact->collider->hasTag(tag::OutStreet))
            giveBack(wheel, onGrass_[i]);
        else
            slowOnGrass(wheel, onGrass_[i]);
    }
}

void VergeGrip::onDisable() {
    const auto fitted = currentWheels();
    if (!fitted)
        return;
    for (std::size_t i = 0; i < fitted->size(); ++i)
        giveBack(*(*fitted)[i], onGrass_[i]);
}

void VergeGrip::slowOnGrass(Wheel& wheel, std::optional<OnGrass>& kept) const {
    const bool fresh = !kept;
    if (fresh)
        kept.emplace();
    WheelSettings& settings = wheel.settings;
    adjust(settings.forwardFriction.stiffness, kept->forward, fresh, grip, 0);
    adjust(settings.sidewaysFriction.stiffness, kept->sideways, fresh, grip, 0);
    adjust(settings.rollingResistance, kept->rolling, fresh, 1, drag);
}

void VergeGrip::giveBack(Wheel& wheel, std::optional<OnGrass>& kept) {
    if (!kept)
        return;
    WheelSettings& settings = wheel.settings;
    restore(settings.forwardFriction.stiffness, kept->forward);
    restore(settings.sidewaysFriction.stiffness, kept->sideways);
    restore(settings.rollingResistance, kept->rolling);
    // Emptying the record makes the next step on grass read the wheel's settings afresh.
    kept.reset();
}

} // namespace rw
