/*
 * Starts all layers when enabled, then in each late frame reads their volume and pitch at
 * currentSpeed from keys, with linear interpolation between them.
 */
#include "vehicle/sound/electric_motor_sound.hpp"

namespace rw {

void ElectricMotorSound::onEnable() {
    for (const Layer& layer : layers)
        layer.source->play();
}

void ElectricMotorSound::onLateFrame() {
    for (const Layer& layer : layers) {
        layer.source->volume = sampleKeys(layer.volume, currentSpeed, Interpolation::Linear);
        layer.source->pitch = sampleKeys(layer.pitch, currentSpeed, Interpolation::Linear);
    }
}

} // namespace rw
