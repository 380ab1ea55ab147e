/*
 * Keeps the list of running sounds, moves each along in real time and lends device voices to those
 * loud enough to hear. update() starts the device's frame, then settles for each playback what is
 * heard before advancing it, and finally drops those that are over. The position belongs to the
 * playback and not to the voice, so sounds keep time without a voice or even a device. Live output
 * orders clips from the workshop and starts them once ready, while a capture waits for them and
 * renders an exact number of frames.
 */
#include "engine/audio/audio_mixer.hpp"

#include <utility>

#include "engine/audio/clip_workshop.hpp"
#include "engine/audio/playback.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"

namespace rw {
namespace {

constexpr float kSilentDecibels = -80;
constexpr float kInaudible = 0.002f; ///< A gain that is not worth a voice.
constexpr float kLowestPitch = 0.02f;
constexpr float kDuckedGain = 0.45f;
constexpr float kDuckingRate = 2.5f;  ///< 1/s
constexpr float kLateStart = 0.3f;    ///< s; a sound that gets its voice within this is still heard from its start
constexpr float kHeadRadius = 3;      ///< m; nearer sounds move to the middle, not from ear to ear
constexpr float kSpeedOfSound = 343;  ///< m/s
constexpr float kFastestSource = 150; ///< m/s; anything faster is a camera cut
constexpr float kDopplerResponse = 8; ///< 1/s

/// The inverse distance law, faded to nothing over the outer half of the range.
float attenuation(const SoundEmitter& emitter, float distance) {
    if (distance <= emitter.minDistance)
        return 1;
    const float fadeFrom = (emitter.minDistance + emitter.maxDistance) / 2;
    // With a range of 2 to 20 m the fade starts at 11: at 10 m the gain is 2 / 10 = 0.2, at 15.5 m
    // about 0.065, and at 20 m nothing.
    return emitter.minDistance / distance * (1 - smoothStep(fadeFrom, emitter.maxDistance, distance));
}

float dopplerShift(Playback& playback, float distance, float seconds) {
    // A negative lastDistance means that there is no earlier distance to compare with.
    if (playback.lastDistance >= 0 && seconds > 0) {
        const float speed = (distance - playback.lastDistance) / seconds;
        if (std::abs(speed) < kFastestSource)
            playback.recedingSpeed = lerp(playback.recedingSpeed, speed, kDopplerResponse * seconds);
    }
    playback.lastDistance = distance;
    const float receding = playback.recedingSpeed * playback.emitter->dopplerLevel * playback.emitter->spatialBlend;
    // Receding at 34.3 m/s gives a pitch of 343 / 377.3, about 0.91. The lower bound keeps the
    // divisor at 193 or more, however high the emitter's Doppler level.
    return kSpeedOfSound / (kSpeedOfSound + std::max(receding, -kFastestSource));
}

/// Rules that divide by a speed of zero hand over pitches and volumes that are no numbers.
float finiteOrZero(float value) {
    return std::isfinite(value) ? value : 0;
}

float pitchOf(const Playback& playback) {
    // A negative pitch plays forwards at the same speed.
    return std::abs(finiteOrZero(playback.emitter->pitch));
}

float loudnessOf(const Playback& playback) {
    return playback.emitter->mute ? 0 : clamp01(finiteOrZero(playback.emitter->volume * playback.volumeScale));
}

} // namespace

AudioMixer::AudioMixer(AudioOutput output) : output_(output), workshop_(std::make_unique<ClipWorkshop>()) {
    if (output == AudioOutput::Device && !(device_ = AudioDevice::openSoundCard()))
        logInfo("There is no sound device; the game runs silently.");
}

AudioMixer::~AudioMixer() = default;

std::shared_ptr<Playback> AudioMixer::start(Playback playback) {
    // Speech is ordered even if it is silent, because its playback cannot end before its length is
    // known. The transcript takes just the sentences that are audible when they start.
    if (playback.clip->isSpeech()) {
        workshop_->order(playback.clip);
        if (loudnessOf(playback) > 0)
            transcript_.push_back(playback.clip->words());
    }
    return playbacks_.emplace_back(std::make_shared<Playback>(std::move(playback)));
}

void AudioMixer::prepare(const AudioClipPtr& clip) {
    workshop_->order(clip);
}

void AudioMixer::update(float realSeconds) {
    if (device_) {
        std::erase(listeners_, Ref<Object>());
        // Must precede any use of a voice: it selects this device's context and frees the voices
        // whose time has run out.
        device_->beginFrame(realSeconds);
        duckUnderSpeech(realSeconds);
    }
    for (const auto& playback : playbacks_) {
        // Held playbacks pass through here too, which is how their voices are faded out. Coming
        // before advance(), it lets a new sound start from the position it has now.
        if (device_)
            sound(*playback, realSeconds);
        if (!isHeld(*playback))
            advance(*playback, realSeconds);
    }
    std::erase_if(playbacks_, [](const auto& playback) { return playback->state == Playback::State::Over; });

    if (device_ && output_ == AudioOutput::Capture) {
        framesOwed_ += double(realSeconds) * kCaptureRate;
        const int frames = int(framesOwed_);
        // The fraction is carried over, so rounding does not add up: 735.5 frames owed render 735
        // and leave 0.5 for the next update.
        framesOwed_ -= frames;
        device_->render(frames, captured_);
    }
}

bool AudioMixer::isHeld(const Playback& playback) const {
    return playback.state != Playback::State::Playing || (listenerPaused && !playback.emitter->ignoresListenerPause);
}

void AudioMixer::advance(Playback& playback, float realSeconds) {
    if (playback.clip->isSpeech() && !playback.clip->ready()) {
        // A sentence's length is known once the workshop, which start() asked, has spoken it. Until then it waits to
        // begin, rather than the picture; a capture must be exact, and waits for it.
        if (output_ != AudioOutput::Capture)
            return;
        workshop_->await(playback.clip);
    }
    // Counted in seconds of the clip: half a second at pitch 2 moves it on by 1. Doppler shift is
    // left out, so the listener's movement does not change when a sound ends.
    playback.position += double(realSeconds) * pitchOf(playback);
    const double length = playback.clip->length();
    if (playback.position < length)
        return;
    // A loop of 2 s that has reached 4.5 goes on at 0.5. A loop of no length ends instead, as
    // fmod() by zero yields no number.
    if (playback.loops() && length > 0) {
        playback.position = std::fmod(playback.position, length);
        return;
    }
    playback.state = Playback::State::Over;
    // A voice exists only while there is a device, so device_ needs no check of its own here.
    if (playback.voice != VoiceId::None)
        device_->playOut(std::exchange(playback.voice, VoiceId::None));
}

void AudioMixer::sound(Playback& playback, float realSeconds) {
    const VoiceState heard = isHeld(playback) ? VoiceState{} : hear(playback, realSeconds);
    // A playback that loses its voice still advances, and rejoins at the right place when it
    // becomes audible again.
    if (heard.gain < kInaudible || heard.pitch < kLowestPitch) {
        if (playback.voice != VoiceId::None)
            device_->fadeOut(std::exchange(playback.voice, VoiceId::None));
        return;
    }
    if (playback.voice != VoiceId::None) {
        device_->adjust(playback.voice, heard);
        return;
    }
    // A player would rather hear a new sound a frame late than see the picture stop; a capture must be exact.
    if (output_ == AudioOutput::Capture)
        workshop_->await(playback.clip);
    else
        workshop_->order(playback.clip);
    if (playback.clip->ready()) {
        // A clip that is ready 0.2 s late plays from its beginning; after 0.5 s it joins at 0.5,
        // and a loop joins wherever it is. If no voice is idle, start() gives None and the next
        // update tries again.
        const bool fromStart = !heard.loop && playback.position < kLateStart;
        playback.voice = device_->start(playback.clip, fromStart ? 0 : float(playback.position), heard);
    }
}

VoiceState AudioMixer::hear(Playback& playback, float realSeconds) const {
    if (muted || masterVolume <= kSilentDecibels)
        return {};
    const SoundEmitter& emitter = *playback.emitter;
    VoiceState heard{.gain = loudnessOf(playback), .pitch = pitchOf(playback), .loop = playback.loops()};
    if (heard.gain == 0) {
        // Forgets the distance, so that movement during the silence is not taken for speed
        // afterwards.
        playback.lastDistance = -1;
        return heard;
    }
    // The master volume is in decibels: 0 leaves the gain alone and -20 makes it a tenth.
    heard.gain *= clamp01(listenerVolume) * std::pow(10.0f, masterVolume / 20);
    if (!playback.clip->isSpeech())
        heard.gain *= ducking_;

    if (emitter.spatialBlend > 0 && playback.place && !listeners_.empty()) {
        // The last listener in the list is the one that hears.
        const Object& ears = *listeners_.back();
        const Vec3 offset = ears.toLocalDirection(playback.place->position() - ears.position());
        const float distance = length(offset);
        heard.gain *= lerp(1, attenuation(emitter, distance), emitter.spatialBlend);
        // At 1.5 m a fully spatial sound is blended half way from straight ahead to an offset of
        // length 0.5. At distance zero it stays straight ahead, with no division by zero.
        heard.direction = lerp(kForward, offset / std::max(distance, kHeadRadius),
                               emitter.spatialBlend * clamp01(distance / kHeadRadius));
        heard.pitch *= dopplerShift(playback, distance, realSeconds);
    }
    return heard;
}

void AudioMixer::duckUnderSpeech(float realSeconds) {
    const bool speaking = std::ranges::any_of(playbacks_, [](const auto& playback) {
        return playback->voice != VoiceId::None && playback->clip->isSpeech();
    });
    // Going from 1 to 0.45 takes 0.55 / 2.5 = 0.22 s. The voices looked at are those left by the
    // previous update.
    ducking_ = moveTowards(ducking_, speaking ? kDuckedGain : 1, kDuckingRate * realSeconds);
}

void AudioMixer::beginCapture() {
    captured_.clear();
    if (output_ == AudioOutput::Capture && !device_)
        device_ = AudioDevice::openLoopback(kCaptureRate);
}

std::vector<std::int16_t> AudioMixer::endCapture() {
    if (output_ == AudioOutput::Capture) {
        // Voice ids mean nothing without the device that issued them. The playbacks themselves run
        // on, and get new voices if another capture begins.
        for (const auto& playback : playbacks_)
            playback->voice = VoiceId::None;
        device_.reset();
    }
    return std::exchange(captured_, {});
}

} // namespace rw
