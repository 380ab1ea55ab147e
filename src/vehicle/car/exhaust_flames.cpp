/*
 * Shows the exhaust flames as the accelerator, nitro and gear shifts call for them. pullAway and
 * liftOff keep pulling_, from which followNitro works out the nitro flame. Revving starts an
 * endless crackle that is stopped by its name, while a shift plays one short burst that ends
 * itself.
 */
#include "vehicle/car/exhaust_flames.hpp"

#include "engine/audio/audio_source.hpp"
#include "vehicle/car/car_setup.hpp"

namespace rw {
namespace {

constexpr std::string_view kCrackle = "BackfireInvoke";
constexpr float kRevvingTime = 2;  ///< s before the first pop
constexpr float kBurstTime = 0.3f; ///< s

} // namespace

void ExhaustFlames::pullAway() {
    stopRoutines(kCrackle);
    pulling_ = true;
    followNitro();
}

void ExhaustFlames::followNitro() {
    const NitroFlame when = car().setup().nitroFlame;
    const bool burns = when == NitroFlame::Always || (when == NitroFlame::WithNitro && car().NitroChk);
    nitroFlame->setActive(pulling_ && car().NitroActive && burns);
}

void ExhaustFlames::rev() {
    // BackfireActive keeps a repeated press from starting a second crackle.
    if (!car().setup().backfires || BackfireActive)
        return;
    BackfireActive = true;
    startRoutine(crackle(), kCrackle);
}

void ExhaustFlames::liftOff() {
    stopRoutines(kCrackle);
    BackfireActive = pulling_ = false;
    backfireFlame->hide();
    nitroFlame->hide();
}

void ExhaustFlames::backfireOnShift() {
    if (!car().setup().backfires || backfireFlame->activeSelf())
        return;
    backfireFlame->show();
    startRoutine(burst());
    // The flame has its own timer: the five waits of burst add up to between 0.05 and 0.35 s, so
    // the pops may end before or after it.
    after(kBurstTime, "BackfireInvoke3", &ExhaustFlames::endBurst);
}

Routine ExhaustFlames::crackle() {
    co_await wait(kRevvingTime);
    while (true) {
        // Showing it afresh restarts the flame.
        backfireFlame->hide();
        backfireFlame->show();
        pop();
        co_await wait(random().range(0.15f, 0.3f));
    }
}

Routine ExhaustFlames::burst() {
    // The false entry is a silent beat, which sets the last pop apart from the first three.
    for (const bool sounds : std::array{true, true, true, false, true}) {
        if (sounds)
            pop();
        co_await wait(random().range(0.01f, 0.07f));
    }
}

void ExhaustFlames::endBurst() {
    backfireFlame->hide();
    BackfireActive = false;
}

void ExhaustFlames::pop() {
    BackfireSound->play();
}

} // namespace rw
