#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/scene/script.hpp"

namespace rw {

class CarControleScriptAndroid;

/// The turbine and wind of the Ion and of hovering cars, which spool up with the throttle. It also works the Ion's
/// rear spoiler. It sits on the car, beside the controller.
class AeroplaneAudio final : public Script {
public:
    struct AdvancedSetttings {
        float windMinDistance = 10;  ///< m
        float windMaxDistance = 100; ///< m
        float windDopplerLevel = 1;
        float windMasterVolume = 0.5f;
    };

    AudioClipPtr m_EngineSound, m_WindSound;
    float m_WindBasePitch = 0.2f;
    float m_WindSpeedPitchFactor = 0.004f; ///< Pitch for each unit of planeSpeed.
    float m_WindMaxSpeedVolume = 100;      ///< The planeSpeed of full volume.
    AdvancedSetttings m_AdvancedSetttings;
    Ref<Object> SianSpoiler; ///< The Ion's spoiler; empty on other cars.

    float planeSpeed = 0; ///< What pitch and volume follow; about a fifth of the car's speed.
    float SpoilerRot = 0; ///< Degrees about the spoiler's x axis.

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

private:
    AudioSource& addSource(AudioClipPtr clip);
    void moveSpoiler();
    void spool();

    Ref<CarControleScriptAndroid> m_Plane;
    Ref<AudioSource> m_EngineSoundSource, m_WindSoundSource;
    float tt = 1; ///< The throttle, accumulated; in the unit of planeSpeed.
};

} // namespace rw
