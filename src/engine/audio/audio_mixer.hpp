#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/game.hpp"

namespace rw {

/// All sound of one game. Its settings outlive a scene.
class AudioMixer {
public:
    static constexpr int kCaptureRate = 44100; ///< Hz

    explicit AudioMixer(AudioOutput output);
    ~AudioMixer();

    float masterVolume = 0;   ///< dB; -80 is silence
    float listenerVolume = 1; ///< 0..1
    /// Holds every source where it is.
    bool listenerPaused = false;
    /// Silence whatever the volumes say: the player's "sound off".
    bool muted = false;

    /// Once a frame: moves every source on by that much real time and tells the device.
    void update(float realSeconds);

    /// With AudioOutput::Capture, mixes every following update into memory. Until then nothing is synthesised.
    void beginCapture();
    /// The sound since beginCapture, as interleaved stereo.
    std::vector<std::int16_t> endCapture();
};

} // namespace rw
