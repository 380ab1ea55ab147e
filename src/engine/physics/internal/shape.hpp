#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/internal/bullet_math.hpp"
#include "engine/render/mesh.hpp"

namespace rw::physics {

struct Ray {
    Vec3 origin;
    Vec3 direction;   ///< Of unit length.
    float length = 0; ///< m
};

struct SurfaceHit {
    float distance = 0; ///< m
    Vec3 normal;
};

/// A collider's geometry at its final size, and the questions that can be asked of it alone.
class Shape {
public:
    static std::unique_ptr<Shape> box(Vec3 size, Vec3 centre);
    /// Without a straight part, a sphere.
    static std::unique_ptr<Shape> capsule(float radius, float height, Vec3 centre);
    static std::unique_ptr<Shape> hull(const Mesh& mesh, Vec3 scale);
    static std::unique_ptr<Shape> triangles(const Mesh& mesh, Vec3 scale);

    btCollisionShape& bullet() const { return *shape_; }
    bool convex() const { return kind_ != Kind::Triangles; }
    /// Where its own origin lies on its object.
    Vec3 centre() const { return centre_; }
    Bounds boundsAt(const btTransform& placed) const;

    std::optional<SurfaceHit> raycast(const btTransform& placed, const Ray& ray) const;
    /// This shape must be convex, here and in sweep.
    bool overlaps(const btTransform& placed, const Shape& other, const btTransform& otherPlaced) const;
    /// Where along `motion` it first sinks `depth` metres into the other; grazing does not count.
    std::optional<SurfaceHit> sweep(const btTransform& placed, Vec3 motion, float depth, const Shape& other,
                                    const btTransform& otherPlaced) const;

private:
    enum class Kind { Polyhedron, Rounded, Triangles };

    void adopt(Kind kind, std::unique_ptr<btCollisionShape> shape, Vec3 centre);
    const btConvexShape& asConvex() const { return static_cast<const btConvexShape&>(*shape_); }
    std::optional<SurfaceHit> raycastPolyhedron(const Ray& local) const;
    std::optional<SurfaceHit> raycastRounded(const Ray& local) const;
    std::optional<SurfaceHit> raycastTriangles(const Ray& local) const;

    Kind kind_ = Kind::Polyhedron;
    Vec3 centre_;
    Bounds localBounds_;
    std::vector<Vec4> faces_; ///< Of a polyhedron: outward normal, and distance from the origin.
    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> triangleList_;
    std::unique_ptr<btCollisionShape> shape_;
};

} // namespace rw::physics
