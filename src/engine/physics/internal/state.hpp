// What the simulation keeps for each of the public components.
#pragma once

#include <utility>
#include <vector>

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/hinge.hpp"
#include "engine/physics/internal/shape.hpp"
#include "engine/physics/wheel.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/object.hpp"

struct btDbvtNode;

namespace rw::physics {

class NearbySurfaces;
class Simulation;

inline constexpr float kStep = Clock::kPhysicsStep; ///< s

struct BodyState {
    explicit BodyState(Body& owner);
    ~BodyState();
    /// The nearest running body on or above an object.
    static BodyState* above(const Object& object);
    static BodyState& of(const Body& body) { return *body.state_; }

    bool dynamic() const { return !settings.kinematic; }
    bool awake() const { return dynamic() && quietTime < kTimeToSleep; }
    void wake() { quietTime = 0; }
    Vec3 velocity() const { return fromBullet(rigid.getLinearVelocity()); }
    Vec3 velocityAt(Vec3 point) const;
    /// The pose of its object; the rigid body's origin is the centre of mass.
    btTransform frame() const;
    void setFrame(const btTransform& frame);
    /// After a change of settings, colliders or centre of mass.
    void updateMass();
    void stop();

    // In the order of a step
    void inferVelocity();
    void accelerate();
    void limitVelocity();
    void advance();

    static constexpr float kTimeToSleep = 0.5f; ///< s

    Body& owner;
    Simulation* simulation = nullptr; ///< Set while it runs.
    BodySettings settings;
    std::optional<Vec3> chosenCentre;
    Vec3 centre; ///< Of mass.
    btRigidBody rigid{1, nullptr, nullptr};
    std::vector<ColliderState*> colliders;
    std::vector<WheelState*> wheels;
    std::unique_ptr<NearbySurfaces> ground; ///< What its wheels may stand on.

    Vec3 force, torque;  ///< For the next step.
    Vec3 motion;         ///< m that it travels in this step
    float quietTime = 0; ///< s for which it, and all that it touches, has been still
    Pose knownPose;      ///< Its object's, as last read or written.
    Vec3 knownScale{1};
    btTransform previousFrame = btTransform::getIdentity(); ///< Of a kinematic body, a step ago.

    bool massStale = false;
    bool queued = false;    ///< Waits for Simulation::refresh.
    bool hasJoined = false; ///< Has been in a simulation, so it is no longer where it was set down.
    bool settling = false;  ///< Set down to sleep, and yet to take its first step.
    bool displaced = false; ///< Its object was moved since the last step.
};

struct ColliderState {
    explicit ColliderState(Collider& owner) : owner(owner) {}

    bool dynamic() const { return body && body->dynamic(); }
    bool awake() const { return body && body->awake(); }
    const btTransform& placed() const { return anchor.getWorldTransform(); }
    /// Its body's object if it has a body, else its own.
    Object& mainObject() const { return body ? body->owner.object() : owner.object(); }
    /// Makes the shape anew if it is out of date, and says whether it did.
    bool updateShape();

    Collider& owner;
    Simulation* simulation = nullptr; ///< Set while it runs.
    PhysicsMaterial material;
    bool trigger = false;
    Layer layer{};
    BodyState* body = nullptr;

    std::unique_ptr<Shape> shape;
    Vec3 shapeScale;
    bool shapeMustBeConvex = false;
    bool shapeStale = true;
    btTransform onBody = btTransform::getIdentity();
    /// Holds the shape's place in the world, and stands in for a body where there is none.
    btCollisionObject anchor;
    Bounds bounds;

    btDbvtNode* leaf = nullptr;
    Bounds leafBounds;      ///< Roomier than `bounds`, so that it seldom changes.
    bool leafMoves = false; ///< Which of its layer's two trees holds the leaf,
    Layer leafLayer{};      ///< and which layer's.
    int pairCount = 0;
    std::uint64_t moves = 0; ///< Counts its changes of place.

    bool queued = false;    ///< Waits for Simulation::refresh.
    bool regrouped = false; ///< Its body, layer or kind may have changed.
    bool searching = false; ///< Waits for the search for new neighbours.
};

struct WheelState {
    explicit WheelState(Wheel& owner) : owner(owner) {}
    void stop();

    /// What the eye sees of it.
    struct Look {
        float drop = 0;  ///< m from the object's origin down to the hub
        float angle = 0; ///< rad
    };
    /// N·s in the last step, from which the next one starts.
    struct Impulses {
        float spring = 0, forward = 0, sideways = 0;
    };

    Wheel& owner;
    Simulation* simulation = nullptr; ///< Set while it runs.
    BodyState* body = nullptr;
    float spin = 0;      ///< rad/s
    float roadSpeed = 0; ///< m/s of the ground under it, along its rolling direction
    std::optional<WheelContact> contact;
    float edgeTravel = 0; ///< m rolled on a face whose slope it does not follow yet
    Impulses impulses;
    Look before, now;
    /// The solver's extra passes; a vehicle goes by its first wheel's.
    struct {
        float speedThreshold = 5; ///< m/s
        int below = 5, above = 1;
    } passes;
};

struct HingeState {
    explicit HingeState(Hinge& owner) : owner(owner) {}

    /// Takes the present poses of both bodies as the angle 0.
    void capture();
    /// The constraint for this step; null while there is nothing to solve.
    btHingeConstraint* prepare(btRigidBody& world);
    bool joins(const BodyState* a, const BodyState* b) const;
    bool broken() const { return constraint && !constraint->isEnabled(); }

    Hinge& owner;
    Simulation* simulation = nullptr; ///< Set while it runs.
    HingeSettings settings;
    Ref<Body> own;
    bool toWorld = true;
    btTransform onOwn, onOther; ///< The pivot, with z along the axis.
    std::unique_ptr<btHingeConstraint> constraint;
};

} // namespace rw::physics
