// What one physics step costs in a bare town: a meshed road, rows of buildings and triggers, and cars that circle.
#include <benchmark/benchmark.h>

#include "content/geometry/mesh_builder.hpp"
#include "engine/physics/wheel.hpp"
#include "engine/scene/game.hpp"
#include "engine/scene/scene.hpp"

namespace {

using namespace rw;

// blockCentre fills rows of 45 blocks, so index 50 is column 5 of row 1 and lies at (150, 0, 30).
constexpr int kBlocksInRow = 45;
constexpr float kBlock = 30; // m

Vec3 blockCentre(int index) {
    return Vec3(index % kBlocksInRow, 0, index / kBlocksInRow) * kBlock;
}

void addStatics(Scene& scene, int count) {
    content::MeshBuilder road;
    // Taking 5 off both indices starts the mesh 50 m before block 0, which puts road under the car
    // that begins at x = -8 there.
    road.grid(150, 150, [](int x, int z) { return content::MeshBuilder::GridPoint{Vec3(x - 5, 0, z - 5) * 10.0f}; });
    scene.addObject("Road").add<MeshCollider>(road.share());
    // Each pass adds a solid house and a trigger, hence half the count. A count of 0 leaves the
    // bare road.
    for (int i = 0; i < count / 2; ++i) {
        scene.addObject("House", blockCentre(i) + Vec3(kBlock, 0, kBlock) / 2.0f).add<BoxCollider>(Vec3(10));
        scene.addObject("Line", blockCentre(i)).add<BoxCollider>(Vec3(20, 4, 1)).setTrigger(true);
    }
}

void addCirclingCar(Scene& scene, Vec3 centre) {
    Object& car = scene.addObject("Car", centre + Vec3(-8, 0.75f, 0));
    car.add<Body>(BodySettings{.mass = 1400, .linearDrag = 0.1f});
    car.add<BoxCollider>(Vec3(1.8f, 1.1f, 4.4f));
    for (const float z : {1.35f, -1.35f})
        for (const float x : {-0.78f, 0.78f}) {
            Wheel& wheel = car.addChild("Wheel", {x, -0.3f, z}).add<Wheel>();
            wheel.motorTorque = 100;
            // Only the front pair steers. With torque and angle constant, the car circles without
            // any driver.
            wheel.steerAngle = z > 0 ? 20 : 0;
        }
}

void physicsStep(benchmark::State& state) {
    const int cars = int(state.range(0)), statics = int(state.range(1));
    Game game({.scenes = {{"Town", [](Scene&) -> SceneBuild { co_return; }}}});
    game.enterScene("Town");
    addStatics(*game.scene(), statics);
    // A stride of 31 spreads the cars out. The thirtieth gets block 899, still among the 1000
    // blocks that 2000 statics fill.
    for (int i = 0; i < cars; ++i)
        addCirclingCar(*game.scene(), blockCentre(i * 31));
    // Untimed steps let the cars drop onto their wheels and pick up speed before measuring starts.
    for (int step = 0; step < 500; ++step)
        game.runFrame(Clock::kPhysicsStep);
    for ([[maybe_unused]] const auto iteration : state)
        game.runFrame(Clock::kPhysicsStep);
}

BENCHMARK(physicsStep)
    ->ArgNames({"cars", "statics"})
    ->Args({1, 0})
    ->Args({1, 2000})
    ->Args({30, 2000})
    ->Unit(benchmark::kMicrosecond);

} // namespace
