// What is only seen and heard of the motorbike: brake lights, flames, dust and the engine.
#include "vehicle/bike/bike_control.hpp"

namespace rw::Zorvik2 {
namespace {

constexpr float kFlameRate = 50; // Particles/s
constexpr float kSlidingSlip = 0.6f;

// The share is a part of what is left, so the volume nears its target ever more slowly: from 0
// towards 1 at 0.1 it goes 0.1, 0.19, 0.271.
void easeVolume(AudioSource& source, float volume, float share) {
    source.volume = lerp(source.volume, volume, share);
}

void keepPlaying(AudioSource& source) {
    if (!source.isPlaying())
        source.play();
}

} // namespace

// They also light up while the bike stands or creeps below speed 1, whatever the throttle does.
void BikeControl::showBrakeLights() {
    for (const Ref<SpriteRenderer>& light : bikeLights.brakeLights)
        light->color.a = lerp(light->color.a, accel < 0 || speed < 1 ? 1.0f : 0.0f, 0.1f);
}

void BikeControl::showNitro() {
    AudioSource& sound = *bikeSounds.nitro;
    if (shifting) {
        easeVolume(sound, 1, deltaTime() * 10);
        keepPlaying(sound);
    } else {
        // Fades in a straight line, half a second from full. It lands on exactly 0, which the test
        // below waits for before it stops the loop; easing would only come near.
        sound.volume = moveTowards(sound.volume, 0, deltaTime() * 2);
        if (sound.volume == 0)
            sound.stop();
    }
    const float rate = shifting && powerShift > 0 ? kFlameRate : 0;
    for (ParticleSystem* flame : {&*bikeParticles.shiftParticle1, &*bikeParticles.shiftParticle2})
        flame->settings.rate = lerp(flame->settings.rate, rate, deltaTime() * 10);
}

void BikeControl::showSurface(WheelComponent& wheel, const WheelContact& contact) {
    if (!bikeParticles.brakeParticlePrefab)
        return;
    // Made once, when the wheel first touches ground, and kept for later contacts.
    if (!wheel.effect) {
        Object& made =
            scene().instantiate(bikeParticles.brakeParticlePrefab, Pose{wheel.wheel->position(), {}}, &object());
        made.setName("WheelParticle");
        wheel.effect = made.getInTree<ParticleSystem>();
        wheel.effectSound = made.getOrAdd<AudioSource>();
    }
    ParticleSystem& effect = *wheel.effect;
    AudioSource& sound = *wheel.effectSound;
    const auto emit = [&](float volume) {
        if (!effect.isPlaying())
            effect.play();
        sound.volume = volume;
        keepPlaying(sound);
    };

    // The loop has no break, so the last entry with a matching tag decides. Ground that matches
    // none keeps the colour set before.
    bool dusty = false;
    for (const HitGround& ground : bikeSetting.hitGround)
        if (contact.collider && contact.collider->hasTag(ground.tag)) {
            dusty = ground.grounded;
            effect.settings.color = ground.brakeColor;
        }

    if (dusty && speed > 5 && !brake) {
        emit(0.5f);
    } else if ((!brake && std::abs(contact.sidewaysSlip) <= kSlidingSlip) || speed <= 1) {
        effect.stop();
        easeVolume(sound, 0, deltaTime() * 10);
    } else if (accel < 0 || wheel.drive) {
        // In applyBrakes, brake locks only the driven wheel, so the other one needs a negative
        // accel here. Speed 30 gives half the volume, 60 or more all of it.
        emit(clamp01(speed / 60));
    }
}

void BikeControl::soundEngine() {
    AudioSource &idle = *bikeSounds.IdleEngine, &low = *bikeSounds.LowEngine, &high = *bikeSounds.HighEngine;
    // 0 at idleRPM and 1 at shiftUpRPM. With 700 and 4000, 2350 RPM gives 0.5, so Pitch is 1.7 and
    // the idle loop fades towards 0.1.
    const float revs = (motorRPM - bikeSetting.idleRPM) / (bikeSetting.shiftUpRPM - bikeSetting.idleRPM);
    const float Pitch = std::clamp(revs + 1.2f, 1.0f, 10.0f);
    shiftTime = moveTowards(shiftTime, 0, 0.1f);
    if (Pitch == 1 || currentGear == 0) {
        easeVolume(idle, 1, 0.1f);
        easeVolume(low, 0.5f, 0.1f);
        easeVolume(high, 0, 0.1f);
        return;
    }
    // Rising revs count as pulling even with the throttle shut. PitchDelay still holds an earlier
    // call's Pitch here, so it must be read before the last line overwrites it. Until shiftTime
    // has run down, the low loop takes over.
    const bool pulling = (Pitch > PitchDelay || accel > 0) && shiftTime == 0;
    easeVolume(idle, clamp01(1.8f - Pitch), 0.1f);
    easeVolume(low, pulling ? 0 : 1, 0.2f);
    easeVolume(high, pulling ? 1 : 0, 0.2f);
    low.pitch = high.pitch = PitchDelay = Pitch;
}

} // namespace rw::Zorvik2
