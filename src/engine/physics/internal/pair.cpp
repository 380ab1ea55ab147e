/*
 * Follows two colliders from nearness to touch: finds their contact points, readies them for the
 * solver, shortens motions that would jump through, and reports enter, stay or exit. Points and
 * the approach velocity are kept from step to step and renewed only when one of the two has moved.
 * `findPoints` must run before `prepareForSolver`, which marks the pair as solved, and `report`
 * comes last, since it reads that mark and the impulses. Triggers skip the solid steps and test
 * for overlap in `report`.
 */
#include "engine/physics/internal/pair.hpp"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletDynamics/ConstraintSolver/btContactSolverInfo.h>

namespace rw::physics {
namespace {

constexpr float kContactMargin = 0.02f;    // m; Bullet keeps points up to this gap
constexpr float kTouchingGap = 0.003f;     // m
constexpr float kSlidingSpeed = 0.1f;      // m/s, above which friction is dynamic
constexpr float kSeamDepth = 0.08f;        // m
constexpr float kSweptFrom = 0.15f;        // m of motion in a step
constexpr float kImpactDepth = 0.03f;      // m that a sweep lets a body sink in, so that the next step finds points
constexpr float kObstacleMassShare = 0.2f; // Lighter things are knocked away without holding a body back.

/// A shape that slides over a mesh meets the edges between its triangles side-on, and would trip over them. Wherever
/// it lies only a little below a triangle's plane, the contact takes that plane's normal.
class SeamlessResult final : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar gap) override {
        if (m_body1Wrap->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE || gap > kContactMargin)
            return btManifoldResult::addContactPoint(normal, point, gap);

        const auto& triangle = static_cast<const btTriangleShape&>(*m_body1Wrap->getCollisionShape());
        const auto& convex = static_cast<const btConvexShape&>(*m_body0Wrap->getCollisionShape());
        const btTransform& placed = m_body0Wrap->getWorldTransform();
        const btVector3 corner = m_body1Wrap->getWorldTransform() * triangle.getVertexPtr(0);
        btVector3 face;
        triangle.calcNormal(face);
        // The triangle's winding does not matter: the normal is turned towards the side on which
        // the convex shape's origin lies.
        face = m_body1Wrap->getWorldTransform().getBasis() * face;
        if (face.dot(placed.getOrigin() - corner) < 0)
            face = -face;

        // The shape's farthest point against the normal. Multiplying from the left by a vector
        // applies the inverse rotation, which takes the direction into the shape's own space.
        const btVector3 lowest = placed * convex.localGetSupportingVertex(-face * placed.getBasis());
        // A shape 0.05 m below the plane takes the face normal; one 0.1 m below has really met the
        // triangle from the side and keeps Bullet's. The negated comparison sends a NaN there as
        // well.
        if (!(face.dot(lowest - corner) > -kSeamDepth))
            return btManifoldResult::addContactPoint(normal, point, gap);
        // Bullet gives the point on the triangle; this is its partner on the convex shape. It is
        // then dropped straight onto the plane: at 0.01 m below, `height` is -0.01 and the new
        // point lies 0.01 m higher.
        const btVector3 onConvex = point + normal * gap;
        const float height = face.dot(onConvex - corner);
        btManifoldResult::addContactPoint(face, onConvex - face * height, height);
    }
};

// Infinite for what is not dynamic, so that the smaller of two limits is that of the dynamic body.
float depenetrationLimit(const ColliderState& collider) {
    return collider.dynamic() ? collider.body->settings.maxDepenetrationVelocity : kInfinity;
}

} // namespace

BodyState* moverOf(const ColliderState& surface, const BodyState* toucher) {
    const bool carries = surface.body && !surface.body->dynamic() && toucher &&
                         toucher->owner.object().isInside(surface.body->owner.object());
    return carries ? nullptr : surface.body;
}

Pair::Pair(ColliderState& a, ColliderState& b, btCollisionDispatcher& dispatcher)
    : first_(&a), second_(&b), dispatcher_(dispatcher), trigger_(a.trigger || b.trigger) {
    ++a.pairCount;
    ++b.pairCount;
    forgetPoints();
}

Pair::~Pair() {
    forgetPoints();
    --first_->pairCount;
    --second_->pairCount;
}

void Pair::forgetPoints() {
    // The algorithm lives in memory of the dispatcher, so it is destroyed by hand and then given
    // back. The manifold goes with it.
    if (algorithm_) {
        algorithm_->~btCollisionAlgorithm();
        dispatcher_.freeCollisionAlgorithm(algorithm_);
    }
    algorithm_ = nullptr;
    manifold_ = nullptr;
    // Zero differs from every sum in which a move was counted, so the next look works afresh.
    movesSeen_ = 0;
    // A new shape may have turned the first into a mesh; the algorithms, overlap test and seam
    // handling here expect the convex one in front.
    if (first_->shape && !first_->shape->convex())
        std::swap(first_, second_);
}

