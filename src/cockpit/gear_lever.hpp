#pragma once

#include <array>
#include <optional>
#include <string>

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
    Ref<Object> BTN;         ///< Covers it meanwhile, to answer a finger that tries it.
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
    struct Reminder {
        std::string text{};
        std::string instruction; ///< What it replaced,
        int step = 0;            ///< and the instructor's step at that time.
    };

    void ValueChangeCheck();
    void showSelection();
    /// In P or R without the brake.
    bool lacksBrake() const;
    /// Borrows the instruction line for a few seconds.
    void remind(Message message);
    void endReminder();

    std::optional<Reminder> reminder_;
    int StickGear = 0; ///< The stick's gear in the last frame.
};

} // namespace rw
