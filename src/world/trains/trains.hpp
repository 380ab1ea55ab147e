// Scenery trains. They are moved objects and no bodies; their limits are in the space of their parent, whose scale
// therefore sets the length of the line.
#pragma once

#include "engine/animation/animator.hpp"
#include "world/player_contact.hpp"

namespace rw {

/// Two trains and where each starts again.
class TrainPair : public Script {
public:
    Ref<Object> Train, Train2;
    Ref<Object> TrainOriginPosition, TrainOriginPosition2;
    float Velocity = 14; ///< m/s
};

/// A pair that runs towards each other, each to its own left. The first to finish waits for the other.
class PairedTrains : public TrainPair {
public:
    float Velocity2 = 14; ///< m/s

protected:
    void run();
    /// The ends are local x.
    void restartAt(float end, float end2);

private:
    bool moveon1 = false, moveon2 = false; ///< That train waits at its start.
};

/// The first train works a level crossing.
class TrainMove final : public PairedTrains {
public:
    Ref<Object> TrainUpLight, TrainLightLeft, TrainLightRight;
    Ref<Object> TrainUpLight2, TrainLightLeft2, TrainLightRight2;
    Ref<Animator> anim, anim2; ///< The barriers.
    bool turn = false;         ///< The crossing is closed.

    void onFrame() override;

private:
    void setClosed(bool closed);
    void flash(bool left, bool right);
};

class TrainMovePlayground final : public PairedTrains {
public:
    void onFrame() override;
};

/// Two shuttles that never wait.
class TrainMove_Airport final : public TrainPair {
public:
    void onFrame() override;
};

/// Runs a train set while the player is near.
class TrainCollider final : public PlayerTrigger {
public:
    Ref<Object> TrainSet;

private:
    void onPlayerEnter() override { TrainSet->show(); }
    void onPlayerExit() override { TrainSet->hide(); }
};

class TrainOnInvoke final : public Script {
public:
    Ref<Object> TrainSet;

    void onStart() override {
        after(10, "TrainOn", [this] { TrainSet->show(); });
    }
};

/// Throws the car that it hits.
class TrainAccident : public Script {
public:
    void onTriggerEnter(Collider& other) override { hurl(other); }
};

class PoliceCollider final : public TrainAccident {};

/// Puts an object on a carrier, or takes it off, when anything enters.
class MoveToTrain : public Script {
public:
    Ref<Object> ChildObject, ParentObject;
    Ref<Object> Position; ///< Where the child is put.
    int PositionData = 0; ///< 0 attaches; any other value detaches.

    void onTriggerEnter(Collider&) override { put(PositionData == 0 ? ParentObject.get() : nullptr); }

protected:
    void put(Object* parent);
};

/// Takes it off when anything leaves.
class MoveToTrain1 final : public MoveToTrain {
public:
    void onTriggerEnter(Collider&) override {}
    void onTriggerExit(Collider&) override { put(nullptr); }
};

} // namespace rw
