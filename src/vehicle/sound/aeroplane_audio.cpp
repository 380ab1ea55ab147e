/*
 * Gives a car looping engine and wind sounds that lag behind its throttle, and tilts a spoiler if
 * one is set. onCreate() must run first, since it finds the controller on the same object and
 * makes the sources that the other methods use. In each frame spool() turns throttle and speed
 * into planeSpeed, from which the pitch and volume of both loops follow.
 */
#include "vehicle/sound/aeroplane_audio.hpp"

#include "cockpit/gear_swich.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

// The spoiler rises with speed between these two, and is held above them.
constexpr float kSpoilerFrom = 60, kSpoilerUpTo = 140; ///< Speed units
constexpr float kSpoilerSlope = 0.25f;                 ///< Degrees for each speed unit.
constexpr float kAirBrakeRate = 80;                    ///< degrees/s
constexpr float kAirBrakeLimit = 0.16f;                ///< The x of its rotation's quaternion: about 18 degrees.
constexpr float kSinkRate = 10;                        ///< degrees/s
constexpr float kSpoilerRest = 0.2f;                   ///< degrees

constexpr float kOpenThrottle = 0.15f; ///< Motor input; creeping stays below it.
constexpr float kIdle = 5, kFull = 150;
constexpr float kSpoolPerSpeed = 0.2f;
constexpr float kSpoolUpRate = 7, kSpoolDownRate = 15; ///< 1/s

} // namespace

void AeroplaneAudio::onCreate() {
    m_Plane = object().get<CarControleScriptAndroid>();
    m_EngineSoundSource = addSource(m_EngineSound);
    m_WindSoundSource = addSource(m_WindSound);
}

AudioSource& AeroplaneAudio::addSource(AudioClipPtr clip) {
    auto& source = object().add<AudioSource>(std::move(clip));
    source.loop = true;
    source.volume = 0;
    source.spatialBlend = 1;
    source.minDistance = m_AdvancedSetttings.windMinDistance;
    source.maxDistance = m_AdvancedSetttings.windMaxDistance;
    source.dopplerLevel = m_AdvancedSetttings.windDopplerLevel;
    return source;
}

void AeroplaneAudio::onEnable() {
    m_EngineSoundSource->play();
    m_WindSoundSource->play();
}

void AeroplaneAudio::onDisable() {
    m_EngineSoundSource->stop();
    m_WindSoundSource->stop();
}

void AeroplaneAudio::onFrame() {
    if (SianSpoiler)
        moveSpoiler();
    spool();
    for (AudioSource* source : {&*m_WindSoundSource, &*m_EngineSoundSource}) {
        // With the default settings a planeSpeed of 40 gives pitch 0.2 + 0.16 = 0.36 and volume
        // 0.4 * 0.5 = 0.2.
        source->pitch = m_WindBasePitch + m_WindSpeedPitchFactor * planeSpeed;
        source->volume = inverseLerp(0, m_WindMaxSpeedVolume, planeSpeed) * m_AdvancedSetttings.windMasterVolume;
    }
}

void AeroplaneAudio::moveSpoiler() {
    // Taken before nitro resets the angle, so that the reset also counts as a change and is
    // written to the spoiler.
    const float before = SpoilerRot;
    if (m_Plane->NitroChk)
        SpoilerRot = 0;

    const float speed = m_Plane->currentSpeed;
    const float sunk = SpoilerRot - kSinkRate * deltaTime();
    if (!m_Plane->SianNitroChk) {
        if (speed > kSpoilerFrom && speed <= kSpoilerUpTo) {
            // At speed 100 the target is 40 * 0.25 = 10 degrees, and at 140 it is 20.
            const float target = (speed - kSpoilerFrom) * kSpoilerSlope;
            // An angle more than 1 degree too high, as after braking, sinks gradually; otherwise
            // it takes the target at once.
            if (!m_Plane->breakon)
                SpoilerRot = SpoilerRot > target + 1 ? sunk : target;
            else if (SianSpoiler->localRotation().x < kAirBrakeLimit)
                SpoilerRot += kAirBrakeRate * deltaTime();
        } else if (speed < kSpoilerFrom && SpoilerRot > kSpoilerRest) {
            SpoilerRot = sunk;
        }
    }
    // While the angle stands, the spoiler belongs to the animations of nitro and the air brake.
    if (SpoilerRot != before)
        SianSpoiler->setLocalEulerAngles({SpoilerRot, 0, 0});
}

void AeroplaneAudio::spool() {
    if (std::abs(m_Plane->MotorInputTouch) > kOpenThrottle) {
        if (tt > kFull)
            return;
        // tt climbs at 7 a second only while below a fifth of the speed: at speed 200 it stops
        // near 40.
        if (m_Plane->currentSpeed * kSpoolPerSpeed > tt)
            tt += kSpoolUpRate * deltaTime();
        planeSpeed = tt;
    } else if (tt > kIdle) {
        tt -= kSpoolDownRate * deltaTime();
        // tt may step below idle here, but planeSpeed does not.
        planeSpeed = std::max(tt, kIdle);
    } else if (tt < kIdle) {
        planeSpeed = m_Plane->imt2->keyswnum ? kIdle : 0;
    }
}

} // namespace rw
