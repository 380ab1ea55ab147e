/*
 * Collects the colliders around a box once, with the triangles of meshes that have few there, and
 * answers short rays from that list. `gather` replaces all that an earlier call found and must
 * come before `raycast`. The triangles of all meshes share one array, in which each entry owns a
 * run given by its start and count.
 */
#include "engine/physics/internal/nearby_surfaces.hpp"

namespace rw::physics {
namespace {

constexpr std::size_t kMostTrianglesKept = 64; // per collider; a finer mesh is cast into as a whole

/// Whether the ray passes through the box, its ends included.
bool crosses(const Ray& ray, const Bounds& box) {
    float enter = 0, leave = ray.length;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], direction = ray.direction[axis];
        // Parallel to these two sides, where the division below would fail: the ray is either
        // between them all along or misses.
        if (direction == 0) {
            if (origin < box.min[axis] || origin > box.max[axis])
                return false;
            continue;
        }
        // A negative direction meets the far side first, hence the min and max. With sides at 2
        // and 4, origin 5 and direction -1, a is 3 and b is 1, so the ray is between them from 1
        // to 3.
        const float a = (box.min[axis] - origin) / direction, b = (box.max[axis] - origin) / direction;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

} // namespace

void NearbySurfaces::gather(ColliderTree& tree, const Bounds& box, const RayFilter& filter) {
    found_.clear();
    nearby_.clear();
    triangles_.clear();
    tree.gather(box, filter, found_);
    for (ColliderState* collider : found_) {
        Nearby& nearby = nearby_.emplace_back(Nearby{.collider = collider, .first = triangles_.size()});
        // A convex shape keeps the default `cast` and is always cast into as a whole.
        if (collider->shape->convex())
            continue;
        nearby.cast = !collider->shape->trianglesNear(collider->placed(), box, kMostTrianglesKept, triangles_);
        // Drops the triangles kept before the limit was passed, so that the next collider's run
        // starts at the same place.
        if (nearby.cast)
            triangles_.resize(nearby.first);
        nearby.count = triangles_.size() - nearby.first;
        if (!nearby.cast && nearby.count == 0)
            nearby_.pop_back();
    }
}

std::optional<ColliderHit> NearbySurfaces::raycast(const Ray& ray) const {
    std::optional<ColliderHit> nearest;
    for (const Nearby& nearby : nearby_) {
        ColliderState& collider = *nearby.collider;
        if (!crosses(ray, collider.leafBounds))
            continue;
        // Beyond the nearest hit so far, nothing can count.
        const Ray reach{ray.origin, ray.direction, nearest ? nearest->distance : ray.length};
        const std::optional<SurfaceHit> hit =
            nearby.cast ? collider.shape->raycast(collider.placed(), reach)
                        : collider.shape->raycastAmong(collider.placed(), reach,
                                                       std::span(triangles_).subspan(nearby.first, nearby.count));
        if (hit && (!nearest || hit->distance < nearest->distance))
            nearest = {*hit, &collider};
    }
    return nearest;
}

} // namespace rw::physics
