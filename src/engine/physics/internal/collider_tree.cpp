/*
 * Finds which colliders may touch, and answers rays and box queries, with two Bullet bounding-box
 * trees per layer: one for scenery and one for colliders that have a body. update gives a collider
 * a leaf larger than itself, so that small moves leave the tree alone, and lists it for a search
 * when the leaf changes. findNewNeighbours then works through that list. Searches and queries
 * share one traversal stack, so a callback must not start another query on the same tree.
 */
#include "engine/physics/internal/collider_tree.hpp"

namespace rw::physics {
namespace {

constexpr float kContactReach = 0.1f; // m that a leaf always extends beyond its collider
constexpr float kLeafRoom = 0.3f;     // m
// Steps of the present motion that a new leaf covers in advance.
constexpr float kStepsAhead = 6;
constexpr int kAddedBeforeBalancing = 64;
constexpr int kLeavesJoinedBottomUp = 8; // Bullet's default of 128 takes cubic time.

btDbvtVolume volumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(toBullet(bounds.min), toBullet(bounds.max));
}

template <class Visit>
struct LeafVisitor final : btDbvt::ICollide {
    explicit LeafVisitor(Visit visit) : visit(visit) {}
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<ColliderState*>(leaf->data)); }

    Visit visit;
};

} // namespace

void ColliderTree::update(ColliderState& collider, Vec3 motion) {
    const bool moves = collider.body != nullptr;
    // The leaf must go while leafMoves and leafLayer still name the tree that holds it.
    if (collider.leaf && (collider.leafMoves != moves || collider.leafLayer != collider.layer))
        remove(collider);
    // A collider spanning 0 to 1 that moves 0.1 per step needs -0.1 to 1.2 and gets a leaf from
    // -0.4 to 2.1, so it can go on for about nine steps before the tree is touched again.
    const Bounds needed = expanded(swept(collider.bounds, motion), kContactReach);
    if (collider.leaf && collider.leafBounds.contains(needed.min) && collider.leafBounds.contains(needed.max))
        return;

    // Scenery gets room only once it has been seen to move.
    collider.leafBounds = moves || collider.leaf ? expanded(swept(needed, motion * kStepsAhead), kLeafRoom) : needed;
    btDbvtVolume volume = volumeOf(collider.leafBounds);
    if (collider.leaf) {
        treeOf(collider).update(collider.leaf, volume);
    } else {
        // These choose the tree, so they are set before the insertion.
        collider.leafMoves = moves;
        collider.leafLayer = collider.layer;
        occupied_ = occupied_ | LayerMask{collider.layer};
        collider.leaf = treeOf(collider).insert(volume, &collider);
        layeredOf(collider).sceneryAdded += !moves;
    }
    // A changed leaf may overlap others that it did not reach before.
    revisit(collider);
}

void ColliderTree::remove(ColliderState& collider) {
    if (collider.leaf)
        treeOf(collider).remove(std::exchange(collider.leaf, nullptr));
    // The list holds plain pointers; one left behind would lead the next search to a collider
    // without a leaf.
    if (std::exchange(collider.searching, false))
        std::erase(searching_, &collider);
}

void ColliderTree::revisit(ColliderState& collider) {
    // The flag keeps a collider from being listed twice.
    if (collider.leaf && !std::exchange(collider.searching, true))
        searching_.push_back(&collider);
}

void ColliderTree::findNewNeighbours(const std::function<void(ColliderState&, ColliderState&)>& found) {
    // Maps are built row by row, which leaves a tree as lopsided as a list.
    for (Layered& layered : layered_)
        if (layered.sceneryAdded > std::max(kAddedBeforeBalancing, layered.scenery.m_leaves / 2)) {
            // With 1000 scenery leaves this waits for more than 500 additions, so the cost of
            // rebuilding is spread over many insertions.
            layered.scenery.optimizeTopDown(kLeavesJoinedBottomUp);
            layered.sceneryAdded = 0;
        }
    for (ColliderState* collider : searching_) {
        collider->searching = false;
        // The callback may receive the collider itself, or a pair in both orders when both are
        // listed. It must not add to or remove from the list, which is being walked.
        LeafVisitor visitor([&](ColliderState& other) { found(*collider, other); });
        const LayerMask meets = rules_.meets[std::size_t(collider->leafLayer)] & occupied_;
        for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
            if (!meets.has(Layer(layer)))
                continue;
            Layered& layered = layered_[layer];
            // Scenery is searched against moving colliders only, so two pieces of scenery never
            // form a pair.
            layered.moving.collideTVNoStackAlloc(layered.moving.m_root, collider->leaf->volume, stack_, visitor);
            if (collider->leafMoves)
                layered.scenery.collideTVNoStackAlloc(layered.scenery.m_root, collider->leaf->volume, stack_, visitor);
        }
    }
    searching_.clear();
}

std::optional<ColliderHit> ColliderTree::raycast(const Ray& ray, const RayFilter& filter) {
    std::optional<ColliderHit> nearest;
    LeafVisitor visitor([&](ColliderState& collider) {
        if (!passes(collider, filter))
            return;
        // Beyond the nearest hit so far, nothing can count.
        const Ray reach{ray.origin, ray.direction, nearest ? nearest->distance : ray.length};
        // The tree compares boxes; the shape itself decides whether and where it is hit.
        const std::optional<SurfaceHit> hit = collider.shape->raycast(collider.placed(), reach);
        if (hit && (!nearest || hit->distance < nearest->distance))
            nearest = {*hit, &collider};
    });

    const btVector3 from = toBullet(ray.origin), to = toBullet(ray.origin + ray.direction * ray.length);
    // Zero margins leave the boxes at their own size, as for a ray without thickness.
    const btVector3 none(0, 0, 0);
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a box's sides would divide by zero, so a huge number takes its place.
        // The signs tell Bullet which side of the box the ray meets first.
        inverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        signs[axis] = inverse[axis] < 0;
    }
    const LayerMask layers = filter.layers & occupied_;
    for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
        if (!layers.has(Layer(layer)))
            continue;
        for (const btDbvt* tree : {&layered_[layer].scenery, &layered_[layer].moving})
            tree->rayTestInternal(tree->m_root, from, to, inverse, signs, ray.length, none, none, stack_, visitor);
    }
    return nearest;
}

void ColliderTree::gather(const Bounds& box, const RayFilter& filter, std::vector<ColliderState*>& found) {
    // Leaves are compared, not the colliders' own bounds, so some results may lie just outside the
    // box. They are appended to what found already holds.
    LeafVisitor visitor([&](ColliderState& collider) {
        if (passes(collider, filter))
            found.push_back(&collider);
    });
    const btDbvtVolume volume = volumeOf(box);
    const LayerMask layers = filter.layers & occupied_;
    for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
        if (!layers.has(Layer(layer)))
            continue;
        for (btDbvt* tree : {&layered_[layer].scenery, &layered_[layer].moving})
            tree->collideTVNoStackAlloc(tree->m_root, volume, stack_, visitor);
    }
}

} // namespace rw::physics
