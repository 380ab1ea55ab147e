/*
 * Turns play, pause and stop requests into state changes on Playback records shared with the
 * mixer. Every sound of a source starts in begin(), which asks the mixer for a Playback and keeps
 * the shared pointer; later calls only write its state. Nothing here leads out of Over, because
 * pause() touches only Playing and resume() only Paused. Listeners are kept apart from this, in a
 * list that belongs to the mixer.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/playback.hpp"
#include "engine/scene/scene.hpp"

namespace rw {

using State = Playback::State;

AudioSource::AudioSource(AudioClipPtr clip) : clip(std::move(clip)) {}

AudioSource::~AudioSource() {
    // Each playback points back at this source as its emitter, so it must be Over before the
    // source is gone.
    stop();
}

void AudioSource::onEnable() {
    if (playOnEnable)
        play();
}

void AudioSource::play() {
    // Ends the previous main sound, so a second play() restarts it. Sounds from playOnce() have
    // mayLoop false and go on.
    for (const auto& playback : playbacks_)
        if (playback->mayLoop)
            playback->state = State::Over;
    begin(clip, 1, true);
}

void AudioSource::playOnce(AudioClipPtr sound, float volumeScale) {
    begin(std::move(sound), volumeScale, false);
}

void AudioSource::begin(AudioClipPtr sound, float volumeScale, bool main) {
    // Finished playbacks are dropped only here and in stop(), so until then the list may still
    // hold some that are Over.
    std::erase_if(playbacks_, [](const auto& playback) { return playback->state == State::Over; });
    // Not running(): a script that wakes before this source may already play it.
    if (sound && enabled() && object().active())
        playbacks_.push_back(game().audio().start({.clip = std::move(sound),
                                                   .emitter = this,
                                                   .place = &object(),
                                                   .volumeScale = volumeScale,
                                                   .mayLoop = main}));
}

void AudioSource::stop() {
    for (const auto& playback : playbacks_)
        playback->state = State::Over;
    playbacks_.clear();
}

void AudioSource::pause() {
    for (const auto& playback : playbacks_)
        if (playback->state == State::Playing)
            playback->state = State::Paused;
}

void AudioSource::resume() {
    for (const auto& playback : playbacks_)
        if (playback->state == State::Paused)
            playback->state = State::Playing;
}

bool AudioSource::isPlaying() const {
    // A main playback counts only while its clip is still the one in the field: after assigning
    // another clip this is false, though the old one sounds on.
    return std::ranges::any_of(playbacks_, [this](const auto& playback) {
        return playback->state == State::Playing && (!playback->mayLoop || playback->clip == clip);
    });
}

void AudioListener::onEnable() {
    game().audio().listeners_.emplace_back(object());
}

void AudioListener::onDisable() {
    std::erase(game().audio().listeners_, Ref<Object>(object()));
}

namespace {

/// Removes its object when the source beside it has finished.
class PassingSound final : public Component {
public:
    explicit PassingSound(AudioSource& source) : source_(source) {}
    void onLateFrame() override {
        if (!source_->isPlaying())
            object().destroy();
    }

private:
    Ref<AudioSource> source_;
};

} // namespace

// If the clip is null nothing starts, isPlaying() is false and PassingSound destroys the object at
// its first late frame.
void playSoundAt(Scene& scene, AudioClipPtr clip, Vec3 position, float volume, float pitch) {
    Object& object = scene.addObject("PassingSound", position);
    auto& source = object.add<AudioSource>(std::move(clip));
    source.volume = volume;
    source.pitch = pitch > 0 ? pitch : 1; // At pitch 0 it would never end.
    source.spatialBlend = 1;
    source.play();
    object.add<PassingSound>(source);
}

} // namespace rw
