// The route uses some roads twice, and turns differently each time, so only one leg's guidance is live at a time.
#pragma once

#include <optional>
#include <vector>

#include "cockpit/road_test/checker.hpp"

namespace rw {

class TrafficLight;
class WalkSignal;

/// A straight road of the route, and what is to be done at its end.
struct RouteLeg {
    Ref<Object> gate;     ///< The volume at its start, with a LegGate.
    Ref<Object> guidance; ///< Holds its guidance triggers.

    Guidance manoeuvre = Guidance::Straight;
    /// Where the manoeuvre begins, in the middle of the road and looking along it: the stop line, the gap for a U-turn,
    /// or a gateway.
    Pose line;
    Vec2 lanes; ///< The lanes for it lie between these two distances, in metres to the right of `line`.

    Ref<TrafficLight> light; ///< Empty at a gateway.
    float goPhase = 0;
    bool needsArrow = false;
    Ref<WalkSignal> firstZebra, secondZebra; ///< Those that a right turn crosses.
};

class RouteProgress final : public Checker {
public:
    std::vector<RouteLeg> legs;

    /// Empty in the test centre.
    std::optional<std::size_t> current() const { return current_; }
    /// Makes that leg's guidance live, and the next one's gate. One past the last leg is the test centre again.
    void begin(std::size_t leg);

    void onCreate() override { arm(0); }

private:
    void arm(std::size_t next);

    std::optional<std::size_t> current_;
};

class LegGate final : public Script {
public:
    Ref<RouteProgress> route;
    std::size_t leg = 0;

    void onTriggerEnter(Collider& other) override;
};

} // namespace rw
