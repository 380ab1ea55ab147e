/*
 * Synthesises the films' music from sine waves, sample by sample. Each span between two cuts
 * becomes one bar of pad, plucked notes and drum, worked out from the time since its cut, so no
 * state passes between bars. The last bar has its own chord, a single drum beat and a long fade.
 */
#include "films/music.hpp"

#include <array>

#include "engine/core/math.hpp"

namespace rw::films {
namespace {

using Chord = std::array<int, 4>; // Semitones above the A at 110 Hz.

constexpr std::array kLeadUp{Chord{0, 7, 12, 15}, Chord{-4, 3, 8, 12}, Chord{5, 8, 12, 17}, Chord{-2, 5, 10, 14}};
constexpr Chord kHome{3, 10, 15, 19};
constexpr float kEighth = 0.25f; // s

// Twelve semitones double the pitch, so 12 gives 220 Hz. The overtones lie slightly off 2 and 3,
// which makes the sound shift slowly.
float tone(int semitones, float time) {
    const float phase = 2 * kPi * 110 * std::exp2(float(semitones) / 12) * time;
    return std::sin(phase) + 0.3f * std::sin(2.003f * phase) + 0.12f * std::sin(2.997f * phase);
}

float bar(const Chord& chord, float time, float length, bool last) {
    // The swell is zero at both ends of the bar, so pad and pluck join the next bar without a
    // click.
    const float swell = smoothStep(0, 0.15f, time) * smoothStep(0, last ? 1.8f : 0.05f, length - time);
    float pad = 0;
    for (int note : chord)
        pad += tone(note, time);

    // At 0.6 s the step is 2 and the note is 0.1 s old, so the chord's third note sounds, two
    // octaves up.
    const float sinceNote = wrap(time, kEighth);
    const int step = int(time / kEighth);
    const float pluck = tone(chord[std::size_t(step) % chord.size()] + 24, sinceNote) *
                        smoothStep(0, 0.004f, sinceNote) * std::exp(-14 * sinceNote) *
                        smoothStep(0, 0.02f, kEighth - sinceNote);

    const float sinceBeat = last ? time : wrap(time, 2 * kEighth);
    // The pitch falls from 48 + 3 x 30 = 138 Hz towards 48 Hz.
    const float drum =
        std::sin(2 * kPi * (48 * sinceBeat + 3 * (1 - std::exp(-30 * sinceBeat)))) * std::exp(-11 * sinceBeat);
    return swell * (0.05f * pad + 0.09f * pluck) + 0.28f * drum;
}

} // namespace

std::vector<float> composeMusic(const std::vector<float>& cuts) {
    std::vector<float> samples;
    // Fewer than two cuts give no samples.
    for (std::size_t shot = 0; shot + 1 < cuts.size(); ++shot) {
        const bool last = shot + 2 == cuts.size();
        const float length = cuts[shot + 1] - cuts[shot];
        for (int i = 0; i < int(length * kSampleRate); ++i)
            samples.push_back(bar(last ? kHome : kLeadUp[shot % kLeadUp.size()], float(i) / kSampleRate, length, last));
    }
    return samples;
}

} // namespace rw::films
