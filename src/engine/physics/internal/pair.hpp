#pragma once

#include <optional>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include "engine/physics/internal/contact_events.hpp"
#include "engine/physics/internal/state.hpp"

namespace rw::physics {

/// The body whose velocity a surface has for one that touches it. A kinematic body has none for its own passengers,
/// which its transform already carries.
BodyState* moverOf(const ColliderState& surface, const BodyState* toucher);

/// Two colliders that are near each other and may touch.
class Pair {
public:
    Pair(ColliderState& a, ColliderState& b, btCollisionDispatcher& dispatcher);
    ~Pair();
    Pair(const Pair&) = delete;
    Pair& operator=(const Pair&) = delete;

    ColliderState& first() const { return *first_; }
    ColliderState& second() const { return *second_; }
    bool involves(const ColliderState& collider) const { return first_ == &collider || second_ == &collider; }
    bool trigger() const { return trigger_; }
    int pointCount() const { return manifold_ ? manifold_->getNumContacts() : 0; }
    /// Nothing is left to report, and they have drifted apart.
    bool finished() const { return !touching_ && !intersects(first_->leafBounds, second_->leafBounds); }
    /// After a change of shape or body. Whether they touch is remembered, so no second enter is sent.
    void forgetPoints();
    void wakeBodies();
    /// What the other one hears when `leaving`, one of the two, goes: an exit if they touch.
    std::optional<ContactEvents::Event> farewell(const ColliderState& leaving) const;

    // In the order of a step
    void findPoints();
    /// Null if there is nothing to solve.
    btPersistentManifold* prepareForSolver();
    /// Shortens the motion of a body that would otherwise jump deep into, or past, the other collider.
    void preventTunnelling();
    void report(ContactEvents& events);

private:
    bool movedSinceLastLook();
    void shareWakefulness();
    bool active() const { return first_->awake() || second_->awake(); }
    btCollisionObject& solverObject(ColliderState& own, const ColliderState& other) const;
    Vec3 relativeVelocityAt(Vec3 point) const;
    void holdBack(const ColliderState& moving, const ColliderState& obstacle);
    bool describeContact(ContactEvents::Event& event) const;

    ColliderState* first_; ///< Always convex.
    ColliderState* second_;
    btCollisionDispatcher& dispatcher_;
    bool trigger_;
    bool touching_ = false;
    std::uint64_t movesSeen_ = 0;
    btCollisionAlgorithm* algorithm_ = nullptr;
    btPersistentManifold* manifold_ = nullptr; ///< The algorithm's.
    bool solved_ = false;                      ///< In this step.
    Vec3 approach_;                            ///< m/s; the second's velocity less the first's, before solving
};

} // namespace rw::physics
