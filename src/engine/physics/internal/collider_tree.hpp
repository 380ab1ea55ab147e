#pragma once

#include <array>
#include <functional>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/internal/state.hpp"
#include "engine/scene/layers.hpp"

namespace rw::physics {

struct ColliderHit : SurfaceHit {
    ColliderState* collider = nullptr;
};

struct RayFilter {
    LayerMask layers;
    bool triggers = true;
    const BodyState* except = nullptr;
};

/// Finds colliders by place. Each layer has trees of its own, so that a search walks only among the layers that it
/// can care about; and its scenery has one apart from what moves, which costs nothing while nobody asks.
class ColliderTree {
public:
    explicit ColliderTree(const LayerRules& rules) : rules_(rules) {}

    /// Adds it or follows its bounds and layer. `motion` is how far it is about to go in a step.
    void update(ColliderState& collider, Vec3 motion);
    void remove(ColliderState& collider);
    /// Has the next search offer its neighbours again.
    void revisit(ColliderState& collider);
    /// Reports at least every couple of colliders, one of them on a body, whose leaves have come to overlap and whose
    /// layers meet.
    void findNewNeighbours(const std::function<void(ColliderState&, ColliderState&)>& found);

    std::optional<ColliderHit> raycast(const Ray& ray, const RayFilter& filter);
    /// Appends the colliders that the filter lets through and whose leaves overlap the box, in the order in which a
    /// ray would meet them.
    void gather(const Bounds& box, const RayFilter& filter, std::vector<ColliderState*>& found);

    /// Whether a ray would look at the collider at all.
    static bool passes(const ColliderState& collider, const RayFilter& filter) {
        return (!collider.trigger || filter.triggers) && (!collider.body || collider.body != filter.except);
    }

private:
    struct Layered {
        btDbvt scenery, moving;
        int sceneryAdded = 0; ///< Since its scenery was last balanced.
    };

    Layered& layeredOf(const ColliderState& collider) { return layered_[std::size_t(collider.leafLayer)]; }
    btDbvt& treeOf(const ColliderState& collider) {
        return collider.leafMoves ? layeredOf(collider).moving : layeredOf(collider).scenery;
    }

    const LayerRules& rules_;
    std::array<Layered, kLayerCount> layered_;
    LayerMask occupied_; ///< Layers that have held a leaf.
    std::vector<ColliderState*> searching_;
    btAlignedObjectArray<const btDbvtNode*> stack_;
};

} // namespace rw::physics
