// The vehicles that take the player's along while it stands in their trigger.
#pragma once

#include "engine/ui/graphics.hpp"
#include "world/carriers/waypoints.hpp"
#include "world/player_contact.hpp"

namespace rw {
namespace Tovarin {

/// The cargo plane.
class Airplane final : public PlayerTrigger {
public:
    Ref<Object> anotherColl; ///< Its other trigger, off while the car is aboard.
    Ref<Object> ParentObject;
    Ref<Object> ChildObject, ChildObject2; ///< The car, and its cameras.
    Ref<Object> ChildObject3;              ///< Carried in their place while ChildObject4, the motorbike, is active.
    Ref<Object> ChildObject4;
    Ref<WaypointsTraveler> planesc;
    Ref<AudioSource> Audio1;
    Ref<Animator> anim;      ///< The ramp.
    bool DoorChk = false;    ///< The ramp is open.
    bool DoorTimeChk = true; ///< Its button may be used.
    ui::Sprite Dooroff, Dooron;
    Ref<ui::Image> Doorobject;
    Ref<Object> PlaneDoorbutton;
    Ref<Object> MainCar, Plane;
    float Cardistance = 0; ///< m², between those two

    void Door();
    void DoorTime() { DoorTimeChk = true; }
    /// The crew shuts the ramp for a flight, and opens it after the landing.
    void setFlying(bool flying);
    void onFrame() override;

private:
    void onPlayerEnter() override;
    void onPlayerExit() override;
    void noteRamp(bool open);
    bool carriesBike() const { return ChildObject4 && ChildObject4->active(); }
};

/// The monorail's platform, which carries the first active of two objects.
class MonorailUp final : public PlayerTrigger {
public:
    Ref<Object> ChildObject, ChildObject2, ParentObject;

private:
    void onPlayerEnter() override { carry(ParentObject.get()); }
    void onPlayerExit() override { carry(nullptr); }
    void carry(Object* carrier);
};

} // namespace Tovarin

/// The ferry.
class BoatMove final : public PlayerTrigger {
public:
    Ref<Object> Boat, BoatOriginPosition, ChildObject, ParentObject;
    float Velocity = 3; ///< m/s

    void onFrame() override;

private:
    void onPlayerEnter() override;
    void onPlayerExit() override;
};

/// Switches a platform's trigger off while it travels empty, or its front edge would snatch a waiting car.
class BoardingGate final : public Script {
public:
    Ref<Tovarin::WaypointsTraveler> ride;
    Ref<Tovarin::MonorailUp> platform;
    Ref<Collider> trigger;

    void onFrame() override;
};

/// Hangs level, however its parent pitches.
class Gimbal final : public Script {
public:
    void onFrame() override { object().setRotation(euler(0, headingOf(object().parent()->forward()), 0)); }
};

} // namespace rw
