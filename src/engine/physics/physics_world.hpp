#pragma once

#include <optional>

#include "engine/physics/collider.hpp"
#include "engine/scene/scene.hpp"

namespace rw {

namespace physics {
class Simulation;
}

inline constexpr Vec3 kGravity{0, -9.81f, 0}; ///< m/s²

struct RayHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0; ///< m
    Ref<Collider> collider;
    /// The collider's body's object if it has a body, else its own object.
    Ref<Object> object;
};

/// The physics of one scene.
class PhysicsWorld final : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    /// The nearest hit. Rays see triggers too, and ignore a collider that they start in. Without a mask they see the
    /// layers of LayerRules::seenByRays.
    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                  std::optional<LayerMask> mask = {});
    std::optional<RayHit> linecast(Vec3 from, Vec3 to, std::optional<LayerMask> mask = {});

    void simulate() override;
    void endFrame() override;

private:
    friend class physics::Simulation;

    std::unique_ptr<physics::Simulation> simulation_;
};

} // namespace rw
