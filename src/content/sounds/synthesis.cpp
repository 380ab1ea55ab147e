/*
 * Generates sound as arrays of float samples and shapes it in place. Generators add to what a
 * signal holds, while filters, envelopes and level rewrite it, and both return the signal so that
 * calls chain. Parameters that move in time are curves, evaluated at each sample's time in
 * seconds. The loop flag runs through it all: tones are rounded to whole cycles, tails wrap to the
 * start, and filters and echoes run in before their output counts. A clip is made by running a
 * recipe on a silent signal with a seeded random source, then finishing it to its loudness.
 */
#include "content/sounds/synthesis.hpp"

#include <complex>
#include <utility>

namespace rw::content {
namespace {

constexpr float kTwoPi = 2 * kPi;
constexpr float kFallsToSilence = 7;     ///< After this many falls a sound is 60 dB down.
// Modes above this are skipped by strike, and filter frequencies are held down to it.
constexpr float kHighestPartial = 16000; ///< Hz
constexpr float kCeiling = 0.95f;

std::size_t samplesIn(float seconds) {
    return std::size_t(std::lround(double(seconds) * double(kSampleRate)));
}

float timeOf(std::size_t sample) {
    return float(sample) / kSampleRate;
}

} // namespace

Curve::Curve(float constant) : function_([constant](float) { return constant; }) {}

// Needs at least two points, in rising order of time. Only the inner points are searched, so a
// time outside them uses the first or last segment and `to[-1]` always exists. With {0, 1}, {0.05,
// 1}, {0.2, 0.9}, time 0.125 is halfway along the last segment and gives 0.95.
Curve::Curve(std::initializer_list<Point> points)
    : function_([line = std::vector(points)](float time) {
          const auto to = std::ranges::upper_bound(line.begin() + 1, line.end() - 1, time, {}, &Point::time);
          return lerp(to[-1].value, to->value, inverseLerp(to[-1].time, to->time, time));
      }) {}

// Rises in a straight line to 1 at `attack`, then falls by a factor e every `fall` seconds. With
// no attack the first branch is never taken from time 0 on, so nothing is divided by zero.
Curve decay(float fall, float attack) {
    return [=](float t) { return t < attack ? t / attack : std::exp((attack - t) / fall); };
}

Curve wobble(float centre, float depth, float rate) {
    return [=](float t) { return centre + depth * std::sin(kTwoPi * rate * t); };
}

Signal::Signal(float seconds, bool loop) : samples_(samplesIn(seconds)), loop_(loop) {}

// Copies the sample count itself, not a length in seconds, so the two signals match exactly when
// modulated or added.
Signal Signal::blank() const {
    Signal silence(0, loop_);
    silence.samples_.resize(samples_.size());
    return silence;
}

// Sums the frequency into a running phase, which stays continuous however the pitch moves. In a
// loop the phase is stretched to end on a whole cycle: 82.3 Hz over 3 s makes 246.9 cycles, which
// become 247. A total under half a cycle rounds to 0, and the tone is silent.
std::vector<double> Signal::cycles(const Curve& frequency) const {
    std::vector<double> completed(samples_.size());
    double total = 0;
    for (std::size_t i = 0; i < completed.size(); ++i) {
        completed[i] = total;
        total += double(frequency(timeOf(i)) / kSampleRate);
    }
    if (loop_ && total > 0)
        for (const double stretch = std::round(total) / total; double& count : completed)
            count *= stretch;
    return completed;
}

Signal& Signal::wave(const Curve& value) {
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] += value(timeOf(i));
    return *this;
}

Signal& Signal::noise(Random& random, float gain) {
    for (float& sample : samples_)
        sample += random.range(-gain, gain);
    return *this;
}

Signal& Signal::tone(const Curve& frequency, std::initializer_list<float> harmonics, float gain) {
    const std::vector<double> phase = cycles(frequency);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // Each harmonic follows from the two below it: sin((n+1)a) = 2 cos(a) sin(na) - sin((n-1)a).
        const float angle = kTwoPi * float(phase[i] - std::floor(phase[i]));
        const float twiceCosine = 2 * std::cos(angle);
        float below = 0, harmonic = std::sin(angle);
        for (const float strength : harmonics) {
            samples_[i] += gain * strength * harmonic;
            // Moves both terms up one harmonic. This must run for a strength of 0 too, or the
            // later harmonics would be wrong.
            below = std::exchange(harmonic, twiceCosine * harmonic - below);
        }
    }
    return *this;
}

