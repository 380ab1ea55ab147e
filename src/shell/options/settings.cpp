/*
 * Stores a chosen resolution or quality, applies the stored display options and then raises
 * onApplied, which also happens once at the start. The master volume goes another way: the slider
 * writes it straight to the mixer and follows the mixer each frame, and it is not stored here.
 */
#include "shell/options/settings.hpp"

#include "common/pref_keys.hpp"
#include "common/scene_names.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/services/display.hpp"

namespace rw {
namespace {

constexpr float kSilence = -80; // dB

} // namespace

void Settings::onStart() {
    if (prefs().getInt(pref::FirstTimeOpening, 1) == 1)
        prefs().setInt(pref::FirstTimeOpening, 0);
    apply();
}

void Settings::onFrame() {
    masterSlider->setValue(1 - audio().masterVolume / kSilence);
}

// Linear in decibels: 1 gives 0 dB, 0.5 gives -40 and 0 gives -80. onFrame is the inverse.
void Settings::MasterVolChangeValue(float value) {
    audio().masterVolume = (1 - value) * kSilence;
}

void Settings::BackToMenu() {
    game().loadScene(scenes::MenuIndex);
}

void Settings::chooseResolution(Int2 size) {
    prefs().setInt(pref::xResolution, size.x);
    prefs().setInt(pref::yResolution, size.y);
    apply();
}

void Settings::chooseQuality(QualityPreset preset) {
    prefs().setInt(pref::GraphicsQuality, int(preset));
    apply();
}

void Settings::apply() {
    applyStoredDisplay(game());
    onApplied.raise();
}

void QualityButton::ChangeQuality() {
    display().qualityLevel = std::clamp(index, 0, Display::kQualityLevels - 1);
}

} // namespace rw
