/*
 * Switches the two signals and the hazard lights, and flashes their lamps from a timed routine for
 * each switch. The state lives in three cockpit flags: set changes one and starts blink, which
 * reads it again before each cycle and so ends by itself. light passes the lit segments on to the
 * car's lamps and to the indicators.
 */
#include "cockpit/turn_signals.hpp"

#include "engine/audio/audio_source.hpp"
#include "vehicle/car/car_lights.hpp"
#include "vehicle/car/car_setup.hpp"

namespace rw {
namespace {

constexpr float kCountdown = 4;      ///< s
constexpr float kRunningLampGap = 1; ///< s after a signal, before its lamp glows again
constexpr std::string_view kRoutines[] = {"allowlight", "allowlight2", "dangerlightF"};

/// One cycle of a signal, in seconds: dark, then with one, two and all three segments lit.
struct Beat {
    float dark;
    std::array<float, CarLights::kSignalSegments> lit;
};

// A Sequential cycle lasts 0.2 + 3 × 0.2 = 0.8 s. In the default style the first two waits are 0
// and are skipped, so all three segments light together.
Beat beatOf(SignalStyle style) {
    switch (style) {
    case SignalStyle::Sequential: return {0.2f, {0.2f, 0.2f, 0.2f}};
    case SignalStyle::Sweeping: return {0.34f, {0.07f, 0.07f, 0.2f}};
    default: return {0.34f, {0, 0, 0.34f}};
    }
}

} // namespace

void TurnSignals::onStart() {
    if (car().setup().flatSignalTick) {
        ArrowSound->maxDistance = 400;
        ArrowSound->spatialBlend = 0;
    }
}

void TurnSignals::toggle(Switch side) {
    cockpit().click();
    // While the hazards are on, a press on either side only clicks.
    if (flag(Hazards))
        return;
    if (flag(side)) {
        set(side, false);
        ArrowSound->stop();
    } else if (cockpit().keyswnum) {
        set(side == Left ? Right : Left, false);
        set(side, true);
        ArrowSound->play();
    }
}

// Both sides are cleared first, so no signal is left on when the hazards go off again.
void TurnSignals::toggleHazards() {
    cockpit().click();
    set(Left, false);
    set(Right, false);
    set(Hazards, !flag(Hazards));
    if (flag(Hazards))
        ArrowSound->play();
    else
        ArrowSound->stop();
}

void TurnSignals::countDown() {
    GearSwich& cockpit = this->cockpit();
    // Held at 4 s while the signal is off. Once it is on, the time runs down and goes on below 0.
    cockpit.mytimerArrow1 = cockpit.arrowlight1 ? cockpit.mytimerArrow1 - deltaTime() : kCountdown;
    cockpit.mytimerArrow2 = cockpit.arrowlight2 ? cockpit.mytimerArrow2 - deltaTime() : kCountdown;
}

// Returns a reference into the cockpit, so the same call serves to read a flag and to write it.
bool& TurnSignals::flag(Switch which) const {
    GearSwich& cockpit = this->cockpit();
    return which == Left ? cockpit.arrowlight1 : which == Right ? cockpit.arrowlight2 : cockpit.dangerlight;
}

void TurnSignals::set(Switch which, bool on) {
    // Asking for the state it already has does nothing: clearing an idle side schedules no call,
    // and a running routine is not restarted.
    if (std::exchange(flag(which), on) == on)
        return;
    if (on) {
        // A quick off and on must not leave two routines flashing the same lamps out of step.
        stopRoutines(kRoutines[which]);
        // The stopped routine may have left segments lit. This darkens them and claims the lamps
        // before the first wait.
        light(which, 0);
        startRoutine(blink(which), kRoutines[which]);
    } else {
        after(kRunningLampGap, "DangerlightoffMclaren", &TurnSignals::freeIdleLamps);
    }
    // light flashes the indicators of the two sides only, so the hazards' own one changes here
    // alone and stays steady.
    indicators[which].show(on);
}

/// Finishes its cycle when it is switched off, so it always ends dark.
Routine TurnSignals::blink(Switch which) {
    const Beat beat = beatOf(car().setup().signals);
    while (flag(which)) {
        co_await wait(beat.dark);
        for (int segments = 1; segments <= CarLights::kSignalSegments; ++segments) {
            light(which, segments);
            if (beat.lit[segments - 1] > 0)
                co_await wait(beat.lit[segments - 1]);
        }
        light(which, 0);
    }
}

void TurnSignals::light(Switch which, int segments) {
    for (const Switch side : {Left, Right}) {
        if (which != side && which != Hazards)
            continue;
        CarLights::Signal& signal = car().parts.lights->signals[side];
        signal.inUse = true;
        signal.litSegments = segments;
        indicators[side].show(segments > 0);
    }
}

// Reads the flags when it runs, not when it was scheduled, so a signal switched on again within
// that second keeps its lamps.
void TurnSignals::freeIdleLamps() {
    for (const Switch side : {Left, Right})
        car().parts.lights->signals[side].inUse = flag(side) || flag(Hazards);
}

} // namespace rw
