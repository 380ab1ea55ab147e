#pragma once

#include <future>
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
    /// Synthesises what `speak` will be given, ahead and on a thread of its own, so that saying it waits for nothing.
    void prepare(std::string_view text, const Voice& voice);
    void stop();
    bool isSpeaking() const;
    /// Muting silences what is being said too.
    void setMuted(bool muted);
    bool muted() const;

    /// The text as a clip for an AudioSource, like a recording, synthesised ahead. Without a voice it is silence of a
    /// fitting length.
    AudioClipPtr record(std::string_view text, const Voice& voice);

    /// What was spoken, or played from a recording, since the scene began.
    const std::vector<std::string>& transcript() const;
    /// Stops, and clears the transcript.
    void beginScene();

private:
    /// What `speak` says, whose volume is that of its playing.
    AudioClipPtr sentence(std::string_view text, const Voice& voice);

    AudioMixer& mixer_;
    /// The synthesiser starts on a thread of its own, so that the first question about voices finds it ready.
    std::future<void> started_;
    SoundEmitter mouth_;
    std::shared_ptr<Playback> sentence_;
};

} // namespace rw
