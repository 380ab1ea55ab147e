// Bringing the players' cars into an online race.
#pragma once

#include "common/car_slot.hpp"
#include "engine/net/transform_sync.hpp"
#include "multiplayer/online/session.hpp"

namespace rw {

class AudioSource;
class Body;
class Text3D;

/// Creates the local player's rig for the whole room; without a room, the scene's own.
class PlayerSpawner final : public NetworkScript {
public:
    TemplatePtr playerPrefab;
    std::vector<Ref<Object>> spawnPoints; ///< Pole position first.
    Ref<Object> CarLoading;

    void onCreate() override;

private:
    void spawn();
};

/// Marks the local player as ready.
class PlayersReadyManager final : public NetworkScript {
public:
    void onCreate() override;
};

/// Switches on the stream of a rig's pose.
class LumeqViewOn final : public Script {
public:
    Ref<net::TransformSync> myView2;

    void onEnable() override { myView2->setEnabled(true); }
};

/// Tags other players' cars as traffic, and an offline car by its mode.
class TagNameChange final : public NetworkScript {
public:
    void onStart() override;
};

/// Shows the star count on the local rig; on another player's, the name and nothing that only a driver needs.
class SecondPlayerChk final : public Script {
public:
    Ref<Text3D> label, ScoreText;
    std::vector<Ref<Object>> ownerOnly;

    void onStart() override;
};

/// Makes another player's vehicle look and sound driven, from nothing but the way that it moves.
class RemoteVehicle final : public Script {
public:
    Ref<net::TransformSync> motion;
    std::vector<Ref<Object>> steeredWheels, otherWheels;
    float wheelRadius = 0.33f, wheelbase = 2.7f; ///< m
    Ref<Object> brakeLamps;                      ///< Optional.
    Ref<Object> leaning;                         ///< What leans into bends, if anything does.
    Ref<AudioSource> engine;

    void onPhysicsStep() override;

private:
    float heading_ = 0, spin_ = 0; ///< Degrees
    float speed_ = 0;              ///< m/s, smoothed
    float yawRate_ = 0;            ///< rad/s, smoothed
};

/// A camera that trails the local player's car.
class CarCameraMP final : public Script {
public:
    float posX = 0, posY = 0, posZ = 0;                   ///< m along its own axes, each physics step
    float rotX = 0;                                       ///< Degrees of pitch, each physics step
    float rotationThreshold = 1;                          ///< m/s from which it looks the way that the car moves
    float cameraStickiness = 10, cameraRotationSpeed = 5; ///< 1/s

    void onStart() override;
    void onPhysicsStep() override;

private:
    Ref<Object> PlayerCar;
    Ref<Body> carPhysics;
};

/// Shows a part of the city while the local car is inside the trigger.
class CityCollider_Multi final : public Script {
public:
    Ref<Object> City;

    void onTriggerEnter(Collider& other) override { show(other, true); }
    void onTriggerExit(Collider& other) override { show(other, false); }

private:
    void show(const Collider& other, bool shown);
};

} // namespace rw
