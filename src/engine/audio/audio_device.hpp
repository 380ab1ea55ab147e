#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"

namespace rw {

/// One of the device's channels.
enum class VoiceId : unsigned { None = 0 };

/// How a voice sounds at this moment.
struct VoiceState {
    float gain = 0;
    float pitch = 1;
    Vec3 direction = kForward; ///< In the listener's axes.
    bool loop = false;
};

/// An OpenAL device with a context of its own, so that several can live in one process.
class AudioDevice {
public:
    /// Null if there is none.
    static std::unique_ptr<AudioDevice> openSoundCard();
    /// A device that mixes only when render() asks it to.
    static std::unique_ptr<AudioDevice> openLoopback(int sampleRate);
    ~AudioDevice();

    /// Comes before the other calls of each frame.
    void beginFrame(float realSeconds);
    /// VoiceId::None when all are busy.
    VoiceId start(const AudioClipPtr& clip, float fromSecond, const VoiceState& state);
    void adjust(VoiceId voice, const VoiceState& state);
    /// Takes the voice back after a fade, since cutting a wave short clicks.
    void fadeOut(VoiceId voice);
    /// Takes the voice back when its clip has ended; the device runs a little behind the game.
    void playOut(VoiceId voice);
    /// Appends interleaved stereo.
    void render(int frames, std::vector<std::int16_t>& out);

private:
    struct Context;
    struct Buffer {
        AudioClipPtr clip;
        unsigned name = 0;
    };
    struct Leaving {
        VoiceId voice;
        float secondsLeft;
    };

    static std::unique_ptr<AudioDevice> over(std::unique_ptr<Context> context);
    explicit AudioDevice(std::unique_ptr<Context> context);
    unsigned bufferOf(const AudioClipPtr& clip);

    std::unique_ptr<Context> context_;
    std::vector<VoiceId> voices_, idle_;
    std::vector<Leaving> leaving_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
};

} // namespace rw
