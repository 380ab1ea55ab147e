#pragma once

#include <map>

#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/internal/collider_tree.hpp"
#include "engine/physics/internal/pair.hpp"
#include "engine/physics/internal/wheel_solver.hpp"

namespace rw::physics {

/// Runs Bullet's trees, contact generators and solver. Bullet's ready-made world is not used, because it visits all
/// scenery in every step and knows layers, triggers and materials only for whole bodies.
///
/// Components only announce their changes; refresh() catches up with them before a step or a query.
class Simulation {
public:
    explicit Simulation(Scene& scene);
    static Simulation& of(Scene& scene);

    void add(BodyState& body);
    void add(ColliderState& collider);
    void add(WheelState& wheel);
    void add(HingeState& hinge);
    void remove(BodyState& body);
    void remove(ColliderState& collider);
    void remove(WheelState& wheel);
    void remove(HingeState& hinge);

    void noteMoved(BodyState& body, const Object& source);
    void noteMoved(ColliderState& collider);
    void noteRegrouped(ColliderState& collider);
    void noteRegrouped(BodyState& body);
    void noteWheelsRegrouped() { wheelsRegrouped_ = true; }
    void noteMassChanged(BodyState& body);

    void refresh();
    /// Pairs what has come into the world since the last step with what it overlaps, which for a whole scene takes
    /// milliseconds: better in the frame that built it than in the first step of play.
    void meetNewNeighbours();
    void step();
    std::optional<ColliderHit> raycast(const Ray& ray, std::optional<LayerMask> layers);
    /// How far the picture has come from the last step but one to the last, 0..1.
    float shownFraction() const;

private:
    /// The two colliders' Component::order, least first. It fixes the order of solving and of callbacks.
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    void queue(BodyState& body);
    void refresh(ColliderState& collider);
    void refresh(BodyState& body);
    void assignBody(ColliderState& collider, BodyState* body);
    void place(ColliderState& collider, const btTransform& placed);
    void placeColliders(BodyState& body);
    void regroupWheels();

    bool mayTouch(const ColliderState& a, const ColliderState& b) const;
    void findNewPairs();
    void reviewPairs(ColliderState& collider);
    /// With `farewells`, collects the exits owed to what it touched.
    void dropPairs(ColliderState& collider, std::vector<ContactEvents::Event>* farewells = nullptr);

    void settleNewcomers();
    void readMovedBodies();
    void solveContactsAndHinges();
    void moveBodies();
    void writePoses();
    void breakHinges();

    const LayerRules& layers_;
    const Clock& clock_;
    double stepTime_ = 0; ///< s

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btSequentialImpulseConstraintSolver solver_;
    btContactSolverInfo solverSettings_;
    btRigidBody world_{0, nullptr, nullptr}; ///< What a hinge without a second body holds on to.
    ColliderTree tree_;
    WheelSolver wheelSolver_;
    ContactEvents events_;

    // Each in Component::order.
    std::vector<BodyState*> bodies_;
    std::vector<WheelState*> wheels_;
    std::vector<HingeState*> hinges_;
    std::map<PairKey, Pair> pairs_;

    std::vector<ColliderState*> queuedColliders_;
    std::vector<BodyState*> queuedBodies_;
    std::vector<BodyState*> settling_; ///< Set down to sleep, and yet to take their first step.
    bool wheelsRegrouped_ = false;
    std::vector<BodyState*> toWrite_; ///< Bodies whose objects are yet to follow; empty outside writePoses.
    std::vector<btPersistentManifold*> manifolds_;
    std::vector<btTypedConstraint*> constraints_;
};

} // namespace rw::physics
