#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace rw {

/// Plays a clip at its object. Whether it is playing follows from clip length, pitch and pause, in real time, with or
/// without a device. It stops when it is disabled, and does not start while it is.
class AudioSource final : public Component {
public:
    explicit AudioSource(AudioClipPtr clip = {});
    ~AudioSource() override;

    AudioClipPtr clip;
    float volume = 1; ///< Heard as 0..1.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    float spatialBlend = 0;  ///< 0 flat, 1 positional
    float minDistance = 5;   ///< m; full volume within it
    float maxDistance = 100; ///< m; silent beyond it
    float dopplerLevel = 0;
    bool ignoresListenerPause = false;

    /// From the start.
    void play();
    void stop();
    void pause();
    void resume();
    bool isPlaying() const;
    /// Over whatever else this source is playing.
    void playOnce(AudioClipPtr clip, float volumeScale = 1);
};

/// The ears. Of several, the one enabled last hears.
class AudioListener final : public Component {};

/// A positional sound that needs no object.
void playSoundAt(Scene& scene, AudioClipPtr clip, Vec3 position, float volume = 1, float pitch = 1);

} // namespace rw
