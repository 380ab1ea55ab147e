/*
 * Moves particles and emits new ones. In a late frame the living particles are advanced before new
 * ones are added, so a new particle is first drawn where it was emitted. Emission over time and
 * bursts both go through emitAt, which draws the random values, and emit, which keeps the limit.
 * play, stop and clear reach the whole tree below the object, while the remaining methods act on
 * one system.
 */
#include "engine/render/particles.hpp"

#include "engine/scene/game.hpp"
#include "engine/scene/object.hpp"

namespace rw {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0}; // m/s²

/// Evenly spread over the cap of the sphere round the z axis.
Vec3 directionInCone(Random& random, float angle) {
    // Equal steps in z cut equal areas from a sphere, so drawing z instead of the angle avoids
    // crowding round the axis. At 180 degrees z runs from -1 to 1, the whole sphere.
    const float z = random.range(std::cos(radians(angle)), 1);
    const float around = random.range(0, 2 * kPi);
    const float radius = std::sqrt(std::max(0.0f, 1 - z * z));
    return {radius * std::cos(around), radius * std::sin(around), z};
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

void ParticleSystem::play() {
    for (const Ref<ParticleSystem>& system : object().getAllInTree<ParticleSystem>(Search::All))
        if (!system->playing_ || !system->settings.looping)
            system->start();
}

void ParticleSystem::stop() {
    for (const Ref<ParticleSystem>& system : object().getAllInTree<ParticleSystem>(Search::All))
        system->playing_ = false;
}

void ParticleSystem::clear() {
    for (const Ref<ParticleSystem>& system : object().getAllInTree<ParticleSystem>(Search::All))
        system->particles_.clear();
}

void ParticleSystem::emit(const Particle& particle) {
    if (std::ssize(particles_) < settings.maxParticles)
        particles_.push_back(particle);
}

void ParticleSystem::onCreate() {
    random_ = Random(order() + 1);
}

void ParticleSystem::onEnable() {
    Listed::onEnable();
    if (playing_ || settings.playOnEnable)
        start();
}

void ParticleSystem::onDisable() {
    Listed::onDisable();
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::onLateFrame() {
    if (!playing_ && particles_.empty())
        return;
    const float dt = game().clock().deltaTime();
    advance(dt);
    if (playing_)
        emitOverTime(dt);
}

void ParticleSystem::start() {
    playing_ = true;
    if (!running())
        return; // onEnable starts it.
    playTime_ = owed_ = 0;
    lastOrigin_ = object().position();
    for (int i = 0; i < settings.burst; ++i)
        emitAt(lastOrigin_);
}

void ParticleSystem::advance(float dt) {
    // Local particles keep their velocities in the object's axes, so gravity has to be turned into
    // those.
    const Vec3 gravity = settings.localSpace ? object().toLocalDirection(kGravity) : kGravity;
    const Vec3 fall = gravity * (settings.gravity * dt);
    // An exponential makes drag independent of the frame rate: two steps of half the time multiply
    // to the same factor as one whole step.
    const float kept = std::exp(-settings.drag * dt);
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::emitOverTime(float dt) {
    // Without looping, the last frame earns only what is left of the duration: at 0.9 s of 1 s, a
    // frame of 0.2 s counts as 0.1 s.
    owed_ += settings.rate * (settings.looping ? dt : std::min(dt, settings.duration - playTime_));
    const int count = int(owed_);
    // Only whole particles are paid out. At 10 per second and frames of 0.016 s, 0.16 is earned
    // per frame, so the first appears in the seventh and 0.12 stays owed.
    owed_ -= float(count);
    // Spread along the way that the object came, so that a fast emitter leaves a trail and not a row of clumps.
    const Vec3 origin = object().position();
    for (int i = 1; i <= std::min(count, settings.maxParticles); ++i)
        emitAt(lerp(lastOrigin_, origin, float(i) / float(count)));
    lastOrigin_ = origin;
    playTime_ += dt;
    playing_ = settings.looping || playTime_ < settings.duration;
}

void ParticleSystem::emitAt(Vec3 origin) {
    const auto draw = [&](ParticleSettings::Range range) { return random_.range(range.min, range.max); };
    const Vec3 offset = (Vec3{random_.value(), random_.value(), random_.value()} - 0.5f) * settings.boxSize;
    const Vec3 direction = directionInCone(random_, settings.coneAngle);
    // A local system ignores the origin, as its particles are already relative to the object.
    const Pose frame = settings.localSpace ? Pose{} : Pose{origin, object().rotation()};
    emit({.position = frame.position + frame.rotation * offset,
          .velocity = frame.rotation * direction * draw(settings.speed),
          .lifetime = draw(settings.lifetime),
          .size = draw(settings.size),
          .rotation = random_.range(0, 360),
          .spin = draw(settings.spin),
          .color = settings.color});
}

} // namespace rw
