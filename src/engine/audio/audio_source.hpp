#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/sound_emitter.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace rw {

struct Playback;

/// Plays a clip at its object. Whether it is playing follows from clip length, pitch and pause, in real time, with or
/// without a device. It stops when it is disabled, and does not start while it is.
/// Volume, pitch, loop, mute and the positional settings are those of SoundEmitter.
class AudioSource final : public Component, public SoundEmitter {
public:
    explicit AudioSource(AudioClipPtr clip = {});
    ~AudioSource() override;

    AudioClipPtr clip; ///< Another clip is heard from the next play().
    bool playOnEnable = false;

    /// From the start.
    void play();
    void stop();
    void pause();
    void resume();
    bool isPlaying() const;
    /// Over whatever else this source is playing.
    void playOnce(AudioClipPtr clip, float volumeScale = 1);

    void onEnable() override;
    void onDisable() override { stop(); }

private:
    void begin(AudioClipPtr sound, float volumeScale, bool main);

    std::vector<std::shared_ptr<Playback>> playbacks_;
};

/// The ears. Of several, the one enabled last hears.
class AudioListener final : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

/// A positional sound that needs no object.
void playSoundAt(Scene& scene, AudioClipPtr clip, Vec3 position, float volume = 1, float pitch = 1);

} // namespace rw
