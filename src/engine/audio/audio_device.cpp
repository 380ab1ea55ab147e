/*
 * Wraps an OpenAL device, on a sound card or rendering into memory, and hands out a fixed pool of
 * sources as voices. A voice moves from idle_ to the caller through start(), and back by way of
 * leaving_ after fadeOut() or playOut(), once beginFrame() finds its time is up. The context is
 * made current for the calling thread by beginFrame(), so the voice calls that follow must come
 * from that same thread. Sample buffers are uploaded on a clip's first start and kept until the
 * device goes.
 */
#include "engine/audio/audio_device.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace rw {
namespace {

constexpr int kVoiceCount = 64;
constexpr float kFadeTime = 0.08f;     ///< s; longer than one of the device's mixing periods
constexpr float kPlayOutTime = 0.5f;   ///< s
constexpr float kCaptureScale = 31000; ///< A little below full scale, where the limiter's peaks lie.

/// The sound drivers print a page of complaints on a machine without a card.
class QuietStandardError {
public:
    QuietStandardError() {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
    ~QuietStandardError() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    // Initialised before the constructor's body runs, so it still refers to the real stream and
    // not to /dev/null. The redirection holds for the whole process while the object lives.
    int saved_ = dup(STDERR_FILENO);
};

} // namespace

struct AudioDevice::Context {
    Context(ALCdevice* opened, std::vector<ALCint> attributes) : device(opened) {
        // The limiter is what keeps a crash on top of an engine and a horn from clipping.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        if (device)
            context = alcCreateContext(device, attributes.data());
    }
    ~Context() {
        // A context has to be released before it is destroyed, and destroyed before its device can
        // be closed.
        alcSetThreadContext(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }
    void use() const { alcSetThreadContext(context); }

    ALCdevice* device;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::openSoundCard() {
    // Lives until the function returns, and so covers both opening the device and creating its
    // context.
    const QuietStandardError quiet;
    return over(std::make_unique<Context>(alcOpenDevice(nullptr), std::vector<ALCint>{}));
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback(int sampleRate) {
    const QuietStandardError quiet;
    return over(std::make_unique<Context>(alcLoopbackOpenDeviceSOFT(nullptr),
                                          std::vector<ALCint>{ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                                              ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT}));
}

std::unique_ptr<AudioDevice> AudioDevice::over(std::unique_ptr<Context> context) {
    // The inner context is null if either the device or the context could not be made; the
    // struct's destructor then closes what was opened.
    return std::unique_ptr<AudioDevice>(context->context ? new AudioDevice(std::move(context)) : nullptr);
}

AudioDevice::AudioDevice(std::unique_ptr<Context> context) : context_(std::move(context)) {
    context_->use();
    // The mixer works out distance itself, since a source can be partly positional.
    alDistanceModel(AL_NONE);
    for (int i = 0; i < kVoiceCount; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // A driver may grant fewer sources than asked for; the pool is then simply smaller.
        if (alGetError() != AL_NO_ERROR)
            break;
        // Positions are read relative to the listener, which matches VoiceState::direction.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        voices_.push_back(VoiceId(source));
    }
    idle_ = voices_;
}

AudioDevice::~AudioDevice() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached
    // to one. context_ is destroyed after this body, so the names are still valid here.
    context_->use();
    for (const VoiceId voice : voices_) {
        const auto source = ALuint(voice);
        alDeleteSources(1, &source);
    }
    for (const auto& [clip, buffer] : buffers_)
        alDeleteBuffers(1, &buffer.name);
}

void AudioDevice::beginFrame(float realSeconds) {
    context_->use();
    for (Leaving& leaving : leaving_) {
        // The test comes before the subtraction, so even a very long frame leaves a voice running
        // until the next call. With frames of 0.05 s, a fade of 0.08 s ends at the third call.
        if (leaving.secondsLeft <= 0) {
            alSourceStop(ALuint(leaving.voice));
            alSourcei(ALuint(leaving.voice), AL_BUFFER, 0);
            idle_.push_back(std::exchange(leaving.voice, VoiceId::None));
        }
        leaving.secondsLeft -= realSeconds;
    }
    std::erase_if(leaving_, [](const Leaving& leaving) { return leaving.voice == VoiceId::None; });
}

unsigned AudioDevice::bufferOf(const AudioClipPtr& clip) {
    Buffer& buffer = buffers_[clip.get()];
    if (!buffer.clip) {
        // Holding the clip keeps its address from being reused by another clip, which would then
        // find the wrong buffer under this key.
        buffer.clip = clip;
        const std::span<const float> samples = clip->samples();
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, AL_FORMAT_MONO_FLOAT32, samples.data(), ALsizei(samples.size_bytes()),
                     clip->sampleRate());
    }
    return buffer.name;
}

VoiceId AudioDevice::start(const AudioClipPtr& clip, float fromSecond, const VoiceState& state) {
    if (idle_.empty())
        return VoiceId::None;
    const VoiceId voice = idle_.back();
    idle_.pop_back();
    alSourcei(ALuint(voice), AL_BUFFER, ALint(bufferOf(clip)));
    alSourcef(ALuint(voice), AL_SEC_OFFSET, fromSecond);
    // Set before playing, or the first moments would sound with the gain and direction of the
    // voice's last user.
    adjust(voice, state);
    alSourcePlay(ALuint(voice));
    return voice;
}

void AudioDevice::adjust(VoiceId voice, const VoiceState& state) {
    const auto source = ALuint(voice);
    alSourcef(source, AL_GAIN, state.gain);
    alSourcef(source, AL_PITCH, state.pitch);
    alSourcei(source, AL_LOOPING, state.loop);
    // OpenAL is right-handed: its listener looks along -z.
    alSource3f(source, AL_POSITION, state.direction.x, state.direction.y, -state.direction.z);
}

// The caller must forget the voice at once, since it is later handed to another sound.
void AudioDevice::fadeOut(VoiceId voice) {
    alSourcef(ALuint(voice), AL_GAIN, 0);
    leaving_.push_back({voice, kFadeTime});
}

void AudioDevice::playOut(VoiceId voice) {
    leaving_.push_back({voice, kPlayOutTime});
}

void AudioDevice::render(int frames, std::vector<std::int16_t>& out) {
    std::vector<float> mix(std::size_t(frames) * 2);
    alcRenderSamplesSOFT(context_->device, mix.data(), frames);
    // A sample of 1.0 becomes 31000; one of 1.2 would be 37200 and is held at 32767 instead of
    // wrapping round.
    for (const float sample : mix)
        out.push_back(std::int16_t(std::clamp(sample * kCaptureScale, -32767.0f, 32767.0f)));
}

} // namespace rw
