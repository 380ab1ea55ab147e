/*
 * Ties a wheel component to the state that the vehicle solver works on. Enabling resets that state
 * and registers it with the simulation; disabling removes it, then resets it. The solver writes
 * spin, drop and contact there, and the getters read them back.
 */
#include "engine/physics/wheel.hpp"

#include "engine/physics/internal/simulation.hpp"

namespace rw {

void physics::WheelState::stop() {
    spin = roadSpeed = 0;
    contact.reset();
    impulses = {};
    // With 0.2 m of travel and a rest position of 0.5 the drop is 0.1 m. Both poses are then made
    // equal, so that worldPose does not blend from an old one.
    now.drop = owner.settings.suspensionDistance * owner.settings.restPosition;
    before = now;
}

Wheel::Wheel(const WheelSettings& settings) : settings(settings), state_(std::make_unique<physics::WheelState>(*this)) {
    state_->stop();
}

Wheel::~Wheel() {
    if (state_->simulation)
        state_->simulation->remove(*state_);
}

void Wheel::onEnable() {
    state_->stop();
    physics::Simulation::of(scene()).add(*state_);
}

void Wheel::onDisable() {
    state_->simulation->remove(*state_);
    state_->stop();
}

void Wheel::onRegrouped() {
    if (state_->simulation)
        state_->simulation->noteWheelsRegrouped();
}

float Wheel::rpm() const {
    return state_->spin * 60 / (2 * kPi);
}

const std::optional<WheelContact>& Wheel::contact() const {
    return state_->contact;
}

Pose Wheel::worldPose() const {
    const bool simulated = state_->body && state_->body->dynamic();
    const float fraction = simulated ? state_->simulation->shownFraction() : 1;
    const float drop = lerp(state_->before.drop, state_->now.drop, fraction);
    // A step wraps only the earlier angle and adds the spin to it, so the later one may pass pi
    // and the blend never turns the long way round.
    const float angle = lerp(state_->before.angle, state_->now.angle, fraction);
    const Pose mount = object().pose();
    return {mount.position - mount.rotation * kUp * drop, mount.rotation * euler(degrees(angle), steerAngle, 0)};
}

void Wheel::configureSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
    state_->passes = {speedThreshold, stepsBelow, stepsAbove};
    // The solver reads the passes of the front wheel alone, so the last such call on any wheel
    // decides for the whole vehicle.
    if (state_->body)
        state_->body->wheels.front()->passes = state_->passes;
}

} // namespace rw
