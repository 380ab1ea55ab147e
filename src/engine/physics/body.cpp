/*
 * Puts a component's face on a Bullet rigid body, whose BodyState belongs to a Simulation only
 * between onEnable() and onDisable(). Setters work outside a simulation too. Inside one, a change
 * of mass is only noted, and whatever depends on mass, centre or inertia goes through refreshed()
 * first. Impulses act on the Bullet body at once, while lasting forces are summed in the state.
 */
#include "engine/physics/body.hpp"

#include "engine/physics/internal/simulation.hpp"

namespace rw {

using physics::fromBullet;
using physics::toBullet;

namespace {

// These modes are given per unit of mass, so the caller's value is multiplied by mass or inertia.
bool scalesWithMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

bool actsAtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

/// The state with its mass properties up to date.
physics::BodyState& refreshed(physics::BodyState& state) {
    // Outside a simulation nothing is pending, for noteMassChanged() updates the mass on the spot.
    if (state.simulation)
        state.simulation->refresh();
    return state;
}

void noteMassChanged(physics::BodyState& state) {
    state.wake();
    if (state.simulation)
        state.simulation->noteMassChanged(state);
    else
        state.updateMass();
}

} // namespace

Body::Body(const BodySettings& settings) : state_(std::make_unique<physics::BodyState>(*this)) {
    configure(settings);
}

Body::~Body() {
    if (state_->simulation)
        state_->simulation->remove(*state_);
}

void Body::onEnable() {
    physics::Simulation::of(scene()).add(*state_);
}

void Body::onDisable() {
    // There is no null check: onEnable() must have run before.
    state_->simulation->remove(*state_);
    state_->stop();
}

void Body::onMoved(Object& source) {
    if (state_->simulation)
        state_->simulation->noteMoved(*state_, source);
}

const BodySettings& Body::settings() const {
    return state_->settings;
}

void Body::configure(const BodySettings& settings) {
    // Read before the settings are overwritten, or no change would ever show.
    const bool kindChanged = settings.kinematic != state_->settings.kinematic;
    state_->settings = settings;
    noteMassChanged(*state_);
    if (!kindChanged)
        return;
    state_->stop();
    // Interpolation then starts from the present place and not from one of before the change.
    state_->previousFrame = state_->frame();
    if (state_->simulation)
        state_->simulation->noteRegrouped(*state_);
}

void Body::setMass(float mass) {
    state_->settings.mass = mass;
    noteMassChanged(*state_);
}

void Body::setKinematic(bool kinematic) {
    // A copy, because settings() refers to the live ones and configure() has to compare against
    // the old kind.
    BodySettings changed = settings();
    changed.kinematic = kinematic;
    configure(changed);
}

Vec3 Body::centreOfMass() const {
    return refreshed(*state_).centre;
}

void Body::setCentreOfMass(Vec3 local) {
    state_->chosenCentre = local;
    noteMassChanged(*state_);
}

// From the object, so that during a frame it agrees with the interpolated points that callers pass.
Vec3 Body::worldCentreOfMass() const {
    return object().position() + object().rotation() * centreOfMass();
}

Vec3 Body::velocity() const {
    return state_->velocity();
}

void Body::setVelocity(Vec3 velocity) {
    // Setting the velocity it already has does not wake a body, so doing so every frame lets it
    // sleep.
    if (!state_->dynamic() || velocity == this->velocity())
        return;
    state_->rigid.setLinearVelocity(toBullet(velocity));
    state_->wake();
}

Vec3 Body::angularVelocity() const {
    return fromBullet(state_->rigid.getAngularVelocity());
}

void Body::setAngularVelocity(Vec3 velocity) {
    if (!state_->dynamic() || velocity == angularVelocity())
        return;
    state_->rigid.setAngularVelocity(toBullet(velocity));
    state_->wake();
}

Vec3 Body::velocityAt(Vec3 worldPoint) const {
    // Spinning at 2 rad/s about y, a point 1 m out along x gains 2 m/s towards -z.
    return velocity() + cross(angularVelocity(), worldPoint - worldCentreOfMass());
}

void Body::addForce(Vec3 force, ForceMode mode) {
    if (!state_->dynamic() || force == Vec3())
        return;
    if (scalesWithMass(mode))
        force *= mass();
    // Bullet divides an impulse by the mass, which must therefore be current. With mass 2, a
    // VelocityChange of 3 becomes an impulse of 6 and adds 3 m/s.
    if (actsAtOnce(mode))
        refreshed(*state_).rigid.applyCentralImpulse(toBullet(force));
    else
        state_->force += force;
    state_->wake();
}

void Body::addLocalForce(Vec3 force, ForceMode mode) {
    addForce(object().toWorldDirection(force), mode);
}

void Body::addForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    addForce(force, mode);
    const Vec3 torque = cross(worldPoint - worldCentreOfMass(), scalesWithMass(mode) ? force * mass() : force);
    // The torque already includes the mass, so it goes on as a plain Impulse or Force; passing the
    // mode through would scale it again by the inertia.
    addTorque(torque, actsAtOnce(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void Body::addTorque(Vec3 torque, ForceMode mode) {
    if (!state_->dynamic() || torque == Vec3())
        return;
    btRigidBody& rigid = refreshed(*state_).rigid;
    // Bullet keeps the inertia as one number for each local axis, so the torque is turned into
    // local space, scaled there and turned back. With 2 about local y, an acceleration of 4 needs
    // a torque of 8.
    if (scalesWithMass(mode))
        torque = object().toWorldDirection(fromBullet(rigid.getLocalInertia()) * object().toLocalDirection(torque));
    if (actsAtOnce(mode))
        rigid.applyTorqueImpulse(toBullet(torque));
    else
        state_->torque += torque;
    state_->wake();
}

void Body::addLocalTorque(Vec3 torque, ForceMode mode) {
    addTorque(object().toWorldDirection(torque), mode);
}

void Body::placeAtRest(const Pose& pose) {
    object().setPose(pose);
    state_->stop();
    // Without this, interpolation would show the body sliding over from its old place.
    state_->previousFrame = toBullet(pose);
    for (physics::WheelState* wheel : state_->wheels)
        wheel->stop();
}

} // namespace rw
