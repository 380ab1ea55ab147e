/*
 * Switches a car's engine torque and hover thrust between boosted and normal, touching only the
 * levels that the boost defines and the targets that exist.
 */
#include "vehicle/parts/boost.hpp"

#include "vehicle/car/exhaust_flames.hpp"
#include "vehicle/hover/hovercraft_controller.hpp"

namespace rw {

void BoostTarget::apply(const Boost& boost, bool on) const {
    if (!imt)
        return;
    if (boost.maxTorque) {
        imt->NitroChk = on;
        // Set before followNitro is called, along with the flag.
        imt->maxTorque = boost.maxTorque->at(on);
        if (imt->parts.flames)
            imt->parts.flames->followNitro();
    }
    if (boost.hoverThrust && Hv && (boost.hoverInFunctionTest || imt->SceneCheckv != Mode::FunctionTest))
        Hv->motorTorque = boost.hoverThrust->at(on);
}

} // namespace rw
