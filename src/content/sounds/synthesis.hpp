// The kit that all sounds are made with: oscillators, noise, filters and envelopes over a buffer.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/random.hpp"

namespace rw::content {

inline constexpr float kSampleRate = AudioClip::kDefaultSampleRate; ///< Hz

/// A value over seconds: a constant, straight lines through (time, value) points, or any function.
class Curve {
public:
    struct Point {
        float time, value;
    };

    Curve(float constant);
    Curve(std::initializer_list<Point> points);
    template <std::invocable<float> Function>
    Curve(Function function) : function_(std::move(function)) {}

    float operator()(float time) const { return function_(time); }

private:
    std::function<float(float)> function_;
};

/// Rises in `attack` seconds, then falls to a third in every `fall` seconds.
Curve decay(float fall, float attack = 0.001f);
/// Swings about `centre` by `depth`, `rate` times a second.
Curve wobble(float centre, float depth, float rate);

/// One ringing frequency of a struck body.
struct Mode {
    float frequency; ///< Hz
    float fall;      ///< s
    float gain = 1;
};

/// A stretch of sound. In a loop, whatever runs off the end comes in at the start, oscillators complete their last
/// cycle, and filters begin in the state they end in: a loop closes by construction.
class Signal {
public:
    explicit Signal(float seconds, bool loop = false);

    float seconds() const { return float(samples_.size()) / kSampleRate; }
    std::span<float> samples() { return samples_; }
    /// Silence of the same length and kind.
    Signal blank() const;
    /// For each sample, the cycles that something of this frequency has completed.
    std::vector<double> cycles(const Curve& frequency) const;

    // Sources add to what is there.

    Signal& wave(const Curve& value);
    Signal& noise(Random& random, float gain = 1);
    /// `harmonics` are the strengths of the fundamental and its multiples.
    Signal& tone(const Curve& frequency, std::initializer_list<float> harmonics = {1}, float gain = 1);
    Signal& strike(float at, std::initializer_list<Mode> modes, float gain = 1);
    Signal& add(const Signal& other, float gain = 1, float at = 0);

    // Filters of second order; frequencies in Hz.

    Signal& lowPass(const Curve& frequency, float q = 0.7f);
    Signal& highPass(const Curve& frequency, float q = 0.7f);
    Signal& bandPass(const Curve& frequency, float q);
    /// Adds a band of itself, like a resonating body.
    Signal& resonate(float frequency, float q, float gain);
    /// Feeds itself back after a delay, like a pipe.
    Signal& echo(float delay, float feedback);
    /// A small hall; `wet` is its level against the direct sound.
    Signal& reverberate(float wet);

    Signal& shape(const Curve& envelope);
    Signal& modulate(const Signal& other);
    /// Scales it so that its loudest tenth of a second has this RMS level.
    Signal& level(float rms);
    /// Rounds off the peaks, which adds harmonics. The result stays within -1..1.
    Signal& saturate(float drive);

    /// Brings it to a level and under full scale, fades the ends of what is no loop, and copies it out.
    void finish(float rms, std::span<float> out);

private:
    enum class Band { Low, High, Pass };
    Signal& filter(Band band, const Curve& frequency, float q);

    std::vector<float> samples_;
    bool loop_;
};

/// A burst of noise about a frequency: the stuff of clicks, thuds and hisses.
Signal burst(Random& random, float frequency, float q, float fall, float attack = 0.001f);

/// A clip that runs the recipe when it is first heard, and brings the result to the given level.
AudioClipPtr synthesisedClip(float seconds, bool loop, float level, std::uint64_t seed,
                             std::function<void(Signal& out, Random& random)> recipe);

} // namespace rw::content
