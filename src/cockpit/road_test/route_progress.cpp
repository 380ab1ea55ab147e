#include "cockpit/road_test/route_progress.hpp"

namespace rw {

void RouteProgress::begin(std::size_t leg) {
    current_ = leg < legs.size() ? std::optional(leg) : std::nullopt;
    // Until the new leg's first marker there is no distance to speak of.
    referee().NaviDistance = 0;
    arm(leg + 1);
}

void RouteProgress::arm(std::size_t next) {
    for (std::size_t leg = 0; leg < legs.size(); ++leg) {
        legs[leg].gate->setActive(leg == next);
        legs[leg].guidance->setActive(leg == current_);
    }
}

void LegGate::onTriggerEnter(Collider& other) {
    if (other.hasTag(tag::MainCar))
        route->begin(leg);
}

} // namespace rw
