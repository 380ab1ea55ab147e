#pragma once

#include <optional>
#include <vector>

#include "engine/scene/script.hpp"

namespace rw::Orlandex::Wayloom {

class Map;
class Navigator;

/// Gives the navigator its voice on the road: which way to go at the next junction of the route, and that the route
/// has been found anew when the car has left it.
class TurnAnnouncer final : public Script {
public:
    float announceDistance = 60; ///< m of route before a junction
    float turnAngle = 30;        ///< degrees between the ways in and out from which a junction is a turn
    float refindPause = 20;      ///< s in which a new route is announced only once

    void onCreate() override;
    void onFrame() override;

private:
    void followCar();
    void noticeNewRoute(const std::vector<int>& route);
    void announceNextJunction(const std::vector<int>& heard);

    Ref<Map> map_;
    Ref<Navigator> navigator_;
    std::optional<Vec2> lastPlace_; ///< px; where the car was
    std::optional<Vec2> heading_;   ///< The way it went from there, once it has moved far enough.
    Vec2 target_;                   ///< px; that of the route heard so far
    std::vector<int> heard_;        ///< That route's points.
    std::vector<int> route_;        ///< Its points ahead, found anew each frame in a kept buffer.
    std::optional<int> announced_;  ///< The junction last spoken of.
    float quiet_ = 0;               ///< s until another new route may be announced
};

} // namespace rw::Orlandex::Wayloom
