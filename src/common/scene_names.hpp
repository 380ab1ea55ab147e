/*
 * Gives C++ names to the strings and numbers by which scenes are loaded, so that each is spelt out
 * in one place. The string is what has to match the scene; a constant can differ from it, as City
 * does from Car_Drive_Juhang.
 */
#pragma once

#include <string_view>

namespace rw::scenes {

using Name = std::string_view;

inline constexpr Name Intro = "Intro";
inline constexpr Name Menu = "New_first_Scene";
inline constexpr Name Settings = "Settings";
inline constexpr Name RewardVideo = "IntroGod";
inline constexpr Name Practice = "PracticeScene";
inline constexpr Name FunctionTest = "Car_Drive_Ginung";
inline constexpr Name City = "Car_Drive_Juhang";
inline constexpr Name Parking = "Parking";
inline constexpr Name Playground = "CarPlayGround";
inline constexpr Name RaceTrack = "CarRacingTrack";
inline constexpr Name NewCityDay = "NewCityDay";
inline constexpr Name NewCityNight = "NewCityNight";
inline constexpr Name Connect = "ConnectScene";
inline constexpr Name Lobby = "LobbyScene";
inline constexpr Name OnlineCity = "Car_Drive_Juhang_Multi";

inline constexpr Name LoadingFunctionTest = "MiddleScene_Ginung";
inline constexpr Name LoadingCity = "MiddleScene_Juhang";
inline constexpr Name LoadingParking = "MiddleScene_Parking";
inline constexpr Name LoadingPlayground = "MiddleScene_CarPlayGround";
inline constexpr Name LoadingRaceTrack = "MiddleScene_CarRacingTrack";
inline constexpr Name LoadingNewCity = "MiddleScene_NewCity";

/// The scenes that are also loaded by number.
enum BuildIndex : int {
    // The enum is unscoped, so its values convert to int by themselves and sit beside the names
    // above; the ending Index keeps MenuIndex from clashing with Menu.
    MenuIndex = 0,
    LobbyIndex = 1,
    SettingsIndex = 3,
    FunctionTestIndex = 4,
    CityIndex = 5,
    LoadingCityIndex = 6,
    PlaygroundIndex = 8,
    RaceTrackIndex = 9,
};

} // namespace rw::scenes
