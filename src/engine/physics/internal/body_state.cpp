/*
 * Carries a body through a step: accelerate turns gathered forces into velocity, limitVelocity
 * bounds it and sets the motion for the step, and advance moves the body by that motion, so they
 * must run in this order. A body moved by its transform gets its velocity from inferVelocity
 * instead. Bullet places a rigid body by its centre of mass, the engine by its object's origin;
 * frame and setFrame convert between the two. updateMass derives mass, inertia and centre from the
 * colliders.
 */
#include <LinearMath/btTransformUtil.h>

#include "engine/physics/internal/nearby_surfaces.hpp"
#include "engine/physics/internal/state.hpp"
#include "engine/physics/physics_world.hpp"

namespace rw::physics {
namespace {

// Bullet takes mass 0 as immovable, so a dynamic body must stay above it.
constexpr float kLeastMass = 1e-4f;    // kg
constexpr float kQuietSpeed = 0.03f;   // m/s
constexpr float kQuietTurning = 0.05f; // rad/s
constexpr float kTeleportDistance = 4; // m in one step
constexpr float kGreatestSpeed = 1000; // m/s

Vec3 freedomOf(AxisLocks locks) {
    return {!locks.x, !locks.y, !locks.z};
}

/// Where the mass lies and how it is spread, taking each solid collider as the box around it.
struct MassLayout {
    Vec3 centre;
    // The default is that of a cube with 1 m sides, used when no solid collider has volume.
    Vec3 spread{1.0f / 12}; ///< m²; the mean squared distance from the centre along each axis
};

MassLayout layoutOf(const std::vector<ColliderState*>& colliders) {
    float volume = 0;
    Vec3 moment, secondMoment;
    for (const ColliderState* collider : colliders) {
        if (collider->trigger || !collider->shape)
            continue;
        const Bounds box = collider->shape->boundsAt(collider->onBody);
        const Vec3 size = box.size(), centre = box.centre();
        const float share = size.x * size.y * size.z;
        volume += share;
        moment += centre * share;
        // Second moments add up about the body's origin; subtracting the squared centre at the end
        // moves them to the common centre. Unit cubes at x = -1 and x = 1 give a centre of 0 and a
        // spread along x of 1 + 1/12.
        secondMoment += (centre * centre + size * size / 12.0f) * share;
    }
    if (volume <= 0)
        return {};
    const Vec3 centre = moment / volume;
    return {centre, glm::max(secondMoment / volume - centre * centre, 1e-5f)};
}

} // namespace

BodyState::BodyState(Body& owner) : owner(owner), ground(std::make_unique<NearbySurfaces>()) {}

BodyState::~BodyState() = default;

BodyState* BodyState::above(const Object& object) {
    // A body that is not in a simulation is passed over, and the search goes on above it.
    for (const Object* holder = &object; holder; holder = holder->parent())
        if (const Ref<Body> body = holder->get<Body>(); body && of(*body).simulation)
            return &of(*body);
    return nullptr;
}

Vec3 BodyState::velocityAt(Vec3 point) const {
    return fromBullet(rigid.getVelocityInLocalPoint(toBullet(point) - rigid.getCenterOfMassPosition()));
}

btTransform BodyState::frame() const {
    const btTransform& transform = rigid.getWorldTransform();
    return btTransform(transform.getBasis(), transform * toBullet(-centre));
}

void BodyState::setFrame(const btTransform& frame) {
    rigid.setCenterOfMassTransform(btTransform(frame.getBasis(), frame * toBullet(centre)));
}

void BodyState::updateMass() {
    const MassLayout layout = layoutOf(colliders);
    const float mass = dynamic() ? std::max(settings.mass, kLeastMass) : 0;
    const Vec3 spread = layout.spread;
    // Inertia about an axis comes from the spread along the other two: a unit cube of 6 kg gets 6
    // * (1/12 + 1/12) = 1 about each.
    rigid.setMassProps(mass, toBullet(Vec3(spread.y + spread.z, spread.x + spread.z, spread.x + spread.y) * mass));
    rigid.setCollisionFlags(dynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.setLinearFactor(toBullet(freedomOf(settings.lockPosition)));
    rigid.setAngularFactor(toBullet(freedomOf(settings.lockRotation)));

    // The frame is read with the old centre and written back with the new one; otherwise the
    // object would jump by the difference. Writing it also updates Bullet's inertia in world axes.
    const btTransform unchanged = frame();
    centre = chosenCentre.value_or(layout.centre);
    setFrame(unchanged);
}

void BodyState::stop() {
    rigid.setLinearVelocity(toBullet(Vec3()));
    rigid.setAngularVelocity(toBullet(Vec3()));
    force = torque = motion = {};
}

void BodyState::inferVelocity() {
    stop();
    if (!displaced)
        return;
    const btTransform now = frame(), offset = toBullet(Pose{centre, {}});
    // A longer jump counts as a teleport and leaves the body at rest, so that it does not fling
    // what it touches. A move of 0.1 m in 0.02 s gives 5 m/s.
    if (now.getOrigin().distance(previousFrame.getOrigin()) < kTeleportDistance) {
        btVector3 linear, angular;
        btTransformUtil::calculateVelocity(previousFrame * offset, now * offset, kStep, linear, angular);
        rigid.setLinearVelocity(linear);
        rigid.setAngularVelocity(angular);
    }
    previousFrame = now;
}

void BodyState::accelerate() {
    if (!awake())
        return;
    const Vec3 acceleration = force * rigid.getInvMass() + (settings.useGravity ? kGravity : Vec3());
    const btVector3 linear = rigid.getLinearVelocity() + toBullet(acceleration * kStep);
    const btVector3 angular = rigid.getAngularVelocity() + rigid.getInvInertiaTensorWorld() * toBullet(torque * kStep);
    // Dividing by the drag term can slow a body but never reverse it: drag 50 with a step of 0.02
    // s halves the speed.
    rigid.setLinearVelocity(linear * rigid.getLinearFactor() / (1 + settings.linearDrag * kStep));
    rigid.setAngularVelocity(angular * rigid.getAngularFactor() / (1 + settings.angularDrag * kStep));
    force = torque = {};
}

void BodyState::limitVelocity() {
    const Vec3 linear = velocity(), angular = fromBullet(rigid.getAngularVelocity());
    // One bad number from a script must not spread to the trees and to all that this body touches.
    if (!std::isfinite(lengthSquared(linear) + lengthSquared(angular)))
        return stop();
    rigid.setLinearVelocity(toBullet(clampLength(linear, kGreatestSpeed)));
    rigid.setAngularVelocity(toBullet(clampLength(angular, settings.maxAngularVelocity)));
    motion = velocity() * kStep;
}

void BodyState::advance() {
    btTransform next;
    // It travels by motion rather than by velocity, so a motion changed since limitVelocity alters
    // the path and leaves the velocity as it is.
    btTransformUtil::integrateTransform(rigid.getWorldTransform(), toBullet(motion / kStep), rigid.getAngularVelocity(),
                                        kStep, next);
    rigid.setCenterOfMassTransform(next);

    // Both speeds must be low; a single livelier step starts the count from zero again.
    const bool quiet = length(velocity()) < kQuietSpeed && rigid.getAngularVelocity().length() < kQuietTurning;
    quietTime = quiet ? quietTime + kStep : 0;
    if (!awake())
        stop();
}

} // namespace rw::physics
