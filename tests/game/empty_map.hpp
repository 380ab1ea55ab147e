#pragma once

#include "engine/physics/physics_world.hpp"
#include "game/game_test.hpp"

namespace rw {

/// A map with nobody on it.
class EmptyMap {
public:
    explicit EmptyMap(std::function<void(Scene&)> build)
        : build_(std::move(build)), game_({.extraScenes = {{"Map", [this](Scene& scene) { return fill(scene); }}}}) {
        game_.load("Map");
        game_.run(0.1f);
    }

    PlayedGame& game() { return game_; }
    PhysicsWorld& physics() { return game_.scene().shared<PhysicsWorld>(); }
    /// The height of whatever is uppermost from 2 m above the point down.
    float groundAt(Vec3 point) {
        const auto hit = physics().raycast(point + kUp * 2.0f, -kUp, 10);
        return hit ? hit->point.y : -kInfinity;
    }
    /// Whether a car-wide strip is free at bumper height.
    bool clearAhead(const Pose& from, float length) {
        return std::ranges::none_of(std::array{-0.9f, 0.0f, 0.9f}, [&](float side) {
            const Vec3 origin = from.position + from.rotation * Vec3(side, 0.4f, 0);
            return physics().raycast(origin, from.rotation * kForward, length).has_value();
        });
    }

private:
    SceneBuild fill(Scene& scene) {
        build_(scene);
        co_return;
    }

    std::function<void(Scene&)> build_;
    PlayedGame game_;
};

} // namespace rw
