#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/scene/script.hpp"

namespace rw {

/// Two red flashes, two blue ones and a pause, with a siren that is another one each time it is enabled.
class PoliceLights final : public Script {
public:
    bool activeLight = true; ///< Lights and siren are on.
    float time = 20;         ///< Flash steps a second.
    Ref<AudioSource> policeAudioSource;
    std::vector<AudioClipPtr> policeAudioClips;
    std::vector<Ref<Object>> RedLights, BlueLights;

    void onEnable() override;
    void onFrame() override;

private:
    void show(bool red, bool blue) const;

    float timer = 0;  ///< Share of a step until the next.
    int lightNum = 0; ///< The step, 1..12.
};

} // namespace rw
