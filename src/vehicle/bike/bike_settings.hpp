// What a scene tells a motorbike: its parts and its tuning. Its speeds are in a unit of its own, 2.7 times m/s.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particles.hpp"
#include "engine/scene/scene.hpp"

namespace rw::Zorvik2 {

enum class ControlMode {
    simple = 1, ///< The arrow keys, Space and Shift.
    touch = 2,  ///< What the on-screen buttons write.
};

struct ConnectWheel {
    Ref<Object> wheelFront, wheelBack; ///< The visible wheels, each with a collider for when the bike has fallen.
    Ref<Object> AxleFront, AxleBack;   ///< What carries them; these slide along their parents' y axes.
};

struct WheelSetting {
    float Radius = 0.3f;   ///< m
    float Weight = 1000;   ///< kg
    float Distance = 0.2f; ///< m of suspension travel
};

struct BikeWheels {
    ConnectWheel wheels;
    WheelSetting setting;
};

struct BikeLights {
    std::vector<Ref<SpriteRenderer>> brakeLights; ///< Their alpha is their intensity.
};

struct BikeSounds {
    Ref<AudioSource> IdleEngine, LowEngine, HighEngine; ///< Loops: at rest, off the throttle and on it.
    Ref<AudioSource> lowCrash, nitro, switchGear;
};

struct BikeParticles {
    TemplatePtr brakeParticlePrefab;                    ///< A wheel's dust or smoke; may be unset.
    Ref<ParticleSystem> shiftParticle1, shiftParticle2; ///< The nitro's flames.
};

/// A kind of ground.
struct HitGround {
    std::string tag{Object::kUntagged};
    bool grounded = false; ///< It throws dust.
    Color brakeColor;
};

struct BikeSetting {
    std::vector<HitGround> hitGround;
    Ref<Object> bikerMan;                      ///< What the camera watches after a fall.
    std::vector<Ref<Object>> cameraSwitchView; ///< The fixed viewpoints.
    Ref<Object> MainBody;                      ///< All that is seen. It leans and lifts about its origin.
    Ref<Object> bikeSteer;                     ///< The handlebar; may be empty.

    float maxWheelie = 40;         ///< Degrees
    float speedWheelie = 30;       ///< Degrees/s at speed 50
    float slipBrake = 3;           ///< What divides the back tyre's grip when it is braked against the throttle.
    float springs = 35000;         ///< N/m
    float dampers = 4000;          ///< N·s/m
    float bikePower = 120;         ///< N·m
    float shiftPower = 150;        ///< N·m with nitro
    float brakePower = 8000;       ///< N·m
    float coastBrake = 3000;       ///< N·m on each wheel while the throttle is shut
    Vec3 shiftCentre{0, -0.6f, 0}; ///< The centre of mass while it is ridden.
    float maxSteerAngle = 30;      ///< Degrees; also the speed up to which all of it is allowed
    float maxTurn = 1.5f;          ///< Degrees of lean for each degree of handlebar
    float shiftDownRPM = 1500, shiftUpRPM = 4000, idleRPM = 700;
    float stiffness = 1; ///< Of the tyres' friction curves.
    bool automaticGear = true;
    std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f}; ///< Ratios, reverse first.
    float LimitBackwardSpeed = 60, LimitForwardSpeed = 220;
};

} // namespace rw::Zorvik2
