#pragma once

#include "cockpit/road_test/route_progress.hpp"

namespace rw {

/// Says what the examiner expects before it can cost a point: several of the rules are stricter than habit. It only
/// reads the game, and only speaks up in the test.
class Coach final : public Checker {
public:
    Ref<RouteProgress> route;
    Ref<Object> briefing; ///< The card of rules, shown until the car moves off.
    Ref<ui::Text> tip;

    void onFrame() override;

private:
    /// The end of a term "coach.<tip>"; empty is none.
    using Tip = std::string_view;

    Tip choose() const;
    Tip forLeavingCentre() const;
    Tip forWaiting(const RouteLeg* leg) const;
    Tip forDistance() const;
    // `ahead` is the metres to the leg's line, and `across` those to the right of the road's middle.
    Tip forLateGreen(const RouteLeg& leg, float ahead) const;
    Tip forRedLight(const RouteLeg& leg, float ahead) const;
    Tip forSignal(const RouteLeg& leg, float ahead) const;
    Tip forTurn(const RouteLeg& leg, float ahead) const;
    Tip forLane(const RouteLeg& leg, float ahead, float across) const;

    Tip shown_;
    float stoodInGear_ = 0; ///< s
};

} // namespace rw
