/*
 * Keeps a hinge as two frames, one on its own body's object and one on the connected body's object
 * or in the world, and turns them into a Bullet constraint when a step needs it. capture fixes the
 * frames and with them the zero of the angle; prepare builds or refreshes the constraint and
 * returns null when there is nothing to solve. The frames are relative to object origins and are
 * shifted to the centres of mass just before Bullet gets them.
 */
#include "engine/physics/hinge.hpp"

#include "engine/physics/internal/simulation.hpp"

namespace rw {
namespace physics {
namespace {

/// Bullet's hinge has a motor but no spring. The motor may spend the spring's force, and aims at the speed at which
/// spring and damper would balance, so that no stiffness can overshoot.
void driveSpring(btHingeConstraint& hinge, const HingeSettings::Spring& spring) {
    const btRigidBody &own = hinge.getRigidBodyA(), &other = hinge.getRigidBodyB();
    // Bullet's hinge turns about the z axis of its frame, hence column 2.
    const btVector3 axis = own.getWorldTransform().getBasis() * hinge.getAFrame().getBasis().getColumn(2);
    const float speed = axis.dot(own.getAngularVelocity() - other.getAngularVelocity());
    // With stiffness 100, damper 8, a step of 0.02 s and 0.5 rad to go, the pull is 50 and the
    // resistance 8 + 2 = 10, so the motor aims at 5 rad/s. From rest it may spend an impulse of 50
    // * 0.02 = 1.
    const float pull = spring.stiffness * radians(deltaAngle(degrees(hinge.getHingeAngle()), spring.targetAngle));
    const float resistance = spring.damper + spring.stiffness * kStep;
    if (resistance > 0)
        hinge.enableAngularMotor(true, pull / resistance, std::abs(pull - spring.damper * speed) * kStep);
}

btTransform fromCentreOfMass(const btTransform& onObject, const BodyState* body) {
    return btTransform(onObject.getBasis(), onObject.getOrigin() - toBullet(body ? body->centre : Vec3()));
}

} // namespace

void HingeState::capture() {
    const Object& object = owner.object();
    own = object.get<Body>();
    toWorld = !settings.connectedBody;
    // Poses carry no scale, so the anchor is scaled here.
    onOwn = toBullet(Pose{settings.anchor * object.worldScale(), fromToRotation(kForward, settings.axis)});
    // Both frames coincide at this moment, which makes the present pose angle 0.
    onOther = toBullet(object.pose()) * onOwn;
    if (!toWorld)
        onOther = toBullet(settings.connectedBody->object().pose()).inverseTimes(onOther);
    constraint.reset();
}

bool HingeState::joins(const BodyState* a, const BodyState* b) const {
    const Body *first = own.get(), *second = settings.connectedBody.get();
    return a && b && ((&a->owner == first && &b->owner == second) || (&a->owner == second && &b->owner == first));
}

btHingeConstraint* HingeState::prepare(btRigidBody& world) {
    const auto runs = [](const Ref<Body>& body) { return body && body->running(); };
    if (!runs(own) || !(toWorld || runs(settings.connectedBody)))
        return nullptr;
    BodyState& body = BodyState::of(*own);
    BodyState* other = toWorld ? nullptr : &BodyState::of(*settings.connectedBody);
    // Joined dynamic bodies share the shorter quiet time, so neither counts as quiet while the
    // other still moves: 0.4 s and 0 s both become 0 s.
    if (other && other->dynamic() && body.dynamic())
        body.quietTime = other->quietTime = std::min(body.quietTime, other->quietTime);
    else if (other && other->velocity() != Vec3())
        body.wake();
    if (!body.awake() && !(other && other->awake()))
        return nullptr;

    if (!constraint) {
        constraint = std::make_unique<btHingeConstraint>(body.rigid, other ? other->rigid : world, onOwn, onOther);
        // Bullet breaks by impulse, so force is multiplied by the step: 500 N over 0.02 s gives 10
        // N·s. An infinite force is capped at Bullet's largest number.
        constraint->setBreakingImpulseThreshold(std::min(settings.breakForce * kStep, SIMD_INFINITY));
        constexpr float kSoftness = 0.9f, kBias = 0.3f; // Bullet's defaults
        if (const auto& limits = settings.limits)
            constraint->setLimit(radians(limits->min), radians(limits->max), kSoftness, kBias, limits->bounciness);
    }
    // Either centre of mass may have moved.
    constraint->setFrames(fromCentreOfMass(onOwn, &body), fromCentreOfMass(onOther, other));
    // Angle and speed change from step to step, so the motor is set anew each time, after the
    // frames from which the angle is read.
    if (settings.spring)
        driveSpring(*constraint, *settings.spring);
    return constraint.get();
}

} // namespace physics

Hinge::Hinge(const HingeSettings& settings) : state_(std::make_unique<physics::HingeState>(*this)) {
    state_->settings = settings;
}

Hinge::~Hinge() {
    if (state_->simulation)
        state_->simulation->remove(*state_);
}

void Hinge::onEnable() {
    // Enabling again captures again, so the angle then restarts from 0.
    state_->capture();
    physics::Simulation::of(scene()).add(*state_);
}

void Hinge::onDisable() {
    state_->simulation->remove(*state_);
}

const HingeSettings& Hinge::settings() const {
    return state_->settings;
}

void Hinge::configure(const HingeSettings& settings) {
    const HingeSettings old = std::exchange(state_->settings, settings);
    if (!state_->simulation)
        return;
    // New limits or a new spring keep the angle's zero; a new pivot starts from the present pose.
    if (old.connectedBody != settings.connectedBody || old.anchor != settings.anchor || old.axis != settings.axis)
        state_->capture();
    // Limits are handed over only when the constraint is built, and a motor left by a removed
    // spring would keep running, so it is rebuilt in either case.
    state_->constraint.reset();
    if (state_->own)
        state_->simulation->noteRegrouped(physics::BodyState::of(*state_->own));
}

float Hinge::angle() const {
    if (!state_->simulation)
        return 0;
    btTransform other = state_->onOther;
    if (settings().connectedBody)
        other = physics::toBullet(settings().connectedBody->object().pose()) * other;
    // Worked out from the objects' poses, so it needs no constraint. The first column of the turn
    // is (cos, sin) of the angle about z; at 30° it is (0.87, 0.5). Results lie between -180° and
    // 180°.
    const btMatrix3x3 turn = other.inverseTimes(physics::toBullet(object().pose()) * state_->onOwn).getBasis();
    return degrees(std::atan2(turn[1][0], turn[0][0]));
}

} // namespace rw
