#pragma once

#include <span>

#include "engine/physics/body.hpp"
#include "engine/render/mesh.hpp"

namespace rw {

namespace physics {
class Shape;
struct ColliderState;
} // namespace physics

/// Two touching materials are averaged.
struct PhysicsMaterial {
    float staticFriction = 0.6f;
    float dynamicFriction = 0.6f;
    float bounciness = 0;
};

/// A shape that blocks, or as a trigger only notices, others. It scales with its object. Without a body above it, it
/// is scenery, which may still be moved. A trigger reports a collider when at least one of the two has a body;
/// enabling either inside the other sends an enter, and disabling or destroying one sends no exit.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const;
    void setTrigger(bool trigger);
    const PhysicsMaterial& material() const;
    void setMaterial(const PhysicsMaterial& material);

    /// The body that it is part of, if any.
    Ref<Body> body() const;
    Bounds worldBounds() const;
    /// The tag of its own object.
    bool hasTag(std::string_view tag) const;

    void onEnable() override;
    void onDisable() override;
    void onMoved(Object& source) override;
    void onRegrouped() override;

protected:
    Collider();
    /// Has makeShape called again before the next step or query.
    void reshape();

private:
    friend struct physics::ColliderState;

    /// Null if there is nothing to collide with.
    virtual std::unique_ptr<physics::Shape> makeShape(Vec3 scale, bool mustBeConvex) const = 0;

    std::unique_ptr<physics::ColliderState> state_;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = {});
    Vec3 size() const { return size_; }
    Vec3 centre() const { return centre_; }
    void setBox(Vec3 size, Vec3 centre);

private:
    std::unique_ptr<physics::Shape> makeShape(Vec3 scale, bool mustBeConvex) const override;

    Vec3 size_, centre_;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 centre = {});

private:
    std::unique_ptr<physics::Shape> makeShape(Vec3 scale, bool mustBeConvex) const override;

    float radius_;
    Vec3 centre_;
};

/// Upright; the height includes both caps.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 centre = {});

private:
    std::unique_ptr<physics::Shape> makeShape(Vec3 scale, bool mustBeConvex) const override;

    float radius_, height_;
    Vec3 centre_;
};

class MeshCollider final : public Collider {
public:
    /// On a body that is not kinematic, or as a trigger, a mesh always counts as its convex hull.
    enum class Form { Triangles, ConvexHull };
    explicit MeshCollider(MeshPtr mesh, Form form = Form::Triangles);
    const MeshPtr& mesh() const { return mesh_; }
    void setMesh(MeshPtr mesh);

private:
    std::unique_ptr<physics::Shape> makeShape(Vec3 scale, bool mustBeConvex) const override;

    MeshPtr mesh_;
    Form form_;
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal; ///< Points at the receiver of the callback.
};

/// A touch of two solid colliders, as one of them sees it. Valid during the callback only.
struct Collision {
    Collider& own;
    Collider& other;
    /// The other collider's body's object if it has a body, else its own object.
    Object& otherObject;
    /// The other's velocity less the receiver's, before the impact.
    Vec3 relativeVelocity;                ///< m/s
    Vec3 impulse;                         ///< N·s on the receiver in this step
    std::span<const ContactPoint> points; ///< Empty on exit.
};

} // namespace rw