Signal& Signal::strike(float at, std::initializer_list<Mode> modes, float gain) {
    for (const Mode& mode : modes) {
        if (mode.frequency > kHighestPartial)
            continue;
        // A one-shot needs no ring longer than itself, but a loop keeps the full tail, which add
        // wraps around.
        Signal ring(std::min(mode.fall * kFallsToSilence, loop_ ? kInfinity : seconds()));
        const auto step = std::exp(std::complex<double>(-1 / mode.fall, kTwoPi * mode.frequency) / double(kSampleRate));
        // Starts on the real axis, so the imaginary part, a decaying sine, begins at 0 without a
        // click. Multiplying by `step` turns and shrinks it by one sample.
        std::complex<double> phasor = mode.gain;
        for (float& sample : ring.samples_) {
            sample = float(phasor.imag());
            phasor *= step;
        }
        add(ring, gain, at);
    }
    return *this;
}

// Past the end, a one-shot drops the rest and a loop carries on from its start: in a 2 s loop,
// what falls at 2.03 s is mixed in at 0.03 s.
Signal& Signal::add(const Signal& other, float gain, float at) {
    std::size_t target = samplesIn(at);
    for (const float sample : other.samples_) {
        if (target >= samples_.size()) {
            if (!loop_)
                break;
            target %= samples_.size();
        }
        samples_[target++] += sample * gain;
    }
    return *this;
}

/// A state-variable filter with trapezoidal integrators, which stays stable while its frequency moves.
Signal& Signal::filter(Band band, const Curve& frequency, float q) {
    constexpr std::size_t kTuningInterval = 16; // samples
    const float damping = 1 / q;
    float g = 0, scale = 0, first = 0, second = 0;
    const auto step = [&](std::size_t i) {
        // Tuning every 16 samples saves the costly tangent. `g` starts at 0, which forces a first
        // tuning even when a loop's run-in begins between two multiples of 16.
        if (i % kTuningInterval == 0 || g == 0) {
            // The tangent shoots up towards half the sample rate, hence the cap.
            g = std::tan(kPi * std::min(frequency(timeOf(i)), kHighestPartial) / kSampleRate);
            scale = 1 / (1 + g * (g + damping));
        }
        // The offset keeps silence away from denormal numbers, which are very slow.
        const float high = (samples_[i] + 1e-12f - (g + damping) * first - second) * scale;
        const float pass = g * high + first;
        const float low = g * pass + second;
        first = pass + g * high;
        second = low + g * pass;
        // Scaling by the damping keeps the band's peak at 1, whatever q is.
        return band == Band::Low ? low : band == Band::High ? high : pass * damping;
    };
    // Runs the last quarter second, or all of a shorter loop, and discards the output. The
    // integrators then enter the first sample as if the loop had already been playing.
    if (loop_)
        for (std::size_t i = samples_.size() - std::min(samples_.size(), samplesIn(0.25f)); i < samples_.size(); ++i)
            step(i);
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] = step(i);
    return *this;
}

Signal& Signal::lowPass(const Curve& frequency, float q) {
    return filter(Band::Low, frequency, q);
}

Signal& Signal::highPass(const Curve& frequency, float q) {
    return filter(Band::High, frequency, q);
}

Signal& Signal::bandPass(const Curve& frequency, float q) {
    return filter(Band::Pass, frequency, q);
}

Signal& Signal::resonate(float frequency, float q, float gain) {
    // Filters a copy, so the original stays and only the chosen band is raised.
    return add(Signal(*this).bandPass(frequency, q), gain);
}

