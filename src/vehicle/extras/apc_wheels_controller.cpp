/*
 * Drives an eight-wheeled vehicle from the two input axes. Each physics step sets the wheels,
 * pushes a tilted body back, switches the dust and eases the engine sound, in that order. onStart
 * has to find the Body and the AudioSource first, since the step uses both without a check.
 */
#include "vehicle/extras/apc_wheels_controller.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/wheel.hpp"
#include "engine/render/particles.hpp"

namespace rw {
namespace {

constexpr std::size_t kSteeredWheels = 4;
constexpr float kTolerableRoll = 20; // degrees
constexpr float kRightingPause = 1;  // s
constexpr float kIdleVolume = 0.2f, kFullVolume = 0.5f;
constexpr float kFullPitch = 1.5f;
constexpr float kSoundEasing = 0.1f; // for each step

} // namespace

void APCWheelsController::onStart() {
    rb = object().get<Body>();
    audioData = object().get<AudioSource>();
    audioData->volume = kFullVolume;
    audioData->play();
}

void APCWheelsController::onPhysicsStep() {
    const float throttle = input().axis(Axis::Vertical);
    driveWheels(input().axis(Axis::Horizontal), throttle);
    right();
    throwDust(throttle > 0);
    soundEngine(throttle);
}

void APCWheelsController::driveWheels(float steering, float throttle) {
    // With a step of 0.02 s and a rate of 3, each step covers 6 % of the angle still to go.
    m_steeringAngle = lerp(m_steeringAngle, maxSteerAngle * steering, deltaTime() * wheelRotationSpeed);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        Wheel& wheel = *wheels[i].collider;
        if (i < kSteeredWheels)
            wheel.steerAngle = m_steeringAngle;
        wheel.motorTorque = motorForce * throttle;
        wheels[i].visible->setPose(wheel.worldPose());
    }
}

void APCWheelsController::right() {
    if (timer > 0) {
        timer -= deltaTime();
        return;
    }
    // A lean of 30 degrees reads as 30 to one side and 330 to the other; both lie between 20 and
    // 340 and are pushed. Exactly 180 favours neither side, so it is left alone.
    const float roll = object().localEulerAngles().z;
    if (roll <= kTolerableRoll || roll >= 360 - kTolerableRoll || roll == 180)
        return;
    // Without this pause the impulses would be added again in the very next step.
    timer = kRightingPause;
    rb->addLocalForce(-kUp * rotateImpulse, ForceMode::Impulse);
    rb->addLocalForce(kRight * (roll < 180 ? rotateImpulse : -rotateImpulse), ForceMode::Impulse);
}

void APCWheelsController::throwDust(bool forward) {
    // The first system stands for the whole list, so play and stop are called only when the
    // throttle changes between forward and not.
    if (wheelsDerbis.empty() || wheelsDerbis.front()->isPlaying() == forward)
        return;
    for (const Ref<ParticleSystem>& dust : wheelsDerbis)
        forward ? dust->play() : dust->stop();
}

void APCWheelsController::soundEngine(float throttle) {
    AudioSource& engine = *audioData;
    // The easing is per step, not per second: from 0.5 towards the idle 0.2, the first step gives
    // 0.47.
    engine.volume = lerp(engine.volume, throttle > 0 ? throttle * kFullVolume : kIdleVolume, kSoundEasing);
    engine.pitch = lerp(engine.pitch, throttle > 0 ? kFullPitch : 1, kSoundEasing);
}

} // namespace rw
