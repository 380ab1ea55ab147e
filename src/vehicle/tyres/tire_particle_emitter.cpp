/*
 * Emits a burst of smoke puffs for each call, with a life that grows with pressure and with either
 * the given intensity or the speeds. The particle system is stopped on enabling, so that puffs
 * come from these calls.
 */
#include "vehicle/tyres/tire_particle_emitter.hpp"

#include "engine/render/particles.hpp"

namespace rw::Zorvik2 {

void TireParticleEmitter::onEnable() {
    particles_ = object().get<ParticleSystem>();
    particles_->stop();
}

float TireParticleEmitter::EmitParticle(Vec3 position, Vec3 wheelVelocity, Vec3 tireVelocity, float pressureRatio,
                                        float intensityRatio, float lastParticleTime) {
    if (!running())
        return kNothingEmitted;
    const float now = float(clock().time());
    // A rate below 1 would round down to no puffs, so this branch emits nothing and only passes a
    // time on.
    if (emissionRate < 1)
        return lastParticleTime < 0 ? now - 1 / emissionRate : lastParticleTime;
    const float strength = mode == Mode::PressureAndSkid
                               ? intensityRatio
                               : inverseLerp(minVelocity, maxVelocity, length(tireVelocity) + length(wheelVelocity));
    // With a maxLifetime of 7, pressure 0.5 and strength 0.4, life is 1.4 s, and the puffs last
    // 0.84 to 1.96 s. Size follows the same lifetime, so brief puffs are also small.
    const float life = maxLifetime * pressureRatio * strength;
    if (life <= 0)
        return kNothingEmitted;

    const Vec3 velocity = (wheelVelocity * 0.9f + tireVelocity * tireVelocityRatio) * 0.1f;
    for (int puff = 0; puff < int(emissionRate); ++puff) {
        const float lifetime = life * random().range(0.6f, 1.4f);
        particles_->emit({.position = position,
                          .velocity = velocity,
                          .lifetime = lifetime,
                          .size = lifetime / maxLifetime * random().range(0.8f, 1.4f),
                          .rotation = random().range(0, 360),
                          .color = randomColor ? lerp(Color1, Color2, random().value()) : Color1});
    }
    return now + random().range(-emissionShuffle, emissionShuffle) / emissionRate;
}

} // namespace rw::Zorvik2
