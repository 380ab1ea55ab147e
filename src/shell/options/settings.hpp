#pragma once

#include "engine/scene/script.hpp"
#include "engine/ui/controls.hpp"
#include "shell/options/stored_options.hpp"

namespace rw {

/// The settings scene: resolution, quality and master volume.
class Settings final : public Script {
public:
    Ref<ui::Slider> masterSlider; ///< 0..1
    /// The display options were read or changed.
    Event<> onApplied;

    void eightXfourfifty() { chooseResolution(kResolutions[0]); }
    void twelveeightyXseventwenty() { chooseResolution(kResolutions[1]); }
    void sixteenXnine() { chooseResolution(kResolutions[2]); }
    void ninetwentyXteneighty() { chooseResolution(kResolutions[3]); }

    void Fastest() { chooseQuality(QualityPreset::Fastest); }
    void Normal() { chooseQuality(QualityPreset::Normal); }
    void High() { chooseQuality(QualityPreset::High); }
    void Fantastic() { chooseQuality(QualityPreset::Fantastic); }

    void MasterVolChangeValue(float value);
    void BackToMenu();

    void onStart() override;
    void onFrame() override;

private:
    void chooseResolution(Int2 size);
    void chooseQuality(QualityPreset preset);
    void apply();
};

/// Applies one of the engine's quality levels, without storing it.
class QualityButton final : public Script {
public:
    int index = 0;
    Ref<ui::Text> qualityName;

    void SetIndex(int value) { index = value; }
    void SetName(std::string value) { qualityName->setText(std::move(value)); }
    void ChangeQuality();
};

} // namespace rw
