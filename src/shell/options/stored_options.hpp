// How the stored display and sound options take effect, at launch and whenever they change.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/game.hpp"

namespace rw {

inline constexpr std::array kResolutions{Int2{800, 450}, Int2{1280, 720}, Int2{1600, 900}, Int2{1920, 1080}}; ///< px

enum class QualityPreset : int { Fastest = 0, Normal = 1, High = 2, Fantastic = 3 };

/// Empty until one of the offered sizes has been chosen.
std::optional<Int2> storedResolution(const Preferences& prefs);
/// Normal until one has been chosen; empty if the store holds something else.
std::optional<QualityPreset> storedQuality(const Preferences& prefs);

/// A chosen size is full screen. Without one the game stays in its window.
void applyStoredDisplay(Game& game);
void applyStoredSound(Game& game);

} // namespace rw
