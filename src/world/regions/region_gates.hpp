// The gates between the city and the regions round it. Only one side of a gate exists at a time.
#pragma once

#include "world/player_contact.hpp"

namespace rw {

/// Takes the player's vehicle out of an object that is about to be hidden: it may have been one of the traffic.
void keepPlayerOutOf(const Object& hidden, const Collider& player);

/// Stops the game with a prompt when the player's vehicle has passed through. Its z axis points out of the city.
class RegionGate : public Script {
public:
    struct Kind {
        std::string_view resource;
        std::string_view outButton, backButton;
        bool keepsCityCopy = false; ///< Then nothing changes either until the button is pressed.
    };

    Ref<Object> CityOff;
    std::vector<Ref<Object>> seas;     ///< Hidden and shown with the city.
    Ref<Object> prompt;                ///< "menuback", with "WaitText" and both buttons.
    Ref<Object> outButton, backButton; ///< Of the prompt.
    float sight = 290;                 ///< m that are seen on either side

    const Kind& kind() const { return kind_; }
    void CityChk(const Collider& leaving);
    /// The buttons.
    void enterRegion();
    void CityOn();

    void onTriggerExit(Collider& other) override { CityChk(other); }
    void onLateFrame() override;
    void onDestroy() override;

protected:
    explicit RegionGate(const Kind& kind) : kind_(kind) {}

    virtual void freeze(bool frozen);

private:
    void showCity(bool shown);
    void closePrompt();

    Kind kind_;
    Ref<Object> region_;
    bool waiting_ = false;
};

class CrossOnOff2 final : public RegionGate {
public:
    CrossOnOff2() : RegionGate({"SummerM", "SummerBtn", "CityOnBtn"}) {}

protected:
    void freeze(bool frozen) override;

private:
    void animateGasWorkers(bool enabled);
};

struct CrossOnOff_CityWay final : RegionGate {
    CrossOnOff_CityWay() : RegionGate({"CityHighWay", "CityHighWayBtn", "CityOnBtn"}) {}
};

struct GinungMapOnOff final : RegionGate {
    GinungMapOnOff() : RegionGate({"GinungMap", "GinungOnBtn", "CityOnBtn2", true}) {}
};

/// A second volume of the mountain's gate.
class CrossOnOff4 final : public Script {
public:
    Ref<CrossOnOff2> imt2;

    void onTriggerExit(Collider& other) override { imt2->CityChk(other); }
};

/// Swaps the city's traffic and sights for the ring road's. Its object may have several volumes, which count as one.
class RingRoadCollider final : public Script {
public:
    struct JunctionSet {
        Ref<Object> set;
        Pose onRing, inCity;
    };

    std::vector<JunctionSet> sets;
    std::vector<Ref<Object>> ringRoad; ///< Its cars and objects.
    std::vector<Ref<Object>> city;     ///< Its cars, and what is only seen from there.

    void onTriggerEnter(Collider& other) override { onTriggerStay(other); }
    void onTriggerStay(Collider& other) override;
    void onPhysicsStep() override;

private:
    void swap(bool onRing);

    int stepsLeft_ = 0; ///< Until the player counts as gone.
};

} // namespace rw
