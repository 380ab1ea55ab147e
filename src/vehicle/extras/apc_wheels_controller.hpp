#pragma once

#include <array>
#include <vector>

#include "engine/scene/script.hpp"

namespace rw {

class AudioSource;
class Body;
class ParticleSystem;
class Wheel;

/// The armoured eight-wheeler, driven by the two axes. Its object has the Body and the engine's AudioSource.
class APCWheelsController final : public Script {
public:
    struct RoadWheel {
        Ref<Wheel> collider;
        Ref<Object> visible;
    };

    /// From the front axle back, the driver's side first. The first two axles steer.
    std::array<RoadWheel, 8> wheels;
    std::vector<Ref<ParticleSystem>> wheelsDerbis; ///< The dust that the wheels throw.
    float maxSteerAngle = 30;                      ///< Degrees
    float motorForce = 50;                         ///< N·m on each wheel
    float wheelRotationSpeed = 3;                  ///< 1/s at which the steering follows the input
    float rotateImpulse = 2;                       ///< N·s of each righting push

    void onStart() override;
    void onPhysicsStep() override;

private:
    void driveWheels(float steering, float throttle);
    void right();
    void throwDust(bool forward);
    void soundEngine(float throttle);

    Ref<AudioSource> audioData;
    Ref<Body> rb;
    float m_steeringAngle = 0; ///< Degrees
    float timer = 0;           ///< s until it may be pushed upright again
};

} // namespace rw
