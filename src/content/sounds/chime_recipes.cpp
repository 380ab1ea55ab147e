/*
 * Composes short signals, from chimes and beeps to sweeps, by mixing into the Signal each recipe
 * is given. ringNotes strikes bell-like notes one after another, beep gives a held tone, and glide
 * and whoosh make the sweeps. Where a recipe calls reverberate, it does so last, so that the echo
 * covers everything mixed before it.
 */
#include "content/sounds/recipes.hpp"

namespace rw::content::recipe {
namespace {

float frequencyOf(int note) {
    // Counts semitones from 440 Hz: 12 gives 880 Hz, 3 about 523 and -9 about 262.
    return 440 * std::exp2(float(note) / 12);
}

// The 6 ms rise and the fall to zero keep the ends from clicking. The point at three quarters must
// come after the rise, so a beep has to last longer than 8 ms.
Signal beep(float frequency, float seconds, std::initializer_list<float> harmonics = {1, 0.12f, 0.18f}) {
    return Signal(seconds)
        .tone(frequency, harmonics)
        .shape({{0, 0}, {0.006f, 1}, {seconds * 0.75f, 0.8f}, {seconds, 0}});
}

/// Air rushing past, loudest at `peak` seconds.
Signal whoosh(Random& random, float seconds, float peak, float from, float to) {
    Signal air(seconds);
    // The band moves by equal ratios in equal times: from 900 to 4000 Hz it passes about 1897 Hz
    // halfway. Both ends must be above zero.
    air.noise(random).bandPass([=](float t) { return from * std::pow(to / from, t / seconds); }, 2);
    return air.shape([=](float t) { return smoothStep(0, peak, t) * (1 - smoothStep(peak, seconds, t)); }).level(0.3f);
}

/// A chord that slides from one pitch to another inside a rush of air.
void glide(Signal& out, Random& random, float from, float to) {
    const float seconds = out.seconds() * 0.7f;
    Signal chord(seconds);
    // The top voice is a shade over an octave, so it beats slowly against the lowest voice's
    // second harmonic.
    for (const float interval : {1.0f, 1.5f, 2.005f})
        chord.tone([=](float t) { return interval * lerp(from, to, smoothStep(0, seconds * 0.7f, t)); },
                   {1, 0.3f, 0.1f});
    chord.shape({{0, 0}, {seconds * 0.3f, 1}, {seconds * 0.6f, 0.7f}, {seconds, 0}});
    out.add(chord, 0.2f).add(whoosh(random, seconds, seconds * 0.4f, from * 5, to * 5), 0.5f).reverberate(0.4f);
}

} // namespace

void ringNotes(Signal& out, std::initializer_list<int> notes, float interval, float fall) {
    float at = 0;
    for (const int note : notes) {
        const float f = frequencyOf(note);
        // Upper partials fall faster, and the last two are off the whole multiples, which gives
        // the ring of struck metal.
        out.strike(at,
                   {{f, fall}, {f * 2, fall * 0.6f, 0.3f}, {f * 3.01f, fall * 0.3f, 0.12f}, {f * 4.2f, 0.02f, 0.08f}});
        at += interval;
    }
}

void reverseChime(Signal& out, Random&) {
    ringNotes(out, {14, 10}, 0.2f, 0.14f);
}

void beltChime(Signal& out, Random&) {
    Signal note = out.blank();
    ringNotes(note, {10}, 0, 0.25f);
    out.add(note, 1, 0.01f);
}

void parkingBeep(Signal& out, Random&) {
    out.add(beep(1900, 0.09f));
}

void fillEnd(Signal& out, Random& random) {
    out.add(burst(random, 700, 1, 0.012f), 1.5f);
    ringNotes(out, {7, 14}, 0.14f, 0.18f);
}

void pass(Signal& out, Random&) {
    ringNotes(out, {3, 7, 10, 15}, 0.13f, 0.2f);
    Signal chord = out.blank();
    ringNotes(chord, {-9, 3, 10, 15, 19}, 0.012f, 0.36f);
    // The chord enters at 0.62 s, after the run's last strike at 3 * 0.13 = 0.39 s.
    out.add(chord, 0.7f, 0.62f).reverberate(0.3f);
}

void fail(Signal& out, Random&) {
    ringNotes(out, {-2, -6, -9, -15}, 0.24f, 0.26f);
    // The low beep, about 92.5 Hz, starts with the fourth note, at 3 * 0.24 = 0.72 s.
    out.add(beep(frequencyOf(-27), 0.8f, {1, 0.6f, 0.4f, 0.2f}), 0.25f, 0.72f).reverberate(0.3f);
}

void penalty(Signal& out, Random&) {
    out.add(beep(frequencyOf(2), 0.15f, {1, 0.3f, 0.45f, 0.1f, 0.2f}));
    // Starts 20 ms after the first beep's 0.15 s are over, so the two stay apart.
    out.add(beep(frequencyOf(-4), 0.28f, {1, 0.3f, 0.45f, 0.1f, 0.2f}), 1, 0.17f).reverberate(0.15f);
}

void notice(Signal& out, Random&) {
    ringNotes(out, {7, 12}, 0.11f, 0.13f);
}

void pickup(Signal& out, Random&) {
    ringNotes(out, {15, 19, 22, 27}, 0.055f, 0.1f);
    out.reverberate(0.3f);
}

void countdownBeep(Signal& out, Random&) {
    out.add(beep(frequencyOf(3), 0.22f)).reverberate(0.12f);
}

// Twelve semitones above countdownBeep, and over three times as long.
void countdownGo(Signal& out, Random&) {
    out.add(beep(frequencyOf(15), 0.7f)).reverberate(0.12f);
}

void powerUp(Signal& out, Random& random) {
    glide(out, random, 147, 392);
}

void powerDown(Signal& out, Random& random) {
    glide(out, random, 392, 110);
}

void explodedView(Signal& out, Random& random) {
    out.strike(0, {{62, 0.2f}, {124, 0.12f, 0.5f}}, 0.6f).add(burst(random, 1800, 1, 0.01f), 0.4f);
    out.add(whoosh(random, 0.9f, 0.2f, 2600, 300)).reverberate(0.4f);
}

void colorWheel(Signal& out, Random& random) {
    ringNotes(out, {3, 5, 7, 10, 12, 15}, 0.045f, 0.08f);
    out.add(whoosh(random, 0.45f, 0.2f, 900, 4000), 0.7f).reverberate(0.35f);
}

void colorChange(Signal& out, Random& random) {
    ringNotes(out, {22, 27, 31}, 0.16f, 0.16f);
    out.add(whoosh(random, 0.9f, 0.25f, 1200, 6500), 3).reverberate(0.35f);
}

} // namespace rw::content::recipe
