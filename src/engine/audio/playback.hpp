#pragma once

#include "engine/audio/audio_device.hpp"
#include "engine/audio/sound_emitter.hpp"

namespace rw {

class Object;

/// One clip on its way from start to end. The emitter that began it shares it with the mixer, and stops it before
/// going away.
struct Playback {
    enum class State { Playing, Paused, Over };

    AudioClipPtr clip;
    const SoundEmitter* emitter = nullptr;
    const Object* place = nullptr; ///< Null for a sound that is nowhere.
    float volumeScale = 1;
    bool mayLoop = true;
    State state = State::Playing;
    double position = 0; ///< s into the clip

    // The mixer's own.
    VoiceId voice = VoiceId::None;
    float lastDistance = -1; ///< m; below zero until it is known
    float recedingSpeed = 0; ///< m/s

    bool loops() const { return mayLoop && emitter->loop; }
};

} // namespace rw
