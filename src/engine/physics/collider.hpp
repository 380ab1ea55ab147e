#pragma once

#include <span>

#include "engine/physics/body.hpp"
#include "engine/render/mesh.hpp"

namespace rw {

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
    bool isTrigger() const;
    void setTrigger(bool trigger);
    const PhysicsMaterial& material() const;
    void setMaterial(const PhysicsMaterial& material);

    /// The body that it is part of, if any.
    Ref<Body> body() const;
    Bounds worldBounds() const;
    /// The tag of its own object.
    bool hasTag(std::string_view tag) const;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = {});
    Vec3 size() const;
    Vec3 centre() const;
    void setBox(Vec3 size, Vec3 centre);
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 centre = {});
};

/// Upright; the height includes both caps.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 centre = {});
};

class MeshCollider final : public Collider {
public:
    /// On a moving body or as a trigger, a mesh always counts as its convex hull.
    enum class Form { Triangles, ConvexHull };
    explicit MeshCollider(MeshPtr mesh, Form form = Form::Triangles);
    const MeshPtr& mesh() const;
    void setMesh(MeshPtr mesh);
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
