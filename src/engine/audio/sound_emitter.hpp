#pragma once

namespace rw {

/// How something that makes sound is heard. The mixer reads it every frame.
struct SoundEmitter {
    float volume = 1; ///< Heard as 0..1.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    float spatialBlend = 0;  ///< 0 flat, 1 positional
    float minDistance = 5;   ///< m; full volume within it
    float maxDistance = 100; ///< m; silent beyond it
    float dopplerLevel = 0;
    bool ignoresListenerPause = false;
};

} // namespace rw
