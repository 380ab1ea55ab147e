/*
 * Builds Bullet shapes from sizes and meshes and answers rays, overlaps, sweeps and searches for
 * nearby triangles with them. Every factory goes through `adopt`, which records the kind and the
 * local bounds; the kind later picks the way a ray is cast. Polyhedra are cast against a list of
 * face planes that their factories fill after `adopt`, while the other kinds use Bullet's tests.
 * Rays are turned into the shape's space and their normals back again. `overlaps` and `sweep` are
 * called on a convex shape, and the other may be a mesh.
 */
#include "engine/physics/internal/shape.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

namespace rw::physics {
namespace {

constexpr float kLeastSize = 0.002f;     // m
constexpr float kHullMargin = 0.01f;     // m
constexpr int kMostHullCorners = 64;     // More are thinned out.
constexpr float kGrazingClosure = 0.05f; // m towards a surface in one sweep

std::vector<Vec3> scaledPositions(const Mesh& mesh, Vec3 scale) {
    std::vector<Vec3> positions = mesh.positions;
    for (Vec3& position : positions)
        position *= scale;
    return positions;
}

// Each plane is an outward normal with its distance from the origin in w, so a point p is inside
// where dot(normal, p) <= w. A box from x = -1 to 3 gives (right, 3) and (left, 1).
std::vector<Vec4> facesOf(const Bounds& box) {
    return {{kRight, box.max.x}, {-kRight, -box.min.x}, {kUp, box.max.y},
            {-kUp, -box.min.y},  {kForward, box.max.z}, {-kForward, -box.min.z}};
}

void addFaces(const btConvexHullComputer& hull, std::vector<Vec4>& faces) {
    for (int i = 0; i < hull.faces.size(); ++i) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[i]];
        const btVector3& corner = hull.vertices[first->getSourceVertex()];
        btVector3 area(0, 0, 0);
        // Sums the cross products of a fan around the first corner, which gives the normal with
        // twice the face's area as its length. Long thin faces thus come out steadier than from
        // three corners. The first edge is left out because it starts at that corner and would add
        // zero.
        for (auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace())
            area += (hull.vertices[edge->getSourceVertex()] - corner)
                        .cross(hull.vertices[edge->getTargetVertex()] - corner);
        // A face without area has no direction to normalize.
        if (area.fuzzyZero())
            continue;
        area.normalize();
        faces.emplace_back(fromBullet(area), area.dot(corner));
    }
}

bool convexOverlap(const btConvexShape& a, const btTransform& aPlaced, const btConvexShape& b,
                   const btTransform& bPlaced) {
    // The distance is between the shapes' cores, which their margins surround.
    btGjkEpaSolver2::sResults result;
    // False means that the cores overlap or that the search failed; only the first counts as a
    // hit.
    if (!btGjkEpaSolver2::Distance(&a, aPlaced, &b, bPlaced, btVector3(1, 0, 0), result))
        return result.status == btGjkEpaSolver2::sResults::Penetrating;
    // Cores 0.015 m apart with margins of 0.01 m each do overlap.
    return result.distance <= a.getMargin() + b.getMargin();
}

struct TriangleOverlap final : btTriangleCallback {
    TriangleOverlap(const btConvexShape& shape, const btTransform& placed) : shape(shape), placed(placed) {}

    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Keeps the mesh from growing thicker than its triangles; only the convex shape's margin
        // counts.
        triangle.setMargin(0);
        // Bullet's walk cannot be stopped from here, so after the first hit the remaining
        // triangles merely skip the test.
        found = found || convexOverlap(shape, placed, triangle, btTransform::getIdentity());
    }

    const btConvexShape& shape;
    btTransform placed;
    bool found = false;
};

struct NearestTriangle final : btTriangleRaycastCallback {
    explicit NearestTriangle(const Ray& local)
        : btTriangleRaycastCallback(toBullet(local.origin), toBullet(local.origin + local.direction * local.length)),
          length(local.length) {}

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = fromBullet(hitNormal);
        // Bullet keeps the returned fraction as its new limit, so later triangles report only
        // nearer hits, and `normal` ends up as that of the nearest.
        return fraction;
    }

    std::optional<SurfaceHit> hit() const {
        if (!normal)
            return {};
        return SurfaceHit{m_hitFraction * length, *normal};
    }

    float length;
    std::optional<Vec3> normal;
};

