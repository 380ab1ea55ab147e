/*
 * Holds sound samples that are either given at once or made by a stored function on first use.
 * samples() runs that function a single time, whichever thread asks first, and others who ask
 * meanwhile wait for it.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

namespace rw {

AudioClip::AudioClip(std::vector<float> samples, int sampleRate)
    : sampleRate_(sampleRate), sampleCount_(samples.size()), samples_(std::move(samples)), ready_(true) {}

AudioClip::AudioClip(float seconds, std::function<void(std::span<float>)> synthesise, int sampleRate)
    : sampleRate_(sampleRate), sampleCount_(std::lround(double(seconds) * sampleRate)) {
    make_ = [count = sampleCount_, synthesise = std::move(synthesise)] {
        std::vector<float> samples(count);
        synthesise(samples);
        return samples;
    };
}

AudioClip::AudioClip(std::string words, std::function<std::vector<float>()> speak, int sampleRate)
    : sampleRate_(sampleRate), words_(std::move(words)) {
    make_ = [sampleRate, speak = std::move(speak)] {
        std::vector<float> samples = speak();
        // Whole tenths of a second hide the few samples by which a sentence depends on the one before it.
        const std::size_t tenth = std::size_t(sampleRate) / 10;
        const std::size_t shortest = std::size_t(kShortestSpeech * float(sampleRate));
        // At 16000 Hz a tenth is 1600 samples, so 10000 spoken samples become 7 tenths, or 11200,
        // padded with silence. No samples at all still give 4 tenths.
        samples.resize((std::max(samples.size(), shortest) / tenth + 1) * tenth);
        return samples;
    };
}

float AudioClip::length() const {
    // For speech this blocks until the words are spoken; for other clips the length is known
    // beforehand.
    return float(isSpeech() ? samples().size() : sampleCount_) / float(sampleRate_);
}

std::span<const float> AudioClip::samples() const {
    if (!ready_)
        std::call_once(made_, [this] {
            samples_ = make_();
            // Set after the samples are stored, so a thread that sees it true may read them
            // without the lock. If make_ throws, it stays false and the next call tries again.
            ready_ = true;
        });
    return samples_;
}

} // namespace rw
