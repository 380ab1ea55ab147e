/*
 * Sets every lamp of the model anew in each frame, from the cockpit's switches, the brake pedal
 * and the state of the signals. An emergency flash runs beside this as a routine and acts only
 * through flashLit_, which update() reads in place of the pedal.
 */
#include "vehicle/car/car_lights.hpp"

#include "cockpit/gear_swich.hpp"
#include "vehicle/car/car_setup.hpp"

namespace rw {
namespace {

void lightSegments(Object& lamp, int count) {
    lamp.setActive(count > 0);
    // Lights the first segments in child order: a count of 2 lights children 0 and 1.
    for (int index = 0; Object * segment : lamp.children())
        segment->setActive(index++ < count);
}

} // namespace

void CarLights::update() {
    const GearSwich& cockpit = this->cockpit();
    const bool headlights = cockpit.lightsw || cockpit.lightupsw;
    daytime->setActive(runningLamps);
    head->setActive(headlights);
    tail->setActive(headlights);
    // While a flash runs, its dark phases win even over a pressed pedal.
    brake->setActive(cockpit.keyswnum && flashLit_.value_or(car().breakon));
    reverse->setActive(cockpit.keyswnum && cockpit.lever() == Lever::R);
    for (const Signal& signal : signals)
        show(signal);
}

void CarLights::show(const Signal& signal) const {
    const SignalStyle style = car().setup().signals;
    int front = signal.litSegments;
    // An inverted signal darkens the segments that others light. Out of use, the whole front
    // serves as a running lamp in two of the styles; the rear keeps the plain count.
    if (signal.inUse && style == SignalStyle::Inverted)
        front = kSignalSegments - signal.litSegments;
    else if (!signal.inUse && runningLamps && (style == SignalStyle::Glowing || style == SignalStyle::Inverted))
        front = kSignalSegments;

    lightSegments(*signal.front, front);
    lightSegments(*signal.rear, signal.litSegments);
    if (signal.glow)
        signal.glow->setActive(signal.litSegments > 0);
}

void CarLights::flashBrakeLamps() {
    // A call during a flash is ignored, so two routines never share flashLit_.
    if (car().setup().emergencyFlash && !flashLit_.has_value())
        startRoutine(flash());
}

Routine CarLights::flash() {
    // Six steps of 0.15 s make three flashes in 0.9 s. Starting dark makes the first one visible
    // with the pedal already down.
    for (const bool lit : std::array{false, true, false, true, false, true}) {
        flashLit_ = lit;
        co_await wait(0.15f);
    }
    flashLit_.reset();
}

} // namespace rw