struct TriangleCollector final : btTriangleCallback {
    TriangleCollector(std::size_t most, std::vector<Shape::Triangle>& triangles) : most(most), triangles(triangles) {}

    void processTriangle(btVector3* corners, int, int) override {
        // Goes on counting past the limit, by which the caller learns that some were left out.
        if (++found <= most)
            triangles.push_back({corners[0], corners[1], corners[2]});
    }

    std::size_t most;
    std::vector<Shape::Triangle>& triangles;
    std::size_t found = 0;
};

/// Casts the ray in the shape's own space.
template <class Cast>
std::optional<SurfaceHit> raycastLocally(const btTransform& placed, const Ray& ray, Cast cast) {
    // A vector times the basis is turned by the inverse rotation. The length carries over because
    // a placement does not scale.
    const Ray local{fromBullet(placed.invXform(toBullet(ray.origin))),
                    fromBullet(toBullet(ray.direction) * placed.getBasis()), ray.length};
    std::optional<SurfaceHit> hit = cast(local);
    if (hit)
        hit->normal = fromBullet(placed.getBasis() * toBullet(hit->normal));
    return hit;
}

struct FirstImpact final : btCollisionWorld::ConvexResultCallback {
    explicit FirstImpact(Vec3 motion) : motion(motion) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        const Vec3 normal = fromBullet(result.m_hitNormalLocal);
        // Surfaces that the motion merely runs along, or leaves, must not stop it: a sweep that
        // closes in by 0.03 m over its whole way is ignored, however long it is.
        if (result.m_hitFraction < m_closestHitFraction && -dot(normal, motion) > kGrazingClosure) {
            m_closestHitFraction = result.m_hitFraction;
            hit = {result.m_hitFraction * length(motion), normal};
        }
        // Returning the nearest fraction so far lets Bullet skip whatever lies farther.
        return m_closestHitFraction;
    }

    Vec3 motion;
    std::optional<SurfaceHit> hit;
};

} // namespace

std::unique_ptr<Shape> Shape::box(Vec3 size, Vec3 centre) {
    auto shape = std::make_unique<Shape>();
    // Negative sizes count by their amount and flat ones get a little thickness: -1 becomes 1 and
    // 0 becomes 0.002. Bullet wants half of that.
    shape->adopt(Kind::Polyhedron, std::make_unique<btBoxShape>(toBullet(glm::max(abs(size), kLeastSize) / 2.0f)),
                 centre);
    shape->faces_ = facesOf(shape->localBounds_);
    return shape;
}

std::unique_ptr<Shape> Shape::capsule(float radius, float height, Vec3 centre) {
    radius = std::max(radius, kLeastSize);
    auto shape = std::make_unique<Shape>();
    // Bullet's height runs between the centres of the caps: a height of 2 with radius 0.5 gives 1.
    // With no straight part left, a sphere of that radius takes its place.
    if (height > 2 * radius)
        shape->adopt(Kind::Rounded, std::make_unique<btCapsuleShape>(radius, height - 2 * radius), centre);
    else
        shape->adopt(Kind::Rounded, std::make_unique<btSphereShape>(radius), centre);
    return shape;
}

