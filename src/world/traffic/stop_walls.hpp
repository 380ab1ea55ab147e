// Traffic does not look at lights. Each lane has an unseen wall at its stop line, which one of these raises and lowers.
#pragma once

#include <span>

#include "engine/scene/script.hpp"
#include "world/traffic/lane_code.hpp"

namespace rw {

class TrafficLight;

class StopWallPoller : public Script {
public:
    Ref<Object> CollinderN; ///< The wall; not the poller's own object.
    LaneCode CollName = LaneCode::None;

    virtual void Corout() = 0;

    void onStart() override;
};

/// Follows a traffic light.
class LightPoller : public StopWallPoller {
public:
    /// A phase that is not listed leaves the wall as it is.
    struct Rule {
        std::vector<LaneCode> lanes;
        float open = 0;
        std::vector<float> closed;
    };

    Ref<TrafficLight> imtS;

    void Corout() override;

protected:
    static std::span<const Rule> fourWayRules();
    static std::span<const Rule> threeWayRules();

    explicit LightPoller(std::span<const Rule> rules) : rules_(rules) {}

private:
    std::span<const Rule> rules_;
};

/// For a SignLightAniILBAN.
struct AiCarStopCollUp final : LightPoller {
    AiCarStopCollUp() : LightPoller(fourWayRules()) {}
};
/// For a SignLightAniDONGSI1.
struct AiCarStopCollUp2 final : LightPoller {
    AiCarStopCollUp2() : LightPoller(fourWayRules()) {}
};
/// For a SignLightAniDONGSI2.
struct AiCarStopCollUp3 final : LightPoller {
    AiCarStopCollUp3() : LightPoller(fourWayRules()) {}
};
/// For a SignLightAni_3Way_L.
struct AiCarStopCollUp3Way4_2 final : LightPoller {
    AiCarStopCollUp3Way4_2() : LightPoller(threeWayRules()) {}
};

/// Opens a right-turn lane while a lamp is lit.
class AiCarStopColl final : public StopWallPoller {
public:
    Ref<Object> WalkSignDown; ///< The don't-walk lamp of the crossing that the lane turns over.

    void Corout() override;
};

/// Raises a wall while the player, who has the right of way, is in this trigger.
class GiveWay final : public Script {
public:
    Ref<Object> wall;

    void onTriggerEnter(Collider&) override { wall->show(); }
    void onTriggerExit(Collider&) override { wall->hide(); }
    void onEnable() override { wall->hide(); }
};

} // namespace rw
