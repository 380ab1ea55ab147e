/*
 * Builds the rules for which layers meet, which are seen by rays and which carry wheels. The table
 * names a pair from one side, and rules mirrors it, so the result is symmetric.
 */
#include "common/layers.hpp"

namespace rw::layer {
namespace {

constexpr LayerMask kVehicles = kTraffic | LayerMask{Opponent, MainCar, MainCarOne};
constexpr LayerMask kSolids = LayerMask{Default, Prop, Character} | kVehicles;

struct Meeting {
    Layer layer;
    LayerMask meets;
};

// A pair need only be listed once.
constexpr Meeting kMeetings[] = {
    {Default, kSolids | LayerMask{Debris}},
    {Prop, kSolids},
    {Character, kSolids},
    {AICar, kVehicles},
    {FreeTraffic, kVehicles},
    {Opponent, kVehicles},
    {MainCar, {MainCar}}, // A car taken from the traffic, and the player's own.
    {Usable, {Character}},
    {Checker, {MainCar}},
    {Kerb, {Tyre}},
    {TrafficZone, kTraffic},
    {PlayerZone, {ZoneWatcher}},
    {Checkpoint, {RaceSensor}},
    {OpponentZone, {Opponent, MainCar}},
    {Sensor, kTraffic | LayerMask{Default, Prop, Opponent}},
};

} // namespace

LayerRules rules() {
    LayerRules rules;
    // Layers without a row or a mention in one, such as StopWall and Interior, stay empty and meet
    // nothing.
    rules.meets.fill({});
    for (const auto& [layer, meets] : kMeetings) {
        // Added to what is there, not assigned: the row for Default has already given Prop its
        // Default bit before Prop's own row is read.
        rules.meets[std::size_t(layer)] = rules.meets[std::size_t(layer)] | meets;
        for (std::size_t other = 0; other < kLayerCount; ++other)
            if (meets.has(Layer(other)))
                rules.meets[other] = rules.meets[other] | LayerMask{layer};
    }
    rules.seenByRays = kSolids | LayerMask{StopWall};
    rules.carriesWheels = {Default};
    return rules;
}

} // namespace rw::layer
