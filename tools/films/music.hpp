#pragma once

#include <vector>

namespace rw::films {

inline constexpr int kSampleRate = 44100; ///< Hz

/// A mono cue with a new chord and a drum on each cut. `cuts` are seconds, from 0 to the film's end.
std::vector<float> composeMusic(const std::vector<float>& cuts);

} // namespace rw::films
