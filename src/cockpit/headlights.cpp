/*
 * Low and high beam share the same lamps, so one call writes both switches and both pictures, then
 * sets the lamps to match.
 */
#include "cockpit/headlights.hpp"

#include "engine/render/lighting.hpp"

namespace rw {

void Headlights::set(bool low, bool high) {
    cockpit().click();
    cockpit().lightsw = low;
    cockpit().lightupsw = high;
    lowIndicator.show(low);
    highIndicator.show(high);
    for (const Ref<Light>& beam : beams) {
        beam->setEnabled(low || high);
        beam->range = high ? 80 : 50;
        beam->intensity = high ? 3 : 2;
    }
}

} // namespace rw
