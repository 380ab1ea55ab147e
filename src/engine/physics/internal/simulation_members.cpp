// The simulation's bookkeeping: who takes part, which body a collider belongs to, and which colliders are paired.
#include "engine/physics/internal/simulation.hpp"

namespace rw::physics {
namespace {

// Keeps a list sorted by the owners' order(). The search compares orders alone, and a state whose
// order equals another's goes in after it.
template <class State>
void insertInOrder(std::vector<State*>& list, State& state) {
    const auto orderOf = [](const State* other) { return other->owner.order(); };
    list.insert(std::ranges::upper_bound(list, orderOf(&state), {}, orderOf), &state);
}

} // namespace

void Simulation::add(BodyState& body) {
    body.simulation = this;
    insertInOrder(bodies_, body);
    // The pose is read here, so the refresh that noteMassChanged queues below moves the body only
    // if its object has been moved again in between.
    body.knownPose = body.owner.object().pose();
    body.knownScale = body.owner.object().worldScale();
    body.previousFrame = toBullet(body.knownPose);
    body.setFrame(body.previousFrame);
    body.displaced = true;
    // Only the first joining counts: a body that is removed and added again keeps hasJoined, and
    // so starts awake whatever its settings say.
    if (!std::exchange(body.hasJoined, true) && body.settings.startsAsleep) {
        body.settling = true;
        settling_.push_back(&body);
    }
    body.wake();
    noteMassChanged(body);
    // Colliders on or below this object may now have this body as the nearest one above them,
    // instead of one further up or none.
    for (const Ref<Collider>& collider : body.owner.object().getAllInTree<Collider>())
        collider->onRegrouped();
    noteWheelsRegrouped();
}

void Simulation::remove(BodyState& body) {
    // assignBody takes the collider out of body.colliders, which is what ends this loop. Each
    // collider is then queued, so that the next refresh looks for another body above it. No exits
    // are collected here, since the colliders themselves stay in the simulation.
    while (!body.colliders.empty()) {
        ColliderState& collider = *body.colliders.back();
        dropPairs(collider);
        assignBody(collider, nullptr);
        noteRegrouped(collider);
    }
    for (WheelState* wheel : std::exchange(body.wheels, {}))
        wheel->body = nullptr;
    noteWheelsRegrouped();
    std::erase(bodies_, &body);
    if (std::exchange(body.settling, false))
        std::erase(settling_, &body);
    // Must come after the loop over the colliders, because assignBody notes a change of mass and
    // so queues this very body. Left in the list, it would be refreshed after its removal.
    if (std::exchange(body.queued, false))
        std::erase(queuedBodies_, &body);
    body.simulation = nullptr;
}

void Simulation::add(ColliderState& collider) {
    collider.simulation = this;
    noteRegrouped(collider);
}

void Simulation::remove(ColliderState& collider) {
    std::vector<ContactEvents::Event> farewells;
    // The exits are collected while the pairs still exist, and the collider is detached from
    // everything before any of them is delivered.
    dropPairs(collider, &farewells);
    tree_.remove(collider);
    assignBody(collider, nullptr);
    if (std::exchange(collider.queued, false))
        std::erase(queuedColliders_, &collider);
    collider.simulation = nullptr;
    // Last, since the scripts that hear them may change anything.
    for (const ContactEvents::Event& farewell : farewells)
        events_.depart(farewell);
}

void Simulation::add(WheelState& wheel) {
    wheel.simulation = this;
    insertInOrder(wheels_, wheel);
    noteWheelsRegrouped();
}

void Simulation::remove(WheelState& wheel) {
    if (BodyState* body = std::exchange(wheel.body, nullptr))
        std::erase(body->wheels, &wheel);
    std::erase(wheels_, &wheel);
    wheel.simulation = nullptr;
}

void Simulation::add(HingeState& hinge) {
    hinge.simulation = this;
    insertInOrder(hinges_, hinge);
    // Queues the body's colliders, so that reviewPairs asks mayTouch again and drops contacts
    // between the two bodies that the hinge now joins.
    if (hinge.own)
        noteRegrouped(BodyState::of(*hinge.own));
}

void Simulation::remove(HingeState& hinge) {
    std::erase(hinges_, &hinge);
    hinge.simulation = nullptr;
    if (hinge.own)
        noteRegrouped(BodyState::of(*hinge.own));
}

void Simulation::noteMoved(BodyState& body, const Object& source) {
    // toWrite_ holds bodies while writePoses runs, and setting an object's pose there announces a
    // move as well. For a dynamic body that is no outside displacement: a notice from its own
    // object is ignored, and one from another object has its pose written again.
    if (toWrite_.empty() || !body.dynamic()) {
        body.displaced = true;
        queue(body);
    } else if (&source != &body.owner.object()) {
        // A limb under another limb has a motion of its own: its object goes back to where its body is.
        toWrite_.push_back(&body);
    }
}

void Simulation::noteMoved(ColliderState& collider) {
    if (!std::exchange(collider.queued, true))
        queuedColliders_.push_back(&collider);
}

void Simulation::noteRegrouped(ColliderState& collider) {
    collider.regrouped = true;
    noteMoved(collider);
}

void Simulation::noteRegrouped(BodyState& body) {
    body.wake();
    for (ColliderState* collider : body.colliders)
        noteRegrouped(*collider);
}

void Simulation::noteMassChanged(BodyState& body) {
    body.massStale = true;
    queue(body);
}

void Simulation::queue(BodyState& body) {
    if (!std::exchange(body.queued, true))
        queuedBodies_.push_back(&body);
}

void Simulation::refresh() {
    // Each kind can queue the other: a scaled body has new shapes, and a new shape moves the centre of mass.
    while (!queuedColliders_.empty() || !queuedBodies_.empty()) {
        // Colliders go first, so that updateMass sees their new shapes and bodies. A scaled body
        // takes two passes: the first notices the scale and queues its colliders, the second
        // rebuilds their shapes and then updates the mass.
        for (ColliderState* collider : queuedColliders_)
            refresh(*collider);
        queuedColliders_.clear();
        for (BodyState* body : queuedBodies_)
            refresh(*body);
        queuedBodies_.clear();
    }
}

void Simulation::refresh(ColliderState& collider) {
    collider.queued = false;
    const Object& object = collider.owner.object();
    const bool regrouped = std::exchange(collider.regrouped, false);
    if (regrouped) {
        collider.layer = object.layer();
        assignBody(collider, BodyState::above(object));
    }
    const bool reshaped = collider.updateShape();
    // Comes before the return for a missing shape, because mayTouch refuses a collider without one
    // and its old pairs must go.
    if (regrouped || reshaped)
        reviewPairs(collider);
    if (!collider.shape)
        return tree_.remove(collider);

    const btTransform placed = toBullet(object.pose()) * toBullet(Pose{collider.shape->centre(), {}});
    if (!collider.body)
        return place(collider, placed);
    // The offset is taken between the poses of the two objects, then applied to the body's own
    // frame, which can differ from what is shown. With the body's object at x = 10, the collider
    // at 11 and the frame at 10.2, all unrotated, the offset is 1 and the collider is placed at
    // 11.2.
    collider.onBody = toBullet(collider.body->owner.object().pose()).inverseTimes(placed);
    place(collider, collider.body->frame() * collider.onBody);
    // A door that swings does not rebalance its car.
    if (reshaped || regrouped)
        noteMassChanged(*collider.body);
}

void Simulation::refresh(BodyState& body) {
    body.queued = false;
    if (std::exchange(body.massStale, false))
        body.updateMass();
    // The flag stays set here; readMovedBodies queues such bodies once more and clears it.
    if (!body.displaced)
        return;

    const Object& object = body.owner.object();
    if (const Vec3 scale = object.worldScale(); std::exchange(body.knownScale, scale) != scale)
        noteRegrouped(body);
    const Pose pose = object.pose();
    // Poses that the simulation wrote itself are already in knownPose, so they end here and do not
    // wake the body.
    if (pose.position == body.knownPose.position && pose.rotation == body.knownPose.rotation)
        return;
    body.knownPose = pose;
    body.setFrame(toBullet(pose));
    body.motion = {};
    body.wake();
    placeColliders(body);
}

void Simulation::assignBody(ColliderState& collider, BodyState* body) {
    if (collider.body == body)
        return;
    if (collider.body) {
        std::erase(collider.body->colliders, &collider);
        // Only the body left behind is noted here. The new one is noted by refresh, once the
        // collider has its shape and place.
        noteMassChanged(*collider.body);
    }
    collider.body = body;
    if (body)
        insertInOrder(body->colliders, collider);
}

void Simulation::place(ColliderState& collider, const btTransform& placed) {
    collider.anchor.setWorldTransform(placed);
    collider.bounds = collider.shape->boundsAt(placed);
    ++collider.moves;
    tree_.update(collider, collider.body ? collider.body->velocity() * kStep : Vec3());
}

void Simulation::placeColliders(BodyState& body) {
    const btTransform frame = body.frame();
    for (ColliderState* collider : body.colliders)
        if (collider->shape)
            place(*collider, frame * collider->onBody);
}

void Simulation::regroupWheels() {
    if (!std::exchange(wheelsRegrouped_, false))
        return;
    for (BodyState* body : bodies_)
        body->wheels.clear();
    // Walking wheels_ in its order gives each body its wheels in that order too, which decides the
    // first wheel of a vehicle.
    for (WheelState* wheel : wheels_) {
        wheel->body = BodyState::above(wheel->owner.object());
        if (wheel->body)
            wheel->body->wheels.push_back(wheel);
    }
}

bool Simulation::mayTouch(const ColliderState& a, const ColliderState& b) const {
    // Two colliders without a body compare equal here as well, so scenery never pairs with
    // scenery, not even as a trigger.
    if (a.body == b.body || !a.shape || !b.shape || !layers_.meets[std::size_t(a.layer)].has(b.layer))
        return false;
    if (a.trigger || b.trigger)
        return true;
    // Something must be able to move: a kinematic door and a wall make no contact pair. Hinges
    // rule out contacts only, since triggers were answered above.
    return (a.dynamic() || b.dynamic()) &&
           std::ranges::none_of(hinges_, [&](const HingeState* hinge) { return hinge->joins(a.body, b.body); });
}

void Simulation::meetNewNeighbours() {
    refresh();
    findNewPairs();
}

void Simulation::findNewPairs() {
    tree_.findNewNeighbours([this](ColliderState& a, ColliderState& b) {
        if (!mayTouch(a, b))
            return;
        // The lesser order comes first whichever way round the tree reports the two: orders 7 and
        // 3 give the key {3, 7}. A pair that already exists is left as it is, with its points.
        const auto [older, newer] = a.owner.order() < b.owner.order() ? std::pair(&a, &b) : std::pair(&b, &a);
        pairs_.try_emplace({older->owner.order(), newer->owner.order()}, *older, *newer, dispatcher_);
    });
}

void Simulation::reviewPairs(ColliderState& collider) {
    tree_.revisit(collider);
    for (auto entry = pairs_.begin(); collider.pairCount > 0 && entry != pairs_.end();) {
        Pair& pair = entry->second;
        if (pair.involves(collider)) {
            pair.wakeBodies();
            pair.forgetPoints();
            // A pair whose kind no longer matches its colliders' trigger flags is erased too; the
            // next search can make it anew as the other kind.
            if (!mayTouch(pair.first(), pair.second()) ||
                pair.trigger() != (pair.first().trigger || pair.second().trigger)) {
                entry = pairs_.erase(entry);
                continue;
            }
        }
        ++entry;
    }
}

void Simulation::dropPairs(ColliderState& collider, std::vector<ContactEvents::Event>* farewells) {
    // There is no test for the end of the map: the loop relies on pairCount being the exact number
    // of pairs that involve the collider, and on its falling as they are erased.
    for (auto entry = pairs_.begin(); collider.pairCount > 0;) {
        if (entry->second.involves(collider)) {
            if (farewells)
                if (auto farewell = entry->second.farewell(collider))
                    farewells->push_back(*farewell);
            entry->second.wakeBodies();
            entry = pairs_.erase(entry);
        } else {
            ++entry;
        }
    }
}

} // namespace rw::physics
