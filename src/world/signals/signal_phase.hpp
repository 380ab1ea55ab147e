// The values of a signal's vPos. Readers compare them for exact equality, so nobody computes one.
#pragma once

namespace rw::phase {

// The ordinary light
inline constexpr float Green = 0.21f;
inline constexpr float RedAndYellow = 0.01f;
inline constexpr float LeftArrow = 0.415f;
inline constexpr float Yellow = 0.6f;
inline constexpr float Red = 0.79f;

// The simultaneous lights, whose green and left arrow show together
inline constexpr float SimultaneousGo = 0.345f;
inline constexpr float SimultaneousYellow = 0.56f;
inline constexpr float SimultaneousRed = 0.78f;

// The lights of a three-way junction
inline constexpr float ThreeWayGo = 0.125f;
inline constexpr float ThreeWayYellow = 0.415f;
inline constexpr float ThreeWayRed = 0.71f;

// Walk signals
inline constexpr float Walk = 0;
inline constexpr float DontWalk = 0.5f;

} // namespace rw::phase
