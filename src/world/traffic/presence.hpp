// Which traffic exists. Only the cars near the player do; the rest are hidden and cost next to nothing.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "common/mode.hpp"
#include "engine/scene/script.hpp"

namespace rw {

class AICAR;
class CarDistanceLink;

/// Shows one car while it is at a middle distance, and takes it back to its start when it is far.
class DistanceManager : public Script {
public:
    Ref<Object> MainCar;     ///< Where the player is.
    Ref<Object> AICarObject; ///< Not the manager's own object, which must stay active.
    float Cardistance = 0;   ///< m² at the last poll

    void AIMove();

    void onDisable() override;

protected:
    using Intervals = std::array<float, 6>; ///< s between polls, for each band of distance

    DistanceManager(float hiddenBeyond, const Intervals& intervals)
        : hiddenBeyond_(hiddenBeyond), intervals_(intervals) {}

    void manageFrom(const Pose& start);

private:
    void putBack();

    float hiddenBeyond_; ///< m²
    Intervals intervals_;
    Pose start_;
    float firstCut_ = 0; ///< Of the interval, taken off the first wait only.
};

/// In town: the car starts where the manager stands, and lasts to 141 m.
class AICARM final : public DistanceManager {
public:
    AICARM() : DistanceManager(20000, {0.21f, 0.22f, 0.53f, 2.54f, 3.55f, 4.56f}) {}

    void onEnable() override;
};

/// On the ring road: the car starts where it stands, and lasts to 837 m.
class AICARM_RingWay final : public DistanceManager {
public:
    AICARM_RingWay() : DistanceManager(700000, {0.21f, 0.22f, 0.53f, 0.54f, 0.55f, 0.56f}) {}

    void onEnable() override { manageFrom(AICarObject->pose()); }
};

/// The managers show nothing near the player, so this fills the streets there, in the first frame.
class FirstTraffic final : public Script {
public:
    Ref<CarDistanceLink> player;
    Ref<Object> managers; ///< Hidden until it is known where the player is.

    void onEnable() override;

private:
    void fill();
};

/// Keeps a hidden car going round its loop without physics, and shows it while the player's zone touches this object.
class AICarOnOff final : public Script {
public:
    Ref<Object> AICarBody;
    Ref<AICAR> imt7;
    Ref<Object> pathGroup2; ///< Its descendants are the waypoints.
    std::size_t currentPathObj = 0;

    void GetPath();
    void AIMove();
    void Move();
    void GetSteer();

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void collectWaypoints(const Object& group);
    bool onItsLine() const;

    std::vector<Ref<Object>> path2;
    float rideHeight_ = 0; ///< m from the waypoints up to the car's origin
    bool wanted_ = false;  ///< The zone is here.
    bool shown_ = false;
};

/// Lets a car drive only while the player's zone touches this object.
class ScripOnOff final : public Script {
public:
    Ref<AICAR> CARscript;

    void WheelColOn();
    void WheelColOff();

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// Shows a standing vehicle while the player is within 110 m.
class StopTruckOnOff final : public Script {
public:
    Ref<Object> MainCar;
    Ref<Object> AICarBody;

    void AIMove();

    void onStart() override { every(0.1f, 0.2f, "AIMove", &StopTruckOnOff::AIMove); }

private:
    std::optional<bool> shown_;
};

/// Shrinks a car's model to nothing just short of where it appears and vanishes, so that neither is seen.
class DistanceFade final : public Script {
public:
    Ref<Object> MainCar;

    void onLateFrame() override;
};

} // namespace rw
