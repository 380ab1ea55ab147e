#pragma once

#include <span>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/render/listed.hpp"
#include "engine/render/material.hpp"

namespace rw {

struct Particle {
    Vec3 position;      ///< World space, unless the system is local.
    Vec3 velocity;      ///< m/s
    float lifetime = 1; ///< s
    float size = 1;     ///< m
    float rotation = 0; ///< Degrees
    float spin = 0;     ///< Degrees/s
    Color color = kWhite;
    float age = 0; ///< s
};

struct ParticleSettings {
    /// A value drawn afresh for each particle.
    struct Range {
        float min = 0, max = 0;
    };

    /// Gives texture, blend and "_TintColor". Without a texture a particle is a soft round puff.
    MaterialPtr material;
    int maxParticles = 256;
    bool playOnEnable = true;
    bool looping = true;
    float duration = 1; ///< s of emission, if not looping
    float rate = 10;    ///< Particles/s
    int burst = 0;      ///< Particles at the moment of play().
    bool localSpace = false;

    // Particles leave a box round the object, in a cone about its z axis.
    Vec3 boxSize;         ///< m
    float coneAngle = 15; ///< Degrees from the axis; 180 is every way.
    Range lifetime{1, 1}; ///< s
    Range speed{1, 1};    ///< m/s
    Range size{1, 1};     ///< m
    Range spin;           ///< Degrees/s
    Color color = kWhite;

    // Over a particle's life.
    Color endTint{1, 1, 1, 0};
    float endScale = 1;
    float gravity = 0; ///< Share of the world's.
    float drag = 0;    ///< 1/s
    float stretch = 0; ///< s of its motion that a particle is drawn along, for sparks.
};

class ParticleSystem final : public Listed<ParticleSystem> {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    ParticleSettings settings;

    // These three also act on the systems below this object.
    void play();
    /// Ends emission; living particles go on.
    void stop();
    void clear();

    /// True while it emits by itself.
    bool isPlaying() const { return playing_; }
    /// Works whether it plays or not. Beyond `maxParticles` the particle is dropped.
    void emit(const Particle& particle);
    std::size_t particleCount() const { return particles_.size(); }
    std::span<const Particle> particles() const { return particles_; }

    void onCreate() override;
    void onEnable() override;
    void onLateFrame() override;
    void onDisable() override;

private:
    void start();
    void advance(float dt);
    void emitOverTime(float dt);
    void emitAt(Vec3 origin);

    std::vector<Particle> particles_;
    /// Its own, so that effects never change the numbers that the rules draw.
    Random random_;
    bool playing_ = false;
    float playTime_ = 0; ///< s
    float owed_ = 0;     ///< The fraction of a particle that the rate has earned so far.
    Vec3 lastOrigin_;
};

} // namespace rw
