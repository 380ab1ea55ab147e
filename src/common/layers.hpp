#pragma once

#include "engine/scene/layers.hpp"

namespace rw::layer {

// Solid things
inline constexpr Layer Default{0};      ///< Ground, walls and other scenery.
inline constexpr Layer Prop{1};         ///< Loose things that a car can knock over.
inline constexpr Layer Debris{2};       ///< Shards and ragdoll limbs, which only rest on scenery.
inline constexpr Layer Character{3};    ///< People on foot.
inline constexpr Layer Opponent{9};     ///< Race opponents and other players' cars.
inline constexpr Layer AICar{10};       ///< Traffic.
inline constexpr Layer MainCar{11};     ///< The one collider of the vehicle that the player drives.
inline constexpr Layer MainCarOne{12};  ///< That vehicle's other colliders.
inline constexpr Layer FreeTraffic{17}; ///< Managed traffic outside the road test.

inline constexpr LayerMask kTraffic{AICar, FreeTraffic};

// Triggers
inline constexpr Layer Checker{16};      ///< Checkers, portals, gifts, finish lines: for the player's vehicle alone.
inline constexpr Layer TrafficZone{18};  ///< For traffic alone.
inline constexpr Layer Sensor{19};       ///< Parking sensors: they notice obstacles.
inline constexpr Layer StopWall{20};     ///< Seen by rays, touched by nothing.
inline constexpr Layer BusStopWall{21};  ///< Seen by the rays of buses alone.
inline constexpr Layer PlayerZone{22};   ///< The wide zone around the player in which traffic exists.
inline constexpr Layer ZoneWatcher{23};  ///< What waits for that zone.
inline constexpr Layer Usable{15};       ///< Doors and standing points: for people on foot alone.
inline constexpr Layer RaceSensor{27};   ///< The part of a racing car that checkpoints notice.
inline constexpr Layer Checkpoint{28};   ///< For those sensors alone.
inline constexpr Layer OpponentZone{29}; ///< An opponent's target, and its feeler for the car ahead.
inline constexpr Layer Kerb{30};         ///< The kerbs of the function test,
inline constexpr Layer Tyre{31};         ///< and what touches them.

// Drawing only
inline constexpr Layer Interior{24}; ///< Seen by the in-car camera alone.

/// The one table of which layers meet.
LayerRules rules();

} // namespace rw::layer
