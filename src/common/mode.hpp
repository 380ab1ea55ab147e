#pragma once

#include "common/pref_keys.hpp"

namespace rw {

/// How a scene was entered: all that it knows of the one before it.
enum class Mode : int {
    Menu = 0,
    FunctionTest = 1,
    RoadTest = 2,
    FreeDriving = 4,
    LeavingParking = 7, ///< Becomes FreeDriving once the car is built.
    RaceTrack = 9,
    Playground = 11, ///< Online races too.
    Parking = 12,
    NewCity = 20,
};

constexpr bool isLicenceTest(Mode mode) {
    return mode == Mode::FunctionTest || mode == Mode::RoadTest;
}

inline Mode storedMode(const Preferences& prefs) {
    return Mode(prefs.getInt(pref::SceneCheck));
}
inline void storeMode(Preferences& prefs, Mode mode) {
    prefs.setInt(pref::SceneCheck, static_cast<int>(mode));
}

} // namespace rw
