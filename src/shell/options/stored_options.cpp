/*
 * Turns stored numbers into display and mixer settings, accepting only sizes and presets that the
 * game offers. For anything else the two readers return nothing, and the display setting keeps its
 * present value.
 */
#include "shell/options/stored_options.hpp"

#include "common/pref_keys.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/services/display.hpp"

namespace rw {
namespace {

// High is preset 2 and gives engine level 3.
constexpr std::array kQualityLevels{0, 2, 3, 5}; // By preset.

} // namespace

std::optional<Int2> storedResolution(const Preferences& prefs) {
    // Compared as a pair: 1280 by 900 is refused, although both numbers occur in the list.
    const Int2 size{prefs.getInt(pref::xResolution), prefs.getInt(pref::yResolution)};
    return std::ranges::count(kResolutions, size) ? std::optional(size) : std::nullopt;
}

std::optional<QualityPreset> storedQuality(const Preferences& prefs) {
    const int preset = prefs.getInt(pref::GraphicsQuality, int(QualityPreset::Normal));
    // The range check also keeps the index into kQualityLevels valid.
    return preset >= 0 && preset < int(kQualityLevels.size()) ? std::optional(QualityPreset(preset)) : std::nullopt;
}

void applyStoredDisplay(Game& game) {
    Display& display = game.display();
    if (const auto preset = storedQuality(game.prefs()))
        display.qualityLevel = kQualityLevels[std::size_t(*preset)];
    if (const auto size = storedResolution(game.prefs())) {
        display.renderSize = size;
        display.fullScreen = true;
    }
}

void applyStoredSound(Game& game) {
    game.audio().muted = game.prefs().getInt(pref::AudioActive) != 0;
}

} // namespace rw