std::unique_ptr<Shape> Shape::hull(const Mesh& mesh, Vec3 scale) {
    const std::vector<Vec3> points = scaledPositions(mesh, scale);
    btConvexHullComputer computer;
    // Reads the first point unchecked, so the mesh must have at least one vertex.
    computer.compute(&points[0].x, sizeof(Vec3), int(points.size()), 0, 0);
    if (computer.vertices.size() > kMostHullCorners) {
        btConvexHullShape detailed(computer.vertices[0], computer.vertices.size());
        detailed.setMargin(0);
        btShapeHull thinned(&detailed);
        // Without success the computer still holds the detailed hull, which is then used as it is.
        if (thinned.buildHull(0, 1))
            computer.compute(*thinned.getVertexPointer(), sizeof(btVector3), thinned.numVertices(), 0, 0);
    }

    auto convex = std::make_unique<btConvexHullShape>(computer.vertices[0], computer.vertices.size());
    convex->setMargin(kHullMargin);
    // The cached box was worked out with the former margin.
    convex->recalcLocalAabb();
    auto shape = std::make_unique<Shape>();
    shape->adopt(Kind::Polyhedron, std::move(convex), {});
    // The box closes the sides of a flat hull.
    shape->faces_ = facesOf(shape->localBounds_);
    // These planes come from the corners themselves and so lie inside the margin. A flat hull has
    // none around its rim, which the box planes above supply.
    addFaces(computer, shape->faces_);
    return shape;
}

std::unique_ptr<Shape> Shape::triangles(const Mesh& mesh, Vec3 scale) {
    auto shape = std::make_unique<Shape>();
    shape->vertices_ = scaledPositions(mesh, scale);
    shape->indices_.assign(mesh.indices.begin(), mesh.indices.end());
    // Bullet keeps pointers into both vectors and does not copy them, so they are filled first and
    // must not be changed while the shape lives.
    shape->triangleList_ = std::make_unique<btTriangleIndexVertexArray>(
        int(mesh.triangleCount()), shape->indices_.data(), int(3 * sizeof(int)), int(shape->vertices_.size()),
        &shape->vertices_[0].x, int(sizeof(Vec3)));
    shape->adopt(Kind::Triangles, std::make_unique<btBvhTriangleMeshShape>(shape->triangleList_.get(), true), {});
    return shape;
}

void Shape::adopt(Kind kind, std::unique_ptr<btCollisionShape> shape, Vec3 centre) {
    kind_ = kind;
    shape_ = std::move(shape);
    centre_ = centre;
    // Measured without a placement, so the bounds do not include `centre`; needs `shape_` to be
    // set.
    localBounds_ = boundsAt(btTransform::getIdentity());
}

Bounds Shape::boundsAt(const btTransform& placed) const {
    btVector3 min, max;
    shape_->getAabb(placed, min, max);
    return {fromBullet(min), fromBullet(max)};
}

std::optional<SurfaceHit> Shape::raycast(const btTransform& placed, const Ray& ray) const {
    return raycastLocally(placed, ray, [this](const Ray& local) {
        return kind_ == Kind::Polyhedron ? raycastPolyhedron(local)
               : kind_ == Kind::Rounded  ? raycastRounded(local)
                                         : raycastTriangles(local);
    });
}

bool Shape::trianglesNear(const btTransform& placed, const Bounds& box, std::size_t most,
                          std::vector<Triangle>& triangles) const {
    Bounds local;
    // The bits of `corner` choose the sides: 5 is max x, min y, max z. Under a rotation the local
    // box is larger than the given one, so triangles a little outside may be collected, but none
    // inside is missed.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z);
        local.include(fromBullet(placed.invXform(toBullet(point))));
    }
    TriangleCollector collector(most, triangles);
    static_cast<const btConcaveShape&>(*shape_).processAllTriangles(&collector, toBullet(local.min),
                                                                    toBullet(local.max));
    // On false, the first `most` triangles have still been appended, and the caller has to drop
    // them.
    return collector.found <= most;
}

std::optional<SurfaceHit> Shape::raycastAmong(const btTransform& placed, const Ray& ray,
                                              std::span<const Triangle> triangles) const {
    return raycastLocally(placed, ray, [&](const Ray& local) {
        NearestTriangle nearest(local);
        // A copy, since Bullet's callback takes corners that it could change.
        for (Triangle corners : triangles)
            nearest.processTriangle(corners.data(), 0, 0);
        return nearest.hit();
    });
}

