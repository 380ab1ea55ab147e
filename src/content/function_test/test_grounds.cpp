/*
 * Lays out the test grounds from their plan, then parks cars in the taken bays and sets up signals
 * for each arm of the crossing.
 */
#include "content/function_test/test_grounds.hpp"

#include "content/props/parked_cars.hpp"
#include "content/roads/signal_heads.hpp"

namespace rw::content {
namespace {

constexpr float kMastReach = 6.5f; ///< m
constexpr float kHalfCycle = 22;   ///< s by which the signals of one road follow those of the other

} // namespace

TestGrounds layOutTestGrounds(Scenery& scenery) {
    TestGrounds grounds;
    layOutItems(scenery, grounds.plan, "items", grounds.spots);
    parkCars(scenery, grounds.spots.all("takenBay"));

    Object& signals = scenery.root().addChild("Signals");
    for (std::size_t arm = 0; arm < grounds.spots.all("light").size(); ++arm) {
        const auto inWorld = [&](std::string_view name) {
            // The n-th light, repeater and walk signal belong to one arm, so the plan must list
            // all three in the same order.
            const Spot& spot = grounds.spots.all(name).at(arm);
            return Spot{signals.position() + spot.position, spot.yaw};
        };
        auto& light =
            addFunctionTestLight(scenery, signals, inWorld("light"), kMastReach, inWorld("repeater").position);
        auto& walk = addFunctionTestWalkSignal(scenery, signals, inWorld("walkSignal"));
        // Arms must alternate between the two roads in the plan: 1 and 3 are shifted by 22 s, each
        // together with its walk signal.
        if (arm % 2 == 1) {
            light.mytimerSign += kHalfCycle;
            walk.mytimerSign += kHalfCycle;
        }
        grounds.lights.emplace_back(light);
    }
    return grounds;
}

} // namespace rw::content