void Pair::wakeBodies() {
    // Bodies that slept from the start have points but were never solved, so never touched.
    if (trigger_ || (!touching_ && pointCount() == 0))
        return;
    for (const ColliderState* collider : {first_, second_})
        if (collider->body)
            collider->body->wake();
}

std::optional<ContactEvents::Event> Pair::farewell(const ColliderState& leaving) const {
    if (!touching_)
        return std::nullopt;
    const ColliderState& staying = &leaving == first_ ? *second_ : *first_;
    return ContactEvents::Event{
        .first = &staying.owner, .second = &leaving.owner, .phase = ContactEvents::Phase::Exit, .trigger = trigger_};
}

// A rise in either count changes the sum. Asking also records it, so a second call in the same
// step would say no; solid pairs ask in `findPoints` and triggers in `report`.
bool Pair::movedSinceLastLook() {
    const std::uint64_t moves = first_->moves + second_->moves;
    return std::exchange(movesSeen_, moves) != moves;
}

// What has no mover is represented by its own anchor, so the solver does not see the velocity of a
// kinematic body under its passenger.
btCollisionObject& Pair::solverObject(ColliderState& own, const ColliderState& other) const {
    BodyState* mover = moverOf(own, other.body);
    return mover ? mover->rigid : own.anchor;
}

Vec3 Pair::relativeVelocityAt(Vec3 point) const {
    const BodyState* first = moverOf(*first_, second_->body);
    const BodyState* second = moverOf(*second_, first_->body);
    return (second ? second->velocityAt(point) : Vec3()) - (first ? first->velocityAt(point) : Vec3());
}

void Pair::findPoints() {
    // Cleared before the early return, or a pair at rest would be reported on the strength of an
    // earlier step.
    solved_ = false;
    if (trigger_ || !movedSinceLastLook())
        return;
    const int pointsBefore = pointCount();

    if (intersects(expanded(first_->bounds, kContactMargin), second_->bounds)) {
        const btCollisionObjectWrapper first(nullptr, &first_->shape->bullet(), &solverObject(*first_, *second_),
                                             first_->placed(), -1, -1);
        const btCollisionObjectWrapper second(nullptr, &second_->shape->bullet(), &solverObject(*second_, *first_),
                                              second_->placed(), -1, -1);
        if (!algorithm_)
            algorithm_ = dispatcher_.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        SeamlessResult result(&first, &second);
        algorithm_->processCollision(&first, &second, btDispatcherInfo(), &result);
        manifold_ = result.getPersistentManifold();
    } else if (manifold_) {
        manifold_->clearManifold();
    }
    // The earlier count matters too: losing the last point must also wake a sleeper whose support
    // was moved away.
    if (pointsBefore + pointCount() == 0)
        return;

    shareWakefulness();
    if (pointCount() > 0)
        approach_ = relativeVelocityAt(fromBullet(manifold_->getContactPoint(0).getPositionWorldOnB()));
}

void Pair::shareWakefulness() {
    // One of the two must be dynamic, as the second's body is used here without a look at whether
    // it has one.
    BodyState& body = *(first_->dynamic() ? first_ : second_)->body;
    if (first_->dynamic() && second_->dynamic()) {
        // Bodies that touch fall asleep, and wake, together.
        body.quietTime = second_->body->quietTime = std::min(body.quietTime, second_->body->quietTime);
    } else if (body.quietTime > BodyState::kTimeToSleep + kStep) {
        // It slept through the last step, so what moved was the scenery or the kinematic body.
        body.wake();
    }
}

btPersistentManifold* Pair::prepareForSolver() {
    if (pointCount() == 0 || !active())
        return nullptr;
    const PhysicsMaterial &a = first_->material, &b = second_->material;
    // The solver undoes a fixed share of an overlap in each step, so capping the overlap caps that speed.
    const float deepest =
        std::min(depenetrationLimit(*first_), depenetrationLimit(*second_)) * kStep / btContactSolverInfo().m_erp2;
    for (int i = 0; i < pointCount(); ++i) {
        btManifoldPoint& point = manifold_->getContactPoint(i);
        // Only the part of the approach along the surface counts, so a straight fall uses static
        // friction however fast it is.
        const bool sliding = length(projectOnPlane(approach_, fromBullet(point.m_normalWorldOnB))) > kSlidingSpeed;
        point.m_combinedFriction =
            (sliding ? a.dynamicFriction + b.dynamicFriction : a.staticFriction + b.staticFriction) / 2;
        point.m_combinedRestitution = (a.bounciness + b.bounciness) / 2;
        // An overlap is a negative distance. If the limit were 3 m/s, the step 0.02 s and the
        // share 0.2, `deepest` would be 0.3 m and a distance of -0.5 would become -0.3.
        point.m_distance1 = std::max(point.m_distance1, -deepest);
    }
    solved_ = true;
    return manifold_;
}

