// Places where something happens when a vehicle comes by.
#pragma once

#include "world/player_contact.hpp"

namespace rw {

class Animator;
class AudioSource;

/// Plays one state when the player comes and another when they go.
class AnimatedSpot : public PlayerTrigger {
public:
    Ref<Animator> anim;

protected:
    AnimatedSpot(std::string_view onEnter, std::string_view onLeave) : onEnter_(onEnter), onLeave_(onLeave) {}

    void onPlayerEnter() override;
    void onPlayerExit() override;

private:
    std::string_view onEnter_, onLeave_;
};

struct GateCollider final : AnimatedSpot {
    GateCollider() : AnimatedSpot("AirportGate", "AirportGateDown") {}
};
struct GateCollider1 final : AnimatedSpot {
    GateCollider1() : AnimatedSpot("AirportGate2", "AirportGateDown2") {}
};
struct VillaGateCollider final : AnimatedSpot {
    VillaGateCollider() : AnimatedSpot("HouseDoor", "HouseDoor2") {}
};
struct StairCarCollider final : AnimatedSpot {
    StairCarCollider() : AnimatedSpot("StairCarUp", "StairCar") {}
};

class SoundSpot : public PlayerTrigger {
public:
    Ref<AudioSource> SchoolSound;

protected:
    /// Unless it is still playing.
    void sound();
};

struct schoolRing final : SoundSpot {
    void onPlayerEnter() override { sound(); }
};
struct VillaToilet final : SoundSpot {
    void onPlayerExit() override { sound(); }
};

/// Lets the rocks fall, once.
class Stone_mountain final : public PlayerTrigger {
public:
    Ref<Object> Stones;
    Ref<AudioSource> RockSound;

protected:
    void onPlayerEnter() override;

private:
    bool RockChk = false; ///< They have fallen.
};

/// Any car brings the puppy out, for good.
class PuppyCollider final : public Script {
public:
    Ref<Object> Puppy;

    void onTriggerEnter(Collider& other) override;
};

class Lift : public PlayerTrigger {
public:
    Ref<Animator> Mcanim1;
    Ref<AudioSource> LiftSound;

protected:
    void travel(std::string_view state);

    bool DoorChk = false; ///< It has been set off, and is not ready again.
};

/// Goes down, once.
class Lift_Down final : public Lift {
protected:
    void onPlayerEnter() override;
};

/// Goes up, repairs the player's car and comes down again.
class Lift_UpDown final : public Lift {
public:
    Ref<AudioSource> RepairSound;

protected:
    void onPlayerEnter() override;

private:
    void DoorTime();
    void DoorTime2();
};

/// Throws whichever car enters it.
class WaterJumpCol final : public Script {
public:
    Ref<Object> Flybtn; ///< Shown from the first jump on.

    void onTriggerEnter(Collider& other) override;
};

/// An animal that climbs on to the player's truck.
class AnimalSpot : public Script {
public:
    Ref<Object> Horse_Island; ///< The animal where it grazes,
    Ref<Object> Horse_Truck;  ///< and on the truck.

protected:
    void board();
};

struct HorseEnter final : AnimalSpot {
    void onTriggerEnter(Collider&) override { board(); }
};
struct PigEnter final : AnimalSpot {
    void onCollisionEnter(const Collision& collision) override {
        if (collision.otherObject.hasTag(tag::FreeJuhang))
            board();
    }
};

/// The sunglasses that the driver's portrait wears until the world is entered again.
class SunglassChk final : public Script {
public:
    Ref<Object> Sunglass;

    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
};

} // namespace rw
