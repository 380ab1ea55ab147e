/*
 * Runs a police car's lamps and siren from a step counter. Enabling it plays the clip whose number
 * is stored in the preferences and stores the next number. Each frame then advances the counter
 * and lights red, blue or neither; switched off, it darkens the lamps and silences the siren.
 */
#include "vehicle/bike/police_lights.hpp"

#include "common/pref_keys.hpp"
#include "engine/core/random.hpp"
#include "engine/services/preferences.hpp"

namespace rw {
namespace {

constexpr int kSirens = 4, kSteps = 12;

} // namespace

void PoliceLights::onEnable() {
    if (policeAudioClips.empty())
        return;
    int SoundNum = prefs().getInt(pref::SoundNum);
    if (SoundNum < 0 || SoundNum >= std::ssize(policeAudioClips))
        SoundNum = 0;
    policeAudioSource->clip = policeAudioClips[std::size_t(SoundNum)];
    policeAudioSource->play();
    prefs().setInt(pref::SoundNum, (SoundNum + 1) % kSirens);
}

void PoliceLights::onFrame() {
    AudioSource& siren = *policeAudioSource;
    if (!activeLight) {
        // The old mute value makes this happen once for each switching off, not in every frame.
        if (!std::exchange(siren.mute, true) && !policeAudioClips.empty()) {
            siren.stop();
            siren.clip = random().pick(policeAudioClips);
        }
        return show(false, false);
    }

    timer = moveTowards(timer, 0, deltaTime() * time);
    if (timer == 0) {
        timer = 1;
        // Step 12 wraps to 1; at 20 steps a second a round takes about 0.6 s.
        lightNum = lightNum % kSteps + 1;
    }
    siren.mute = false;
    if (!siren.isPlaying())
        siren.play();
    show(lightNum == 1 || lightNum == 3, lightNum == 5 || lightNum == 7);
}

void PoliceLights::show(bool red, bool blue) const {
    for (const Ref<Object>& light : RedLights)
        light->setActive(red);
    for (const Ref<Object>& light : BlueLights)
        light->setActive(blue);
}

} // namespace rw