// The ring buffer returns each output after `delay`, scaled by `feedback`. The delay must span at
// least one sample, and the feedback must stay within -1 and 1 or the echoes grow.
Signal& Signal::echo(float delay, float feedback) {
    std::vector<float> pipe(samplesIn(delay));
    std::size_t mouth = 0;
    const auto step = [&](float input) {
        mouth = mouth + 1 < pipe.size() ? mouth + 1 : 0;
        return pipe[mouth] = input + 1e-12f + feedback * pipe[mouth];
    };
    // One full lap fills the pipe with the loop's tail. for_each copies `step`, but its captures
    // are references, so the pipe and position carry over.
    if (loop_)
        std::ranges::for_each(samples_, step);
    for (float& sample : samples_)
        sample = step(sample);
    return *this;
}

Signal& Signal::reverberate(float wet) {
    Signal hall = blank();
    // The delays differ so that their echoes seldom coincide. Each copy is added late by its own
    // delay, which keeps the direct sound out of the hall, and 0.2 averages the five.
    for (const float delay : {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f})
        hall.add(Signal(*this).echo(delay, 0.72f), 0.2f, delay);
    return add(hall.echo(0.0051f, -0.5f).lowPass(4500), wet);
}

Signal& Signal::shape(const Curve& envelope) {
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] *= envelope(timeOf(i));
    return *this;
}

Signal& Signal::modulate(const Signal& other) {
    std::ranges::transform(samples_, other.samples_, samples_.begin(), std::multiplies());
    return *this;
}

// Slides a window of 0.1 s over the squares and scales by the loudest one, so silence around a
// short sound does not make it louder. If that window has an RMS of 0.2 and 0.1 is asked for, the
// gain is 0.5. Silence is left alone.
Signal& Signal::level(float rms) {
    const std::size_t window = std::min(samplesIn(0.1f), samples_.size());
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        energy += double(samples_[i] * samples_[i]);
        if (i >= window)
            energy -= double(samples_[i - window] * samples_[i - window]);
        most = std::max(most, energy);
    }
    if (most > 0)
        for (const float gain = rms / float(std::sqrt(most / double(window))); float& sample : samples_)
            sample *= gain;
    return *this;
}

Signal& Signal::saturate(float drive) {
    for (float& sample : samples_) {
        const float driven = sample * drive;
        sample = driven / std::sqrt(1 + driven * driven);
    }
    return *this;
}

void Signal::finish(float rms, std::span<float> out) {
    constexpr float kLowestFrequency = 25;               // Hz
    constexpr float kFadeIn = 0.0005f, kFadeOut = 0.02f; // s
    // Rumble goes first, so that it does not count towards the level. Saturating by 1 / 0.95 and
    // scaling back leaves quiet samples nearly unchanged and keeps peaks under 0.95: 0.4 becomes
    // about 0.37.
    highPass(kLowestFrequency).level(rms).saturate(1 / kCeiling).shape(kCeiling);
    // Comes last so that the final sample is exactly 0. The points stay in order only for signals
    // longer than 0.0205 s.
    if (!loop_)
        shape({{0, 0}, {kFadeIn, 1}, {seconds() - kFadeOut, 1}, {timeOf(samples_.size() - 1), 0}});
    std::copy_n(samples_.begin(), std::min(samples_.size(), out.size()), out.begin());
}

Signal burst(Random& random, float frequency, float q, float fall, float attack) {
    Signal noise(attack + fall * kFallsToSilence);
    // A narrow band passes less of the noise; the gain makes up for that.
    const float gain = std::sqrt(q * kSampleRate / (4 * frequency));
    return noise.noise(random, gain).bandPass(frequency, q).shape(decay(fall, attack));
}

AudioClipPtr synthesisedClip(float seconds, bool loop, float level, std::uint64_t seed,
                             std::function<void(Signal&, Random&)> recipe) {
    // Everything is captured by value, so the recipe can run after this function has returned.
    // Random is created inside, which makes each run repeat the same samples.
    return std::make_shared<const AudioClip>(seconds, [=, recipe = std::move(recipe)](std::span<float> samples) {
        Signal signal(seconds, loop);
        Random random(seed);
        recipe(signal, random);
        signal.finish(level, samples);
    });
}

} // namespace rw::content
