#pragma once

#include <functional>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/internal/state.hpp"

namespace rw::physics {

struct ColliderHit : SurfaceHit {
    ColliderState* collider = nullptr;
};

struct RayFilter {
    LayerMask layers;
    bool triggers = true;
    const BodyState* except = nullptr;
};

/// Finds colliders by place. Scenery has a tree of its own, which costs nothing while nobody asks.
class ColliderTree {
public:
    /// Adds it or follows its bounds. `motion` is how far it is about to go in a step.
    void update(ColliderState& collider, Vec3 motion);
    void remove(ColliderState& collider);
    /// Has the next search offer its neighbours again.
    void revisit(ColliderState& collider);
    /// Reports at least every couple of colliders, one of them on a body, whose leaves have come to overlap.
    void findNewNeighbours(const std::function<void(ColliderState&, ColliderState&)>& found);

    std::optional<ColliderHit> raycast(const Ray& ray, const RayFilter& filter);

private:
    btDbvt& treeOf(const ColliderState& collider) { return collider.leafMoves ? moving_ : scenery_; }

    btDbvt scenery_, moving_;
    int sceneryAdded_ = 0; ///< Since the tree was last balanced.
    std::vector<ColliderState*> searching_;
    btAlignedObjectArray<const btDbvtNode*> stack_;
};

} // namespace rw::physics
