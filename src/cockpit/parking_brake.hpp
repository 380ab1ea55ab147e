#pragma once

#include "cockpit/gear_swich.hpp"
#include "cockpit/indicator.hpp"

namespace rw {

/// It can always be applied, but only released while the engine runs.
class ParkingBrake final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    Indicator indicator; ///< On while it is released.
    Ref<AudioSource> ratchet;

    void toggle();

private:
    void release();
    void apply();
};

} // namespace rw
