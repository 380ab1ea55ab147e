// Every key of the preferences store. Values are ints unless said; a key never written reads as 0 or "".
#pragma once

#include <string>
#include <string_view>

#include "common/car_slot.hpp"
#include "engine/services/preferences.hpp"

namespace rw::pref {

using Key = std::string_view;

// Car, paint and mode
inline constexpr Key carnum = "carnum";               ///< The chosen CarSlot.
inline constexpr Key FactoryRed = "FerrariCol";       ///< 1: the Scarlet wears its factory red.
inline constexpr Key SceneCheck = "SceneCheck";       ///< The Mode.
inline constexpr Key FreePosition = "FreePosition";   ///< Start point of free driving.
inline constexpr Key RacingChk = "RacingChk";         ///< 0 free run, 1 time attack.
inline constexpr Key Godnum = "Godnum";               ///< Which car the reward video unlocks.
inline constexpr Key NewCar = "NewCar";               ///< The CarSlot that was just unlocked, plus 1; 0 once told.
inline constexpr Key DisconnectChk = "DisconnectChk"; ///< 1 after leaving an online race from the cockpit.

// Options and display
inline constexpr Key AudioActive = "AudioActive";           ///< 0 sound on, 1 off.
inline constexpr Key PersonActive = "PersonActive";         ///< 0 man, 1 woman.
inline constexpr Key FPSActive = "FPSActive";               ///< 0 for 60 frames a second, 1 for 30.
inline constexpr Key NitroActive = "NitroActive";           ///< 1 on.
inline constexpr Key DamageActive = "DamageActive";         ///< 1 on.
inline constexpr Key NaviActive = "NaviActive";             ///< 1 on.
inline constexpr Key PedalChk = "PedalChk";                 ///< 2 slide pedals, otherwise touch pedals.
inline constexpr Key Language = "Language";                 ///< Number of the language; 0 until one is chosen.
inline constexpr Key Language2 = "Language2";               ///< String: the voice's culture name.
inline constexpr Key FirstTimeOpening = "FIRSTTIMEOPENING"; ///< Read with default 1; 0 once settings were opened.
inline constexpr Key xResolution = "xResolution";           ///< px
inline constexpr Key yResolution = "yResolution";           ///< px
inline constexpr Key GraphicsQuality = "GraphicsQuality";   ///< Preset 0..3.

// Licences and progress
inline constexpr Key FreeJuhang1 = "FreeJuhang1"; ///< 1: the function test is passed.
inline constexpr Key FreeJuhang2 = "FreeJuhang2"; ///< 1: the road test is passed.
inline constexpr Key btnnum = "btnnum";           ///< The last open stage of the function test, from 0.
inline constexpr Key Sunglass = "Sunglass";       ///< 1: the sunglasses were picked up.
inline constexpr Key Star = "Star";               ///< Stars collected online.
inline constexpr Key Bmin = "Bmin";               ///< Best lap: minutes,
inline constexpr Key Bsec = "Bsec";               ///< seconds
inline constexpr Key Bfra = "Bfra";               ///< and hundredths.
inline constexpr Key NaviNumChk = "NaviNumChk";   ///< The navigator's destination; 999 is off.
inline constexpr Key SoundNum = "SoundNum";       ///< The next siren, 0..3.

/// A key that each car has for itself: the prefix, then the slot's number.
struct SlotKey {
    std::string_view prefix;
    std::string operator()(CarSlot slot) const { return std::string(prefix) + std::to_string(number(slot)); }
};

inline constexpr SlotKey carcolnum{"carcolnum"}; ///< Palette index; 0 is the model's own paint.
// Tuning; 0 keeps the slider's own value.
inline constexpr SlotKey TireF{"TireF"};   ///< Float: sideways grip.
inline constexpr SlotKey Handle{"Handle"}; ///< Float: the speed at which steering is halved.
inline constexpr SlotKey TireWD{"TireWD"}; ///< Driven wheels: 1 rear, 2 front, 3 all.
inline constexpr SlotKey TireHi{"TireHi"}; ///< Float: suspension travel, m.
inline constexpr SlotKey TireSM{"TireSM"}; ///< Float: opacity of tyre smoke.

/// Something is owned while its key holds exactly this value.
struct Unlock {
    Key key;
    int value;

    bool owned(const Preferences& prefs) const { return prefs.getInt(key) == value; }
    void grant(Preferences& prefs) const { prefs.setInt(key, value); }
};

/// What unlocks a car; null for one that is free from the start.
const Unlock* carUnlock(CarSlot slot);
/// What unlocks a car's hover mode; null for one that has no such gift.
const Unlock* hoverUnlock(CarSlot slot);

inline CarSlot storedCar(const Preferences& prefs) {
    return carSlotFrom(prefs.getInt(carnum));
}

} // namespace rw::pref
