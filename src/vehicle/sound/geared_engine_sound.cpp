/*
 * Sets the engine speed, mixes the layers by it and only then picks a gear, so a change is heard
 * from the next frame on.
 */
#include "vehicle/sound/geared_engine_sound.hpp"

#include "engine/physics/wheel.hpp"

namespace rw {

void GearedEngineSound::onFrame() {
    runEngine();
    layers.mix(engineRPM);
    AutoGears();
}

float GearedEngineSound::speedIn(int gear) const {
    return Fly.at(wheelIndex())->rpm() / kWheelRpmPerUnit * gearRatio.at(gear);
}

void GearedEngineSound::select(int gear) {
    onShift();
    currentGear = gear;
}

void GearedEngineSound::AutoGears() {
    const int gears = int(gearRatio.size());
    if (engineRPM >= gearUpRPM)
        for (int gear = 0; gear < gears; ++gear)
            if (speedIn(gear) < gearUpRPM) {
                // The first gear that would run below the upshift mark is taken; if none does, the
                // current one stays.
                select(gear);
                break;
            }
    if (engineRPM <= gearDownRPM)
        for (int gear = gears - 1; gear >= 0; --gear)
            if (speedIn(gear) > gearDownRPM) {
                select(gear);
                break;
            }
}

} // namespace rw
