// Small things that make the open world move. Each changes only its own objects.
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/particles.hpp"
#include "world/player_contact.hpp"

namespace rw {

class GearSwich;

/// Swaps two sections for the car under test.
class WayOnOff final : public Script {
public:
    Ref<Object> WayOn, WayOff;

    void onTriggerEnter(Collider& other) override;
};

/// Shows a section while the car under test is inside.
class WayOnOff2 final : public Script {
public:
    Ref<Object> WayOnOff;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// A stranded whale, which swims off once it has been pushed into the sea.
class WhaleLive final : public Script {
public:
    Ref<Animator> anim;
    Ref<CapsuleCollider> Ccol;
    Ref<Body> rb;

    void onFrame() override;

private:
    bool Anichk = false; ///< It has dived.
};

/// A garage door.
class AutoDoor final : public PlayerTrigger {
public:
    Ref<Animator> anim1;
    bool DoorChk = false;    ///< It is open.
    bool DoorTimeChk = true; ///< It may move.

private:
    void onPlayerEnter() override { setOpen(true); }
    void onPlayerExit() override { setOpen(false); }
    void setOpen(bool open);
};

/// A fan that turns while the player's engine runs.
class BigPanCar final : public Script {
public:
    float speedpan = 1; ///< Degrees/s
    float y = 0, z = 0; ///< Degrees; z runs.
    Ref<GearSwich> imt2;

    void onFrame() override;
};

/// A fan that always turns, about its x axis.
class BigPanPlay final : public Script {
public:
    Ref<Object> pan;
    float speedpan = 1; ///< Degrees/s
    float y = 0;        ///< Degrees

    void onFrame() override;

private:
    float x = 0; ///< Degrees
};

/// A board that bends away from the car, and springs back.
class TreeBillboard final : public Script {
public:
    int hitCount = 0;     ///< Degrees of the latest bending step.
    bool onetime = false; ///< It is springing back.

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider&) override { springBackSoon(); }

private:
    void springBackSoon() { after(0.1f, "Bongreturn", &TreeBillboard::Bongreturn); }
    void Bongreturn();
    void bend(int angle);

    int bent_ = 0; ///< Degrees; the steps add up to more than the ground lets it show.
};

/// Moves the player's vehicle to another place.
class CarMovePoint final : public Script {
public:
    Ref<Object> MainCar, Position;

    void onStart() override;
    void onTriggerEnter(Collider& other) override;

private:
    bool onMotorbike_ = false;
};

/// Explodes whenever something tagged "Bullet" hits it.
class Barrel final : public Script {
public:
    Ref<ParticleSystem> explosion;
    TemplatePtr explosionSource; ///< What `explosion` is a copy of.

    void onCollisionEnter(const Collision& collision) override;
};

class Breakable final : public Script {
public:
    float restoreTime = 5; ///< s

    void Break();
    void onFrame() override;

private:
    void setWhole(bool whole);

    float timer = 0; ///< s until it is restored
    bool restored = true;
};

/// Blinks a camera's lamp.
class CCTV final : public Script {
public:
    Ref<Object> Sign1;

    void onEnable() override;
    void onDisable() override { cancelAllCalls(); }
};

/// Lets the small planting below its object be seen from far off.
class TerrainDetails final : public Script {
public:
    void onStart() override;
};

// Marks without behaviour.
class CommonOnScreenControl final : public Script {};
class NewBehaviourScript final : public Script {};
class PathScript final : public Script {};

} // namespace rw
