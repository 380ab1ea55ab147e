/*
 * Passes a scene's ray queries, steps and end-of-frame work to the simulation it owns, and turns
 * internal hits into ones that name a collider and its object.
 */
#include "engine/physics/physics_world.hpp"

#include "engine/physics/internal/simulation.hpp"
#include "engine/scene/script.hpp"

namespace rw {
namespace {

constexpr float kLongestRay = 10000; // m

} // namespace

PhysicsWorld& Script::physics() const {
    return scene().shared<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld(Scene& scene) : simulation_(std::make_unique<physics::Simulation>(scene)) {}

// Defaulted here, where Simulation is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                            std::optional<LayerMask> mask) {
    const physics::Ray ray{origin, normalized(direction), std::min(maxDistance, kLongestRay)};
    // The default infinite distance is 10000 m by now. The negated test also rejects a NaN
    // distance, which std::min lets through, and a linecast whose ends coincide.
    if (ray.direction == Vec3() || !(ray.length > 0))
        return {};
    const std::optional<physics::ColliderHit> hit = simulation_->raycast(ray, mask);
    if (!hit)
        return {};
    return RayHit{origin + ray.direction * hit->distance, hit->normal, hit->distance, hit->collider->owner,
                  hit->collider->mainObject()};
}

std::optional<RayHit> PhysicsWorld::linecast(Vec3 from, Vec3 to, std::optional<LayerMask> mask) {
    return raycast(from, to - from, distance(from, to), mask);
}

void PhysicsWorld::simulate() {
    simulation_->step();
}

void PhysicsWorld::endFrame() {
    simulation_->meetNewNeighbours();
}

} // namespace rw
