#pragma once

#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/scene/script.hpp"

namespace rw {

class Body;
class CarControleScriptAndroid;
class Light;
class ParticleSystem;

/// Where a hovercraft's inputs come from: the car's own pedals and wheel, or Pelvo_HovercraftMobileButtons.
enum class ControllerType { KeyboardController = 0, MobileUIController = 1, MobileMirloController = 2 };

/// What a scene's hovercraft announce: scene.shared<HovercraftEvents>().
struct HovercraftEvents {
    Event<> OnPelvoSpawned;
};

/// Carries the body on its object on four sprung thrusters, and drives it by thrust and torque.
class Pelvo_HovercraftController final : public Script {
public:
    static constexpr float kFullSpring = 10000; ///< N/m
    static constexpr float kFullDamper = 1000;  ///< N·s/m

    Ref<Object> COM; ///< The centre of mass, where the thrust acts.
    /// Each looks down, along its z axis. Hovering shows the first four.
    std::vector<Ref<Object>> stabilizerThrusters;
    TemplatePtr thrusterGroundSmoke; ///< Optional.
    std::vector<Ref<ParticleSystem>> thrusterParticles;
    std::vector<Ref<Light>> particleLights;

    ControllerType _controllerType = ControllerType::KeyboardController;
    bool canControl = true;
    bool engineRunning = true;
    bool Airmode = false;                         ///< Lift builds up; otherwise it fades.
    float stabilizerConstant = kFullSpring;       ///< Of every thruster.
    float stabilizerDamperConstant = kFullDamper; ///< Likewise.
    float stableHeight = 3;                       ///< m; the thrusters' rest length
    float motorTorque = 20000;                    ///< N of thrust
    float steerTorque = 5000;                     ///< N·m of yaw and of roll
    /// The share of the thrust, by km/h.
    std::vector<Keyframe<float>> engineTorqueCurve{{0, 1}};
    float maximumSpeed = 250;         ///< km/h
    float stability = 0.5f;           ///< How far ahead the stabiliser looks.
    float reflection = 100;           ///< The root of the stabiliser's strength in N·m.
    float maximumAngularVelocity = 2; ///< rad/s

    float gasInput = 0;
    float steerInput = 0;
    float speed = 0; ///< km/h

    /// Switches hovering on or off.
    void Airm();

    void onStart() override;
    void onPhysicsStep() override;
    void onFrame() override;

private:
    void swapSounds();
    void readCar();
    void pushAndSteer();
    float thrustDirection(float forwardVelocity) const;
    void stabilise();
    void showEffects();
    void placeSmoke(const Object& thruster, ParticleSystem& smoke);
    void rampLift();

    Ref<CarControleScriptAndroid> m_Plane2; ///< Empty on a craft that is no car.
    Ref<Body> rigid;
    std::vector<Ref<ParticleSystem>> _thrusterSmoke;
};

/// A spring and damper between one point of a hovercraft and the ground below it.
class Pelvo_Thruster final : public Script {
public:
    float fuelInput = 1; ///< The share of its force that acts.

    void onCreate() override;
    void onPhysicsStep() override;

private:
    Ref<Pelvo_HovercraftController> hoverController;
    Ref<Body> rigid;
    float currentLenght = 0; ///< m of compression
};

} // namespace rw
