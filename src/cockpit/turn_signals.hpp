#pragma once

#include <array>

#include "cockpit/gear_swich.hpp"
#include "cockpit/indicator.hpp"

namespace rw {

/// The two turn signals and the hazard lights, which overrule them and need no key.
class TurnSignals final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    enum Switch { Left, Right, Hazards };

    std::array<Indicator, 3> indicators; ///< By Switch.
    Ref<AudioSource> ArrowSound;

    void toggle(Switch side);
    void toggleHazards();
    /// Each frame.
    void countDown();

    void onStart() override;

private:
    bool& flag(Switch which) const;
    void set(Switch which, bool on);
    Routine blink(Switch which);
    void light(Switch which, int segments);
    void freeIdleLamps();
};

} // namespace rw