void Pair::preventTunnelling() {
    if (trigger_)
        return;
    // In turn, so the second call already sees the first body's shortened motion.
    holdBack(*first_, *second_);
    holdBack(*second_, *first_);
}

void Pair::holdBack(const ColliderState& moving, const ColliderState& obstacle) {
    if (!moving.awake())
        return;
    BodyState& body = *moving.body;
    // A body of 100 kg is not held back by a dynamic obstacle of 15 kg, but is by one of 25 kg.
    if (obstacle.dynamic() && obstacle.body->settings.mass < body.settings.mass * kObstacleMassShare)
        return;
    // Relative to the obstacle, which the sweep can then treat as standing still.
    const Vec3 motion = body.motion - (obstacle.awake() ? obstacle.body->motion : Vec3());
    const Vec3 size = moving.bounds.size();
    const float distance = length(motion);
    // A body 0.2 m thin is swept from 0.1 m on, a thick one from 0.15 m. Where the relative motion
    // runs against the body's own, the obstacle is catching up from behind, and shortening this
    // motion would not help.
    if (distance < std::min(kSweptFrom, std::min({size.x, size.y, size.z}) / 2) || dot(motion, body.motion) <= 0 ||
        !intersects(swept(moving.bounds, motion), obstacle.bounds))
        return;

    // The overlap that is already there is allowed in the sweep, or it would stop a touching body
    // at once.
    float depth = 0;
    for (int i = 0; i < pointCount(); ++i)
        depth = std::max(depth, -manifold_->getContactPoint(i).getDistance());
    const std::optional<SurfaceHit> hit =
        moving.shape->sweep(moving.placed(), motion, depth + kImpactDepth, *obstacle.shape, obstacle.placed());
    if (!hit)
        return;

    // The velocity stays, so that the next step sees the whole impact. What already scrapes along goes on sliding.
    const Vec3 excess = motion * (1 - hit->distance / distance);
    // A relative motion of 1 m that hits at 0.25 m has an excess of 0.75 m. The clamp keeps a fast
    // obstacle from throwing the body backwards: a body going 0.5 m with an excess of 1.5 m loses
    // just its 0.5 m.
    body.motion -= pointCount() > 0 ? hit->normal * dot(hit->normal, excess) : clampLength(excess, length(body.motion));
}

bool Pair::describeContact(ContactEvents::Event& event) const {
    bool pressed = false;
    for (int i = 0; i < pointCount(); ++i) {
        const btManifoldPoint& point = manifold_->getContactPoint(i);
        // The manifold may hold the two in the other order, and its normal points towards its body
        // 0; the sign makes it point at `first_`.
        const float towardsFirst = manifold_->getBody0() == &solverObject(*first_, *second_) ? 1 : -1;
        const Vec3 normal = fromBullet(point.m_normalWorldOnB) * towardsFirst;
        // A Bullet manifold holds at most four points, the size of the event's array.
        event.points[event.pointCount++] = {fromBullet(point.getPositionWorldOnB()), normal};
        event.impulse += normal * point.getAppliedImpulse();
        pressed = pressed || point.getDistance() < kTouchingGap || point.getAppliedImpulse() > 0;
    }
    event.relativeVelocity = approach_;
    // Touch begins with a small gap or an impulse, but lasts while any point remains, so a slight
    // bounce does not send exit and enter in turn.
    return pressed || (touching_ && pointCount() > 0);
}

void Pair::report(ContactEvents& events) {
    const bool touched = touching_;
    // While neither has moved, the last answer stands and a touching trigger goes on reporting
    // stay.
    if (trigger_ && movedSinceLastLook())
        touching_ = intersects(first_->bounds, second_->bounds) &&
                    first_->shape->overlaps(first_->placed(), *second_->shape, second_->placed());
    // Bodies that sleep on each other have nothing to tell.
    if (trigger_ ? !touching_ && !touched : !solved_ && (!touched || pointCount() > 0))
        return;

    ContactEvents::Event event{.first = &first_->owner, .second = &second_->owner, .trigger = trigger_};
    if (!trigger_)
        touching_ = describeContact(event);
    if (!touching_ && !touched)
        return;
    using Phase = ContactEvents::Phase;
    // Those that touch neither now nor before have left above, so a pair that does not touch here
    // has just parted.
    event.phase = !touching_ ? Phase::Exit : touched ? Phase::Stay : Phase::Enter;
    events.add(event);
}

} // namespace rw::physics
