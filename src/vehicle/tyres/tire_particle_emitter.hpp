#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/script.hpp"

namespace rw {
class ParticleSystem;
}

namespace rw::Zorvik2 {

/// All the tyre smoke of a scene. It is on the ParticleSystem's object, which emits nothing by itself.
class TireParticleEmitter final : public Script {
public:
    /// What a puff's life follows, besides the pressure.
    enum class Mode { PressureAndSkid = 0, PressureAndVelocity = 1 };
    static constexpr float kNothingEmitted = -1;

    Mode mode = Mode::PressureAndSkid;
    float emissionRate = 10; ///< Particles for each call.
    float emissionShuffle = 0;
    float maxLifetime = 7;                   ///< s
    float minVelocity = 1, maxVelocity = 15; ///< m/s
    float tireVelocityRatio = 0.5f;
    Color Color1 = kWhite, Color2{0.5f, 0.5f, 0.5f, 1};
    bool randomColor = false; ///< A blend of the two, in place of the first.

    /// Returns the time to pass next as `lastParticleTime`.
    float EmitParticle(Vec3 position, Vec3 wheelVelocity, Vec3 tireVelocity, float pressureRatio, float intensityRatio,
                       float lastParticleTime);

    void onEnable() override;

private:
    Ref<ParticleSystem> particles_;
};

} // namespace rw::Zorvik2
