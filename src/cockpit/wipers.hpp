#pragma once

#include "cockpit/gear_swich.hpp"
#include "cockpit/indicator.hpp"

namespace rw {

class Animator;

/// The wipers. A sweep is always finished, and the switch is dead during the first and the last one.
class Wipers final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    static constexpr std::string_view kSweepState = "Wiper";
    static constexpr float kSweepTime = 1.417f; ///< s

    Indicator indicator;
    Ref<AudioSource> WiperSound;
    // The model has one of these two.
    Ref<Animator> arms;
    Ref<Object> lasers; ///< They switch at once, and silently.

    void toggle();

private:
    void set(bool on);
    void sweep();
    void endSweep();

    bool wiperIvksw = true; ///< The switch may be used.
};

} // namespace rw
