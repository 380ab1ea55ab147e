#pragma once

#include <array>

#include "cockpit/gear_swich.hpp"
#include "engine/core/color.hpp"

namespace rw {

/// The P-R-N-D lever. The truck and bus have it too, unseen: their gear stick moves it.
class GearLever final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    std::array<Ref<ui::Text>, 4> letters; ///< By Lever.
    Color selectedColor = Color::hex(0x00ff00), idleColor = Color::hex(0x808080);
    Ref<Object> GearMessage; ///< Shown while the lever is locked.
    Ref<Object> AutoGearObj, StickGearObj, CluchiObj;
    Ref<AudioSource> ButtonGear;  ///< The knock of the lever.
    Ref<AudioSource> ButtonGearR; ///< The chime of reverse.
    Ref<Object> reversingView;    ///< From a model that has a reversing camera.

    /// Gives the car the inputs of the selected gear, unless the parking brake is on.
    void apply();
    /// P and R can only be left while the brake is held.
    void setLocked(bool locked);
    /// Each frame.
    void followStick();
    void explainShifting();
    void explainLock();

    void onStart() override;

private:
    void ValueChangeCheck();
    void showSelection();
    /// In P or R without the brake.
    bool lacksBrake() const;

    int StickGear = 0; ///< The stick's gear in the last frame.
};

} // namespace rw
