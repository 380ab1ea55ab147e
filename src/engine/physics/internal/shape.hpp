#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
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
    using Triangle = std::array<btVector3, 3>; ///< In the shape's own space.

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
    /// Of triangles: appends those that may lie within the box, at most `most` of them, and says whether that was
    /// all. Rays within the box meet no others.
    bool trianglesNear(const btTransform& placed, const Bounds& box, std::size_t most,
                       std::vector<Triangle>& triangles) const;
    /// As raycast answers, for a ray that meets no triangles of the shape but these, in the order found.
    std::optional<SurfaceHit> raycastAmong(const btTransform& placed, const Ray& ray,
                                           std::span<const Triangle> triangles) const;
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
