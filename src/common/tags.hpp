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
inline constexpr Tag PlayerCar = "PlayerCar";
inline constexpr Tag Player = "Player";
inline constexpr Tag chk = "chk";
inline constexpr Tag Wheel = "Wheel";
inline constexpr Tag OutStreet = "OutStreet"; ///< A surface of the race track that the lap timer watches.

} // namespace rw::tag
