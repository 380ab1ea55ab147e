#pragma once

#include "engine/physics/internal/collider_tree.hpp"

namespace rw::physics {

/// What can be met within a small box, found once for the several short rays that are cast in it, such as the probes
/// of a vehicle's wheels. Each ray gets the answer that the tree would give it.
class NearbySurfaces {
public:
    void gather(ColliderTree& tree, const Bounds& box, const RayFilter& filter);
    /// The ray must lie within the box.
    std::optional<ColliderHit> raycast(const Ray& ray) const;

private:
    struct Nearby {
        ColliderState* collider = nullptr;
        /// Of a triangle mesh, its triangles near the box; or none, with `cast`, where they were too many to keep.
        std::size_t first = 0, count = 0;
        bool cast = true;
    };

    std::vector<ColliderState*> found_;
    std::vector<Nearby> nearby_;
    std::vector<Shape::Triangle> triangles_;
};

} // namespace rw::physics
