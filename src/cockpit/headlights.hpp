#pragma once

#include <vector>

#include "cockpit/gear_swich.hpp"
#include "cockpit/indicator.hpp"

namespace rw {

class Light;

/// Low and high beam. They need the key, and exclude each other.
class Headlights final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    Indicator lowIndicator, highIndicator;
    std::vector<Ref<Light>> beams; ///< From the model.

    void toggleLowBeam() { set(!cockpit().lightsw && cockpit().keyswnum, false); }
    void toggleHighBeam() { set(false, !cockpit().lightupsw && cockpit().keyswnum); }

private:
    void set(bool low, bool high);
};

} // namespace rw
