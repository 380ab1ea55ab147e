#include "vehicle/sound/engine_sound.hpp"

#include "cockpit/gear_swich.hpp"
#include "engine/physics/wheel.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

constexpr float kLowestRev = 1;    ///< Sound units
constexpr float kHighestRev = 600; ///< Sound units
constexpr float kRevRate = 3;      ///< Whole rises a second.
constexpr float kFallRate = 0.5f;  ///< Whole falls a second.

} // namespace

EngineSound::EngineSound(CarControleScriptAndroid& car) : imt(car) {}

void EngineSound::onStart() {
    // In this order every value of TireWD is the index of a wheel that it drives.
    Fly = {imt->wheelRL, imt->wheelRR, imt->wheelFL, imt->wheelFR};
}

int EngineSound::wheelIndex() const {
    return std::clamp(int(imt->TireWD), 0, int(Fly.size()) - 1);
}

void EngineSound::BtnDown() {
    BtnChk = true;
    FirstChk = true;
    fDeltaTime = 0;
}

void EngineSound::BtnUp() {
    BtnChk = false;
    fDeltaTime = 0;
}

void EngineSound::runEngine() {
    if (imt->acceleratorHeld && !BtnChk)
        BtnDown();
    else if (!imt->acceleratorHeld && BtnChk)
        BtnUp();

    if (imt->imt2->lever() != Lever::N) {
        BtnUp();
        FirstChk = false;
        GearedEngineSound::runEngine();
    } else if (FirstChk) {
        fDeltaTime += deltaTime();
        engineRPM = BtnChk ? lerp(kLowestRev, kHighestRev, fDeltaTime * kRevRate)
                           : lerp(kHighestRev, kLowestRev, fDeltaTime * kFallRate);
    }
}

void EngineSound::onShift() {
    if (imt->NitroChk && isOneOf(imt->SaveData, {CarSlot::Zephyr, CarSlot::Apogee, CarSlot::Maverick}))
        imt->BackfireInvokeG();
}

} // namespace rw
