#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace rw {

/// Mono sound, -1..1. The functions that make its samples may run on another thread.
class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100; ///< Hz
    static constexpr float kShortestSpeech = 0.3f;   ///< s

    AudioClip(std::vector<float> samples, int sampleRate);
    /// `synthesise` fills the silent samples when they are first heard, so a silent game never pays for them.
    AudioClip(float seconds, std::function<void(std::span<float> samples)> synthesise,
              int sampleRate = kDefaultSampleRate);
    /// Spoken words, whose length is known only once `speak` has run.
    AudioClip(std::string words, std::function<std::vector<float>()> speak, int sampleRate);

    float length() const; ///< s
    int sampleRate() const { return sampleRate_; }
    std::span<const float> samples() const;
    /// Whether samples() would return at once.
    bool ready() const { return ready_; }

    bool isSpeech() const { return !words_.empty(); }
    const std::string& words() const { return words_; }

private:
    int sampleRate_;
    std::size_t sampleCount_ = 0; ///< Not for speech.
    std::string words_;
    std::function<std::vector<float>()> make_;
    mutable std::vector<float> samples_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> ready_ = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace rw
