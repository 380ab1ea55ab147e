// Where the player is, for the traffic: in the car, on the motorbike, on foot, or in a car taken from the traffic.
#pragma once

#include "engine/scene/script.hpp"

namespace rw {

/// Keeps its object on the child "CarDistanceObj_Car" of whatever the player controls.
class CarDistanceLink final : public Script {
public:
    Ref<Object> FindCar;    ///< What it follows.
    bool UpdateChk = false; ///< It has begun to.

    void CarBikeChk();
    void trdPerson();
    /// Back in their own car.
    void CarChk();
    void AICarChk() { UpdateChk = true; }
    /// From when the player takes a car of the traffic until they are back in their own, that stands where they left
    /// it, come what may: through a gate the ground under it goes.
    void leaveOwnCar(bool left);

    void onStart() override { after(0.5f, "CarBikeChk", &CarDistanceLink::CarBikeChk); }
    void onPhysicsStep() override;

private:
    void follow(std::string_view body);
};

/// On a child of a traffic car that is active while the player drives it: makes that car the player's.
class FindDistanceObj final : public Script {
public:
    Ref<CarDistanceLink> imtF;
    Ref<Object> AICar;
    Ref<Object> AICarCamera, AICarCamera2;

    void DisableObj() { imtF->trdPerson(); }

    void onEnable() override;
    void onDisable() override;
};

} // namespace rw
