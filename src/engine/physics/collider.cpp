/*
 * Gives colliders their shapes and tells the scene's simulation when one is enabled, moved,
 * changed or gone. Setters that alter the geometry mark the shape stale and report a regrouping,
 * but build nothing themselves. updateShape builds the shape through the subclass's makeShape once
 * it finds the old one out of date. Component and simulation work on the same ColliderState, which
 * has to leave the simulation before it is destroyed.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/internal/simulation.hpp"

namespace rw {

using physics::Shape;

// Scale and convexity are compared with those the shape was built for, so a new scale or a body
// turning dynamic needs no stale mark. True means that the shape was replaced, possibly by null.
bool physics::ColliderState::updateShape() {
    const Vec3 scale = owner.object().worldScale();
    const bool mustBeConvex = trigger || dynamic();
    if (!shapeStale && scale == shapeScale && mustBeConvex == shapeMustBeConvex)
        return false;
    shape = owner.makeShape(scale, mustBeConvex);
    shapeScale = scale;
    shapeMustBeConvex = mustBeConvex;
    shapeStale = false;
    return true;
}

Collider::Collider() : state_(std::make_unique<physics::ColliderState>(*this)) {}

Collider::~Collider() {
    if (state_->simulation)
        state_->simulation->remove(*state_);
}

void Collider::onEnable() {
    physics::Simulation::of(scene()).add(*state_);
}

void Collider::onDisable() {
    state_->simulation->remove(*state_);
}

void Collider::onMoved(Object& source) {
    // When the whole body moves, the body places its colliders.
    if (state_->simulation && !(state_->body && state_->mainObject().isInside(source)))
        state_->simulation->noteMoved(*state_);
}

void Collider::onRegrouped() {
    if (state_->simulation)
        state_->simulation->noteRegrouped(*state_);
}

void Collider::reshape() {
    state_->shapeStale = true;
    onRegrouped();
}

bool Collider::isTrigger() const {
    return state_->trigger;
}

void Collider::setTrigger(bool trigger) {
    if (std::exchange(state_->trigger, trigger) != trigger)
        onRegrouped();
}

const PhysicsMaterial& Collider::material() const {
    return state_->material;
}

void Collider::setMaterial(const PhysicsMaterial& material) {
    state_->material = material;
}

Ref<Body> Collider::body() const {
    // Until the simulation has dealt with a regrouping, the stored body may be the former one, so
    // the parents are searched.
    if (!state_->simulation || state_->regrouped)
        return object().getInParents<Body>();
    return state_->body ? &state_->body->owner : nullptr;
}

Bounds Collider::worldBounds() const {
    if (state_->simulation)
        state_->simulation->refresh();
    else
        state_->updateShape();
    if (!state_->shape)
        return {};
    // The shape is built about its own centre, already scaled, which must be turned with the
    // object: a centre of (0, 1, 0) on an object at (5, 0, 0), turned 90° about z, lands at (4, 0,
    // 0).
    const Pose pose = object().pose();
    return state_->shape->boundsAt(
        physics::toBullet(Pose{pose.position + pose.rotation * state_->shape->centre(), pose.rotation}));
}

bool Collider::hasTag(std::string_view tag) const {
    return object().hasTag(tag);
}

BoxCollider::BoxCollider(Vec3 size, Vec3 centre) : size_(size), centre_(centre) {}

void BoxCollider::setBox(Vec3 size, Vec3 centre) {
    size_ = size;
    centre_ = centre;
    reshape();
}

std::unique_ptr<Shape> BoxCollider::makeShape(Vec3 scale, bool) const {
    return Shape::box(size_ * scale, centre_ * scale);
}

SphereCollider::SphereCollider(float radius, Vec3 centre) : radius_(radius), centre_(centre) {}

std::unique_ptr<Shape> SphereCollider::makeShape(Vec3 scale, bool) const {
    // A sphere is a capsule of height 0 and stays round by taking the largest scale: radius 0.5 at
    // scale (1, -3, 2) becomes 1.5. The centre keeps the sign, so mirroring moves it across.
    const Vec3 size = abs(scale);
    return Shape::capsule(radius_ * std::max({size.x, size.y, size.z}), 0, centre_ * scale);
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 centre)
    : radius_(radius), height_(height), centre_(centre) {}

std::unique_ptr<Shape> CapsuleCollider::makeShape(Vec3 scale, bool) const {
    const Vec3 size = abs(scale);
    return Shape::capsule(radius_ * std::max(size.x, size.z), height_ * size.y, centre_ * scale);
}

MeshCollider::MeshCollider(MeshPtr mesh, Form form) : mesh_(std::move(mesh)), form_(form) {}

void MeshCollider::setMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    reshape();
}

std::unique_ptr<Shape> MeshCollider::makeShape(Vec3 scale, bool mustBeConvex) const {
    // Without triangles there is no shape, and callers must expect null.
    if (!mesh_ || mesh_->triangleCount() == 0)
        return nullptr;
    return mustBeConvex || form_ == Form::ConvexHull ? Shape::hull(*mesh_, scale) : Shape::triangles(*mesh_, scale);
}

} // namespace rw
