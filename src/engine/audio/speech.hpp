#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/sound_emitter.hpp"

namespace rw {

class AudioMixer;
struct Playback;

struct Voice {
    std::string culture = "en-US";
    float rate = 1;
    float pitch = 1;
    float volume = 1;
};

/// Text to speech. Without a voice for a culture it stays silent.
class Speech {
public:
    explicit Speech(AudioMixer& mixer);
    ~Speech();

    bool hasVoice(std::string_view culture) const;
    /// Speaks at once, cutting off what was being said.
    void speak(std::string_view text, const Voice& voice);
    void stop();
    bool isSpeaking() const;
    /// Muting silences what is being said too.
    void setMuted(bool muted);
    bool muted() const;

    /// The text as a clip for an AudioSource, like a recording. Without a voice it is silence of a fitting length.
    AudioClipPtr record(std::string_view text, const Voice& voice);

    /// What was spoken, or played from a recording, since the scene began.
    const std::vector<std::string>& transcript() const;
    /// Stops, and clears the transcript.
    void beginScene();

private:
    AudioMixer& mixer_;
    SoundEmitter mouth_;
    std::shared_ptr<Playback> sentence_;
};

} // namespace rw
