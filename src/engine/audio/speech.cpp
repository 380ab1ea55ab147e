/*
 * Turns text into cached clips and plays them through the mixer. speak() and prepare() both get
 * their clip from sentence() and record(), so they arrive at the same cache key and share one
 * clip. The sentence being said is a Playback shared with the mixer, and its state is what stop()
 * writes and isSpeaking() reads.
 */
#include "engine/audio/speech.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/playback.hpp"
#include "engine/audio/speech_synthesiser.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"

namespace rw {
namespace {

/// A Hangul syllable is three bytes and takes about as long to say as three letters, so one figure fits both.
constexpr float kSecondsPerByte = 0.065f;

std::vector<float> utter(const std::string& text, const Voice& voice) {
    const std::string name = findSpeechVoice(voice.culture);
    if (name.empty())
        return std::vector<float>(std::size_t(float(text.size()) * kSecondsPerByte * kSpeechSampleRate));
    std::vector<float> samples = synthesiseSpeech(text, name, voice.rate, voice.pitch);
    for (float& sample : samples)
        sample *= clamp01(voice.volume);
    return samples;
}

} // namespace

Speech::Speech(AudioMixer& mixer)
    : mixer_(mixer), started_(std::async(std::launch::async, [] { findSpeechVoice({}); })) {}

Speech::~Speech() {
    // The playback points at mouth_, a member, so it must be Over before that goes.
    stop();
}

bool Speech::hasVoice(std::string_view culture) const {
    return !culture.empty() && !findSpeechVoice(culture).empty();
}

void Speech::speak(std::string_view text, const Voice& voice) {
    // Comes before the checks, so that an empty text or a missing voice also ends the current
    // sentence.
    stop();
    if (text.empty() || !hasVoice(voice.culture))
        return;
    sentence_ = mixer_.start({.clip = sentence(text, voice), .emitter = &mouth_, .volumeScale = voice.volume});
}

void Speech::prepare(std::string_view text, const Voice& voice) {
    if (!text.empty() && hasVoice(voice.culture))
        sentence(text, voice);
}

AudioClipPtr Speech::sentence(std::string_view text, const Voice& voice) {
    // Leaves the volume at its default of 1, so that one clip serves every volume.
    return record(text, {voice.culture, voice.rate, voice.pitch});
}

void Speech::stop() {
    if (sentence_)
        sentence_->state = Playback::State::Over;
}

bool Speech::isSpeaking() const {
    return sentence_ && sentence_->state == Playback::State::Playing;
}

void Speech::setMuted(bool muted) {
    mouth_.mute = muted;
}

bool Speech::muted() const {
    return mouth_.mute;
}

AudioClipPtr Speech::record(std::string_view text, const Voice& voice) {
    const std::string key = format("speech/{}/{}/{}/{}/{}", voice.culture, voice.rate, voice.pitch, voice.volume, text);
    AudioClipPtr clip = cached<AudioClip>(key, [&] {
        // The clip's function may run after this call, when the view's text may be gone, so it
        // captures a copy.
        const std::string words(text);
        return std::make_shared<const AudioClip>(
            words, [words, voice] { return utter(words, voice); }, kSpeechSampleRate);
    });
    mixer_.prepare(clip);
    return clip;
}

const std::vector<std::string>& Speech::transcript() const {
    return mixer_.transcript_;
}

void Speech::beginScene() {
    stop();
    mixer_.transcript_.clear();
}

} // namespace rw
