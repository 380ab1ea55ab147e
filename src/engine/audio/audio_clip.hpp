#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace rw {

/// Mono sound, -1..1.
class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100; ///< Hz

    AudioClip(std::vector<float> samples, int sampleRate);
    /// `synthesise` fills the silent samples when they are first heard, so a silent game never pays for them.
    AudioClip(float seconds, std::function<void(std::span<float> samples)> synthesise,
              int sampleRate = kDefaultSampleRate);

    float length() const; ///< s
    int sampleRate() const;
    std::span<const float> samples() const;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace rw
