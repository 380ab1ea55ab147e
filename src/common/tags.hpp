#pragma once

#include <string_view>

namespace rw::tag {

using Tag = std::string_view;

inline constexpr Tag Untagged = "Untagged";
inline constexpr Tag MainCar = "MainCar";       ///< The car under test.
inline constexpr Tag FreeJuhang = "FreeJuhang"; ///< The player's car in free driving.
inline constexpr Tag AI = "AI";                 ///< Traffic, and other players' cars.
inline constexpr Tag AIStopWall = "AIStopWall"; ///< What traffic stops for at a red light.
inline constexpr Tag AICarChk = "AICarChk";
inline constexpr Tag AICarCollider = "AICarCollider"; ///< An opponent on the race track.
inline constexpr Tag PlayerCar = "PlayerCar";
inline constexpr Tag Player = "Player";
inline constexpr Tag chk = "chk";
inline constexpr Tag Wheel = "Wheel";
inline constexpr Tag OutStreet = "OutStreet"; ///< The racing surface: the lap timer counts wheels that are off it.

// The zones that traffic obeys
inline constexpr Tag SlowZone = "SlowZone";
inline constexpr Tag BusZone = "BusZone";               ///< The wall at which a bus waits.
inline constexpr Tag BusZone2 = "BusZone2";             ///< The stop itself, which times the wait.
inline constexpr Tag ArrowLigStart = "ArrowLigStart";   ///< Signal as the last code zone said, and ease off.
inline constexpr Tag ArrowLigStart2 = "ArrowLigStart2"; ///< Signal left.
inline constexpr Tag ArrowLigStart3 = "ArrowLigStart3"; ///< Signal right.
inline constexpr Tag AICarLightCol31 = "AICarLightCol31";
inline constexpr Tag AICarLightCol33 = "AICarLightCol33";
inline constexpr Tag AICarLightCol41 = "AICarLightCol41";
inline constexpr Tag AICarLightCol44 = "AICarLightCol44";

} // namespace rw::tag
