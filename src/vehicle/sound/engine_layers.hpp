#pragma once

#include <array>

#include "engine/audio/audio_source.hpp"

namespace rw {

/// Sixteen loops of one engine at rising speeds, faded and pitched so that it seems to run at any speed between them.
/// Speeds are in sound units, about a tenth of turns per minute.
class EngineLayers {
public:
    static constexpr int kCount = 16;

    /// The multiple of the idling speed at which a layer must be recorded to be in tune with the one below it.
    static float recordedSpeed(int layer);

    std::array<Ref<AudioSource>, kCount> Audio; ///< Lowest first.
    float RangeDivider = 4;                     ///< Steepness of the fade-out.

    void play();
    void mix(float engineRPM);
};

} // namespace rw