// Bullet's own convex ray is iterative and off by up to a centimetre on a large box, which a wheel would feel.
std::optional<SurfaceHit> Shape::raycastPolyhedron(const Ray& local) const {
    // The ray is inside from the last plane it enters to the first it leaves. From x = -3 along +x
    // to a box between -1 and 1, the left plane has height 2 and climb -1, so entry is at 2; the
    // right one has height -4 and climb 1, so exit is at 4.
    std::optional<SurfaceHit> entry;
    float exit = local.length;
    for (const Vec4& face : faces_) {
        const float height = dot(Vec3(face), local.origin) - face.w;
        const float climb = dot(Vec3(face), local.direction);
        if (height >= 0) {
            // Outside this plane and not coming closer, so it can never get in.
            if (climb >= 0)
                return {};
            if (!entry || -height / climb > entry->distance)
                entry = {-height / climb, Vec3(face)};
        } else if (climb > 0) {
            exit = std::min(exit, -height / climb);
        }
    }
    // No entry means that the ray began inside, which is no hit.
    return entry && entry->distance <= exit ? entry : std::nullopt;
}

std::optional<SurfaceHit> Shape::raycastRounded(const Ray& local) const {
    // The shape stands along y, so x gives the radius and the rest of y the half length of the
    // core line, which is 0 for a sphere.
    const float radius = localBounds_.max.x;
    const float straight = localBounds_.max.y - radius;
    // The way to a point from the nearest one on that line. With a half length of 0.5, (0.3, 0.9,
    // 0) gives (0.3, 0.4, 0), which is 0.5 long.
    const auto fromAxis = [&](Vec3 point) { return point - kUp * std::clamp(point.y, -straight, straight); };
    if (length(fromAxis(local.origin)) < radius)
        return {};

    // Only the stretch that passes the shape is cast, to keep the precision.
    const float nearest = -dot(local.origin, local.direction);
    // No point of the shape is farther from its centre than max y, so twice that to either side is
    // enough. If it is 1 and the centre is 100 m along the ray, the cast runs from 98 to 102.
    const float start = std::max(0.0f, nearest - 2 * localBounds_.max.y);
    const float end = std::min(local.length, nearest + 2 * localBounds_.max.y);
    if (start >= end)
        return {};
    const btTransform from = toBullet(Pose{local.origin + local.direction * start, {}});
    const btTransform to = toBullet(Pose{local.origin + local.direction * end, {}});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionObject holder;
    btCollisionWorld::rayTestSingle(from, to, &holder, shape_.get(), btTransform::getIdentity(), result);
    if (!result.hasHit())
        return {};
    // The fraction is of the shortened stretch: 0.25 between 98 and 102 is a distance of 99.
    return SurfaceHit{lerp(start, end, result.m_closestHitFraction),
                      normalized(fromAxis(fromBullet(result.m_hitPointWorld)))};
}

std::optional<SurfaceHit> Shape::raycastTriangles(const Ray& local) const {
    NearestTriangle nearest(local);
    static_cast<btBvhTriangleMeshShape&>(*shape_).performRaycast(&nearest, nearest.m_from, nearest.m_to);
    return nearest.hit();
}

bool Shape::overlaps(const btTransform& placed, const Shape& other, const btTransform& otherPlaced) const {
    if (other.convex())
        return convexOverlap(asConvex(), placed, other.asConvex(), otherPlaced);
    // Places the convex shape in the mesh's space, where the triangles arrive, so they need no
    // transform of their own.
    TriangleOverlap overlap(asConvex(), otherPlaced.inverseTimes(placed));
    const Bounds reach = boundsAt(overlap.placed);
    static_cast<const btConcaveShape&>(other.bullet())
        .processAllTriangles(&overlap, toBullet(reach.min), toBullet(reach.max));
    return overlap.found;
}

std::optional<SurfaceHit> Shape::sweep(const btTransform& placed, Vec3 motion, float depth, const Shape& other,
                                       const btTransform& otherPlaced) const {
    // Only the position changes; a turn during the step is not swept.
    const btTransform end(placed.getBasis(), placed.getOrigin() + toBullet(motion));
    FirstImpact impact(motion);
    btCollisionObject holder;
    btCollisionWorld::objectQuerySingle(&asConvex(), placed, end, &holder, &other.bullet(), otherPlaced, impact, depth);
    return impact.hit;
}

} // namespace rw::physics
