#include "engine/physics/internal/simulation.hpp"

#include "engine/physics/physics_world.hpp"
#include "engine/scene/game.hpp"

namespace rw::physics {
namespace {

btDefaultCollisionConstructionInfo smallPools() {
    // Beyond these, Bullet falls back on the heap. Its defaults would cost every scene several megabytes.
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

btContactSolverInfo solverSettings() {
    btContactSolverInfo info;
    info.m_timeStep = kStep;
    info.m_numIterations = 12;
    info.m_linearSlop = 0.001f;
    // Every overlap is undone by moving the bodies, never by giving them speed, so nothing is shot out of a wall.
    info.m_splitImpulsePenetrationThreshold = 0;
    info.m_restitutionVelocityThreshold = 1;
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    return info;
}

} // namespace

Simulation::Simulation(Scene& scene)
    : layers_(scene.game().settings().layers), clock_(scene.game().clock()), configuration_(smallPools()),
      dispatcher_(&configuration_), solverSettings_(solverSettings()), tree_(layers_),
      wheelSolver_(tree_, layers_.carriesWheels) {
    // Without this flag the contact margin is fixed, where it would depend on a shape that our bodies do not have.
    dispatcher_.setDispatcherFlags(0);
    // Several points in the first step of an impact, or a car that hits a wall squarely would spin off it.
    configuration_.setConvexConvexMultipointIterations(4, 3);
}

Simulation& Simulation::of(Scene& scene) {
    return *scene.shared<PhysicsWorld>().simulation_;
}

std::optional<ColliderHit> Simulation::raycast(const Ray& ray, std::optional<LayerMask> layers) {
    refresh();
    return tree_.raycast(ray, {.layers = layers.value_or(layers_.seenByRays)});
}

float Simulation::shownFraction() const {
    return clock_.inPhysicsStep() ? 1 : clamp01(float(clock_.time() - stepTime_) / kStep);
}

void Simulation::step() {
    stepTime_ = clock_.time();
    readMovedBodies();
    regroupWheels();
    findNewPairs();
    for (auto& [key, pair] : pairs_)
        pair.findPoints();
    settleNewcomers();

    for (BodyState* body : bodies_) {
        if (!body->wheels.empty())
            body->wake();
        body->accelerate();
        if (body->awake() && !body->wheels.empty())
            wheelSolver_.solve(*body);
    }
    solveContactsAndHinges();
    moveBodies();
    writePoses();

    // Triggers are judged at the new poses.
    refresh();
    findNewPairs();
    for (auto entry = pairs_.begin(); entry != pairs_.end();) {
        entry->second.report(events_);
        entry = entry->second.finished() ? pairs_.erase(entry) : std::next(entry);
    }
    breakHinges();
    events_.deliver();
}

// Before their first step, things set down at rest go to sleep where they stand on something, and nowhere else.
void Simulation::settleNewcomers() {
    if (settling_.empty())
        return;
    const auto still = [](const BodyState& body) {
        return body.velocity() == Vec3() && body.rigid.getAngularVelocity().isZero() && body.force == Vec3() &&
               body.torque == Vec3();
    };
    for (const auto& [key, pair] : pairs_)
        if (!pair.trigger() && pair.pointCount() > 0)
            for (const ColliderState* side : {&pair.first(), &pair.second()})
                if (BodyState* body = side->body; body && body->settling && still(*body))
                    body->quietTime = BodyState::kTimeToSleep;
    for (BodyState* body : settling_)
        body->settling = false;
    settling_.clear();
}

void Simulation::readMovedBodies() {
    // A query during a frame has read a pose between two steps; now the objects have their true ones.
    for (BodyState* body : bodies_)
        if (body->displaced)
            queue(*body);
    refresh();
    for (BodyState* body : bodies_) {
        if (!body->dynamic())
            body->inferVelocity();
        else if (body->awake())
            for (ColliderState* collider : body->colliders)
                if (collider->shape)
                    tree_.update(*collider, body->velocity() * kStep);
        body->displaced = false;
    }
}

void Simulation::solveContactsAndHinges() {
    constraints_.clear();
    for (HingeState* hinge : hinges_)
        if (btHingeConstraint* constraint = hinge->prepare(world_))
            constraints_.push_back(constraint);
    manifolds_.clear();
    for (auto& [key, pair] : pairs_)
        if (btPersistentManifold* manifold = pair.prepareForSolver())
            manifolds_.push_back(manifold);
    if (manifolds_.empty() && constraints_.empty())
        return;

    // The solver tells kinematic bodies apart by this index, and takes up the others as it meets them.
    for (int index = 0; BodyState * body : bodies_)
        body->rigid.setWorldArrayIndex(index++);
    solver_.solveGroup(nullptr, 0, manifolds_.data(), int(manifolds_.size()), constraints_.data(),
                       int(constraints_.size()), solverSettings_, nullptr, &dispatcher_);
}

void Simulation::moveBodies() {
    for (BodyState* body : bodies_)
        if (body->awake())
            body->limitVelocity();
    for (auto& [key, pair] : pairs_)
        pair.preventTunnelling();
    for (BodyState* body : bodies_) {
        if (body->awake()) {
            body->advance();
            placeColliders(*body);
            toWrite_.push_back(body);
        } else if (body->dynamic()) {
            body->quietTime += kStep;
        }
    }
}

void Simulation::writePoses() {
    // By index, because the list grows when a body's object has other bodies below it.
    for (std::size_t i = 0; i < toWrite_.size(); ++i) {
        BodyState& body = *toWrite_[i];
        const btTransform frame = body.frame();
        body.knownPose = {fromBullet(frame.getOrigin()), fromBullet(frame.getRotation())};
        body.owner.object().setPose(body.knownPose);
    }
    toWrite_.clear();
}

void Simulation::breakHinges() {
    // Searched anew each time, because a handler may add or remove hinges.
    for (;;) {
        const auto broken = std::ranges::find_if(hinges_, &HingeState::broken);
        if (broken == hinges_.end())
            return;
        Hinge& hinge = (*broken)->owner;
        hinge.setEnabled(false);
        hinge.onBreak.raise();
        hinge.destroy();
    }
}

} // namespace rw::physics
