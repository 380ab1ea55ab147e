#pragma once

#include <functional>

#include "engine/scene/script.hpp"

namespace rw {

class AICAR;
class Character;
class FindDistanceObj;
class TrafficCockpit;

/// On a traffic car: hands it to the player who walks up to its door, and parks it when they leave.
class AiCarEnterCol final : public Script {
public:
    Ref<AICAR> Amt;
    Ref<TrafficCockpit> cockpit;
    Ref<Object> ParentAICar;    ///< Its manager in the traffic, which goes when it is first taken.
    Ref<Collider> TurnOnOffCol; ///< The trigger at its doors.
    Ref<FindDistanceObj> claim; ///< Shown while it is the player's.
    Vec3 wayOut;                ///< On the ground beside it and outside the trigger, in its own space.
    bool SpeedSet = false;      ///< A fast car.
    float chaseDistance = 5.6f; ///< m behind its origin, for the chase view
    float chaseHeight = 1.6f;   ///< m above its origin
    /// Called once: gives it what only a driven car needs, and returns its engine's sound.
    std::function<Ref<Object>()> equip;

    void ExitAICar();

    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void board(Character& character);

    Ref<Character> CharacterObj;
    Ref<Object> CarSound;
};

} // namespace rw
