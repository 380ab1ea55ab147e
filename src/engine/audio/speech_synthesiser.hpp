// The one place that talks to espeak-ng, which keeps a single state for the whole process.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rw {

inline constexpr int kSpeechSampleRate = 22050; ///< Hz

/// The synthesiser's voice for a culture such as "ko-KR" or "en"; empty if it has none.
std::string findSpeechVoice(std::string_view culture);
/// `rate` and `pitch` are 1 for normal speech. Safe on any thread.
std::vector<float> synthesiseSpeech(const std::string& text, const std::string& voice, float rate, float pitch);

} // namespace rw
