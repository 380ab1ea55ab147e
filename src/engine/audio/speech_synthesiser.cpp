/*
 * Finds espeak-ng voices and turns text into float samples. The first call of findSpeechVoice()
 * starts the library and lists its languages; synthesiseSpeech() does not start it, so a voice
 * name has to be looked up first. The library passes its output to collectSamples(), which appends
 * to the vector given as user data, and compress() then scales the finished whole.
 */
#include "engine/audio/speech_synthesiser.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

#include <espeak-ng/espeak_ng.h>

#include "engine/core/log.hpp"

namespace rw {
namespace {

constexpr float kWordsPerMinute = 165;
constexpr float kNormalPitch = 50; ///< Of the synthesiser's 0..99.
constexpr float kPeak = 0.9f;

// The samples keep their 16-bit range here; compress() brings them down. Returning 0 lets the
// synthesis go on.
int collectSamples(short* wave, int count, espeak_EVENT* events) {
    auto& samples = *static_cast<std::vector<float>*>(events->user_data);
    if (wave)
        samples.insert(samples.end(), wave, wave + count);
    return 0;
}

/// Starts the synthesiser and lists its languages in lower case ("en-us", "ko"); none if it cannot start.
std::set<std::string> startSynthesiser() {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT error = nullptr;
    const bool started = espeak_ng_Initialize(&error) == ENS_OK &&
                         espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) == ENS_OK &&
                         espeak_ng_GetSampleRate() == kSpeechSampleRate;
    espeak_ng_ClearErrorContext(&error);
    if (!started) {
        logInfo("There are no voices; nothing will be spoken.");
        return {};
    }
    espeak_SetSynthCallback(collectSamples);
    std::set<std::string> languages;
    for (const espeak_VOICE* const* voice = espeak_ListVoices(nullptr); *voice; ++voice)
        languages.emplace((*voice)->languages + 1); // The first byte is a priority.
    return languages;
}

/// Raises the quiet consonants against the vowels, which is what keeps speech clear above an engine.
void compress(std::vector<float>& samples) {
    constexpr float kDrive = 1.8f;
    // Starting at 1 keeps the division below defined when all is silence.
    float peak = 1;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // Makes the loudest sample come out at 0.9. One at half the peak becomes about 0.68, where
    // plain scaling would give 0.45.
    const float level = kPeak / std::tanh(kDrive);
    for (float& sample : samples)
        sample = level * std::tanh(kDrive * sample / peak);
}

} // namespace

std::string findSpeechVoice(std::string_view culture) {
    // Initialised once, and threads that arrive meanwhile wait until the list is complete.
    static const std::set<std::string> languages = startSynthesiser();
    std::string name(culture);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return c == '_' ? '-' : char(std::tolower(c)); });
    // "ko_KR" has become "ko-kr" by now, so "ko-kr", "ko" and "ko-us" are tried in that order.
    const std::string language = name.substr(0, name.find('-'));
    for (const std::string& candidate : {name, language, language + "-us"})
        if (languages.contains(candidate))
            return candidate;
    return {};
}

std::vector<float> synthesiseSpeech(const std::string& text, const std::string& voice, float rate, float pitch) {
    static std::mutex synthesiser;
    std::vector<float> samples;
    // Voice, rate and pitch are state of the library, so setting them and synthesising must not
    // mix with another thread's call.
    const std::lock_guard lock(synthesiser);
    espeak_VOICE wanted{.languages = voice.c_str()};
    if (espeak_ng_SetVoiceByProperties(&wanted) != ENS_OK)
        return samples;
    espeak_ng_SetParameter(espeakRATE, int(kWordsPerMinute * std::clamp(rate, 0.5f, 2.5f)), 0);
    // A pitch of 1.2 gives 60; a pitch of 2 would give 100 and is held at 99.
    espeak_ng_SetParameter(espeakPITCH, int(std::clamp(kNormalPitch * pitch, 0.0f, 99.0f)), 0);
    // The output is synchronous, so the samples are complete when this returns.
    espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakENDPAUSE, nullptr,
                         &samples);
    compress(samples);
    return samples;
}

} // namespace rw
