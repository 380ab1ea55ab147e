// How each sound of sounds.hpp is made. A recipe fills a silent signal, at any level; the table in sounds.cpp gives
// the length and the loudness. In a loop, every wobble must fit the length a whole number of times.
#pragma once

#include "content/sounds/synthesis.hpp"

namespace rw::content::recipe {

// Mechanisms
void buttonClick(Signal& out, Random& random);
void gearLever(Signal& out, Random& random);
void parkingBrake(Signal& out, Random& random);
void indicatorTick(Signal& out, Random& random);
void beltClick(Signal& out, Random& random);
void wiper(Signal& out, Random& random);
void doorOpen(Signal& out, Random& random);
void doorClose(Signal& out, Random& random);
void trunkUp(Signal& out, Random& random);
/// A latch, a small geared motor that runs up to `from` Hz and drifts to `to` under its load, and the stop at the end
/// of its travel, as loud as `stop`: windows, lids and spoilers.
void poweredPanel(Signal& out, Random& random, float from, float to, float stop);
template <float From, float To, float Stop>
void poweredPanel(Signal& out, Random& random) {
    poweredPanel(out, random, From, To, Stop);
}
void repair(Signal& out, Random& random);
void fuelPump(Signal& out, Random& random);
void charger(Signal& out, Random& random);
void footstep(Signal& out, Random& random);

// The road
void hornMiddle(Signal& out, Random& random);
void hornEnd(Signal& out, Random& random);
void wind(Signal& out, Random& random);
void electricMotor(Signal& out, Random& random);
void electricHum(Signal& out, Random& random);
void jetEngine(Signal& out, Random& random);
void jetWind(Signal& out, Random& random);
void hoverThrust(Signal& out, Random& random);
void tyreSqueal(Signal& out, Random& random);
/// The longer the signal, the heavier the crash.
void crash(Signal& out, Random& random);
void glass(Signal& out, Random& random);
void backfire(Signal& out, Random& random);
void nitro(Signal& out, Random& random);
void sirenWail(Signal& out, Random& random);
void sirenYelp(Signal& out, Random& random);
void sirenTwoTone(Signal& out, Random& random);
void sirenWarble(Signal& out, Random& random);

// Chimes
/// Rings notes, given in semitones from concert A, one every `interval` seconds.
void ringNotes(Signal& out, std::initializer_list<int> notes, float interval, float fall);
void reverseChime(Signal& out, Random& random);
void beltChime(Signal& out, Random& random);
void parkingBeep(Signal& out, Random& random);
void fillEnd(Signal& out, Random& random);
void pass(Signal& out, Random& random);
void fail(Signal& out, Random& random);
void penalty(Signal& out, Random& random);
void notice(Signal& out, Random& random);
void pickup(Signal& out, Random& random);
void countdownBeep(Signal& out, Random& random);
void countdownGo(Signal& out, Random& random);
void powerUp(Signal& out, Random& random);
void powerDown(Signal& out, Random& random);
void explodedView(Signal& out, Random& random);
void colorWheel(Signal& out, Random& random);
void colorChange(Signal& out, Random& random);

} // namespace rw::content::recipe
