#include "world/navigator/turn_announcer.hpp"

#include "world/navigator/map.hpp"
#include "world/navigator/navigator.hpp"

namespace rw::Orlandex::Wayloom {
namespace {

/// Where three roads meet; points along a road have two links, and ends one.
constexpr std::size_t kJunctionLinks = 3;
/// m that the car must have moved for its heading to be known.
constexpr float kHeadingStride = 2;
/// m beyond a junction from which the car has left it behind.
constexpr float kPassed = 15;
/// m in one frame that no car drives: it has been put somewhere else, so its old heading means nothing.
constexpr float kJump = 10;

} // namespace

void TurnAnnouncer::onCreate() {
    map_ = object().get<Map>();
    navigator_ = object().get<Navigator>();
}

void TurnAnnouncer::onFrame() {
    quiet_ -= deltaTime();
    followCar();
    const std::optional<Path>& path = navigator_->currentPath();
    if (!navigator_->hasTarget() || !path || path->pathPointsIds.empty()) {
        heard_.clear();
        announced_.reset();
        return;
    }
    if (path->pathPointsIds != heard_) {
        noticeNewRoute(path->pathPointsIds);
        heard_ = path->pathPointsIds;
        target_ = navigator_->targetUIPoint;
    }
    announceNextJunction(heard_);
}

void TurnAnnouncer::followCar() {
    const LevelMapSettings& level = map_->levelMapSettings;
    const Vec2 car = map_->CarUIPosition;
    const float moved = lastPlace_ ? distance(car, *lastPlace_) * level.realMapScale.x / level.mapImageSize.x : kJump;
    if (moved >= kJump) {
        lastPlace_ = car;
        heading_.reset();
        return;
    }
    if (moved < kHeadingStride)
        return;
    heading_ = normalize(car - *lastPlace_);
    lastPlace_ = car;
}

// Along the route its first point moves on, and stays on the route last heard. A point off it means that the car has
// turned off, unless the player has chosen another destination, which has a phrase of its own.
void TurnAnnouncer::noticeNewRoute(const std::vector<int>& route) {
    if (heard_.empty() || target_ != navigator_->targetUIPoint ||
        std::ranges::find(heard_, route.front()) != heard_.end())
        return;
    announced_.reset();
    if (quiet_ > 0)
        return;
    quiet_ = refindPause;
    navigator_->NaviRefineInvoke();
}

void TurnAnnouncer::announceNextJunction(const std::vector<int>& heard) {
    if (!heading_)
        return;
    const Vec2 heading = *heading_;
    const PathsGraph& graph = navigator_->graph();
    const Vec2 car = map_->CarUIPosition;
    const auto ahead = [&](int point) { return dot(graph.points[point].position - car, heading) > 0; };
    const auto away = [&](int point) { return distance(car, graph.points[point].position); };
    const LevelMapSettings& level = map_->levelMapSettings;
    const float metre = level.mapImageSize.x / level.realMapScale.x; // px
    // Once past the junction last spoken of, the car may come back to it, by another way or after turning round.
    if (announced_ && !ahead(*announced_) && away(*announced_) > kPassed * metre)
        announced_.reset();
    // The navigator begins its route beyond the point nearest to the car, which may be the very junction that the car
    // is coming up to.
    std::vector<int>& route = route_;
    route.assign(heard.begin(), heard.end());
    std::optional<int> skipped;
    for (const int link : graph.points[route.front()].links)
        if (ahead(link) && away(link) < away(route.front()) && std::ranges::find(route, link) == route.end() &&
            (!skipped || away(link) < away(*skipped)))
            skipped = link;
    if (skipped)
        route.insert(route.begin(), *skipped);

    const auto at = [&](std::size_t i) { return graph.points[route[i]].position; };
    // The point nearest to the car may lie just behind it. A route that leads back the way the car came has nothing
    // to say until the car has turned round.
    const std::size_t first = route.size() > 1 && !ahead(route[0]) ? 1 : 0;
    const auto wayInto = [&](std::size_t i) { return at(i) - (i > 0 ? at(i - 1) : car); };
    if (dot(wayInto(first), heading) <= 0)
        return;

    const float reach = announceDistance * metre;
    float along = distance(car, at(first));
    for (std::size_t i = first; i + 1 < route.size() && along <= reach; along += distance(at(i), at(i + 1)), ++i) {
        if (graph.points[route[i]].links.size() < kJunctionLinks)
            continue;
        if (announced_ == route[i])
            return;
        announced_ = route[i];
        const Vec2 in = wayInto(i), out = at(i + 1) - at(i);
        const float cross = in.x * out.y - in.y * out.x;
        // Map positions keep the world's handedness: x to the right, y forward.
        if (degrees(std::atan2(std::abs(cross), dot(in, out))) < turnAngle)
            navigator_->NaviGoGoInvoke();
        else if (cross < 0)
            navigator_->NaviRightInvoke();
        else
            navigator_->NaviLeftInvoke();
        return;
    }
}

} // namespace rw::Orlandex::Wayloom
