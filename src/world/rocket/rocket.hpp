// The launch site. Thrust is added in every frame and not in every step, so masses must suit 30 frames a second too.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/particles.hpp"
#include "world/player_contact.hpp"

namespace rw {

/// Something that changes for good when the stages separate.
class StagePart : public Script {
public:
    bool GoVar = false; ///< It has separated.

    void GoGoGo() { GoVar = true; }
};

/// Falls free.
class PhysicsSwitch final : public StagePart {
public:
    void onFrame() override;
};

/// Gets out of the way of the parts that fall.
class PhysicsSwitch2 final : public StagePart {
public:
    void onFrame() override;
};

/// Fires its own engine, along its z axis.
class ThrustParts final : public StagePart {
public:
    bool MainChk = false; ///< The part that keeps burning.
    float thrust = 50;    ///< N in each frame
    bool EngineOn = false;

    void onStart() override;
    void onFrame() override;

private:
    Ref<Body> rocket;
    Ref<Object> RocketFlame;
};

class ThrustMainBlock final : public Script {
public:
    float thrust = 50; ///< N in each frame
    bool EngineOn = false;
    Ref<AudioSource> engineSource;
    std::vector<Ref<ParticleSystem>> flames;
    Environment skyBoxMaterial = Environment::space();
    Ref<Object> CameraMan, CameraMan2; ///< The views before the launch.
    Ref<Object> CameraSpaceA;          ///< The view of it.
    Ref<Object> SunEarth, SunSpace;
    Ref<Object> SpaceCanvas;
    std::array<Ref<Object>, 5> SpaceMenu;
    std::array<Ref<ThrustParts>, 5> imt;
    std::array<Ref<PhysicsSwitch>, 5> imd;
    Ref<PhysicsSwitch2> imo1;

    /// The whole flight.
    void EngineStartGo();
    /// Only the engines.
    void EngineStart() { turnOn = true; }
    void ShowUI();

    void onStart() override { rocket = object().get<Body>(); }
    void onFrame() override;

private:
    Routine liftOff();
    void MoveSpace2();
    void MoveSpace3();

    Ref<Body> rocket;
    bool turnOn = false, turnOn2 = false; ///< The launch is asked for; it has begun.
    bool MenuChk = false;                 ///< The menus show.
};

class LaunchPadFlames final : public Script {
public:
    std::vector<Ref<ParticleSystem>> baseflames;

    void EngineStart() { turnon = true; }
    void onFrame() override;

private:
    bool turnon = false, turnon2 = false; ///< The flames are asked for; they burn.
};

class GoToSpace final : public PlayerTrigger {
public:
    Ref<ThrustMainBlock> imt;
    Ref<LaunchPadFlames> imt2;

private:
    void onPlayerEnter() override;
};

/// Fixes the vehicle to the deck for the flight, which would shake a motorbike off.
class LaunchClamp final : public PlayerTrigger {
public:
    Ref<Body> vehicle;

private:
    void onPlayerEnter() override { vehicle->setKinematic(true); }
};

/// The site as a whole.
class RoketCollider final : public PlayerTrigger {
public:
    DrivingCameras cameras;
    Ref<Object> RoketButton;

private:
    void onPlayerEnter() override;
    void onPlayerExit() override;
};

/// Puts the car on top of the rocket.
class UpToRoket final : public PlayerTrigger {
public:
    Ref<Object> ChildObject, ParentObject, TopPosition;

    void lift();

private:
    void onPlayerEnter() override { lift(); }
};

} // namespace rw
