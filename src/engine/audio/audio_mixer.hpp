#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/game.hpp"

namespace rw {

class AudioDevice;
class ClipWorkshop;
class Object;
struct Playback;
struct VoiceState;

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

    /// Has the clip made ahead on a thread of its own, so that playing it waits for nothing.
    void prepare(const AudioClipPtr& clip);

    /// With AudioOutput::Capture, mixes every following update into memory. Until then nothing is synthesised.
    void beginCapture();
    /// The sound since beginCapture, as interleaved stereo.
    std::vector<std::int16_t> endCapture();

private:
    friend class AudioListener;
    friend class AudioSource;
    friend class Speech;

    std::shared_ptr<Playback> start(Playback playback);
    void advance(Playback& playback, float realSeconds);
    void sound(Playback& playback, float realSeconds);
    VoiceState hear(Playback& playback, float realSeconds) const;
    bool isHeld(const Playback& playback) const;
    void duckUnderSpeech(float realSeconds);

    AudioOutput output_;
    std::unique_ptr<AudioDevice> device_; ///< Null while nobody can hear.
    std::unique_ptr<ClipWorkshop> workshop_;
    std::vector<std::shared_ptr<Playback>> playbacks_;
    std::vector<Ref<Object>> listeners_; ///< The last one hears.
    std::vector<std::string> transcript_;
    float ducking_ = 1; ///< The gain of all but speech.
    std::vector<std::int16_t> captured_;
    double framesOwed_ = 0; ///< The part of a sample that the last update could not capture.
};

} // namespace rw
