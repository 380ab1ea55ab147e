/*
 * Gives the physics tests a flat mesh and a game with shortcuts for adding boxes, ground and
 * crates and for running a set number of physics steps.
 */
#pragma once

#include "engine/physics/physics_world.hpp"
#include "engine/physics/wheel.hpp"
#include "engine/test_game.hpp"

namespace rw {

/// A square of `cells` x `cells` quads in the xz plane.
inline MeshPtr gridMesh(float size, std::uint32_t cells) {
    Mesh mesh;
    for (std::uint32_t z = 0; z <= cells; ++z)
        for (std::uint32_t x = 0; x <= cells; ++x)
            mesh.positions.push_back((Vec3(x, 0, z) / float(cells) - Vec3(0.5f, 0, 0.5f)) * size);
    for (std::uint32_t z = 0; z < cells; ++z)
        for (std::uint32_t x = 0; x < cells; ++x) {
            // Each row has cells + 1 vertices. With 3 cells, the quad at x = 1, z = 1 has near 5
            // and far 9, giving triangles 5, 9, 10 and 5, 10, 6, which face up.
            const std::uint32_t near = z * (cells + 1) + x, far = near + cells + 1;
            mesh.indices.insert(mesh.indices.end(), {near, far, far + 1, near, far + 1, near + 1});
        }
    return std::make_shared<Mesh>(std::move(mesh));
}

class PhysicsGame : public TestGame {
public:
    using TestGame::TestGame;

    PhysicsWorld& physics() { return scene().shared<PhysicsWorld>(); }
    // Frames last exactly one physics step, so count frames make count steps.
    void steps(int count) { run(float(count) * Clock::kPhysicsStep, Clock::kPhysicsStep); }

    BoxCollider& addBox(std::string name, Vec3 position, Vec3 size = Vec3(1), Quat rotation = {}) {
        return scene().addObject(std::move(name), position, rotation).add<BoxCollider>(size);
    }
    /// Its top passes through the origin.
    Object& addGround(Quat rotation = {}) {
        Object& ground = scene().addObject("Ground", {}, rotation);
        // The box is 1 thick, so its centre sits half a unit down.
        ground.add<BoxCollider>(Vec3(2000, 1, 2000), Vec3(0, -0.5f, 0));
        return ground;
    }
    Body& addCrate(std::string name, Vec3 position, const BodySettings& settings = {}) {
        return addBox(std::move(name), position).object().add<Body>(settings);
    }
};

} // namespace rw
