// The properties that online players publish.
#pragma once

namespace rw::player_key {

inline constexpr const char* CarNum = "CarNum";               ///< int: the car slot
inline constexpr const char* ColorNum = "ColorNum";           ///< int: index into kPalette
inline constexpr const char* playerAvatar = "playerAvatar";   ///< int
inline constexpr const char* playerReady = "playerReady";     ///< int: 1 once the race scene has loaded
inline constexpr const char* playerFinish = "playerFinish";   ///< int: 1 after the finish
inline constexpr const char* messageFinish = "messageFinish"; ///< text: place and nickname
inline constexpr const char* timeFinish = "timeFinish";       ///< double: s on the shared clock, which settle the order

} // namespace rw::player_key
