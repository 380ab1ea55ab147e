/*
 * Finds a route over the road graph from the car to the destination and lays it on the map as
 * pooled line objects. The graph is read at creation. From then on onFrame first takes the result
 * of a search under way, and at intervals rebuild picks the two end points and searches again only
 * if they have changed, on a worker thread or at once. Both ways end in accept, which keeps the
 * route and redraws it.
 */
#include "world/navigator/navigator.hpp"

#include "common/mode.hpp"
#include "engine/audio/speech.hpp"
#include "engine/scene/object_pool.hpp"
#include "world/navigator/destinations.hpp"
#include "world/navigator/map.hpp"

namespace rw::Orlandex::Wayloom {
namespace {

constexpr std::size_t kPointsOnMinimap = 4;
constexpr float kLineWidth = 4; // px

/// Positive if c lies to the left of the line from a to b.
float sideOf(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

} // namespace

void Navigator::onCreate() {
    map_ = object().get<Map>();
    roadTest_ = storedMode(prefs()) == Mode::RoadTest;
    if (roadTest_) {
        NaviUi1->hide();
        NaviUi2->hide();
        after(1, "DestInvoke", [this] { object().get<DemoHelper>()->SetNewDestination(0); });
        for (const Ref<Object>& points : JuTest1_Points)
            points->show();
    }
    readGraph();
}

// A link to a point that is not active is left out.
void Navigator::readGraph() {
    const auto points = object().getAllInTree<NavigatorCrossRoadPoint>();
    // Numbers follow the order of points, which the second loop repeats, so each one is also the
    // point's index in graph.points. All must be known before links are read, as a link may lead
    // to a later point.
    std::map<const NavigatorCrossRoadPoint*, int> indices;
    for (const Ref<NavigatorCrossRoadPoint>& point : points)
        indices.emplace(point.get(), int(indices.size()));

    PathsGraph graph;
    for (const Ref<NavigatorCrossRoadPoint>& point : points) {
        PathsGraph::Point& read = graph.points.emplace_back(PathsGraph::Point{point->anchoredPosition, point->weight});
        for (const Ref<NavigatorCrossRoadPoint>& link : point->connectedPoints)
            if (indices.contains(link.get()))
                read.links.push_back(indices[link.get()]);
    }
    graph_ = std::make_shared<const PathsGraph>(std::move(graph));
    obstacles_ = object().getAllInTree<Obstacle>();
}

void Navigator::SetTargetPoint(Vec3 worldPoint) {
    targetUIPoint = map_->WorldToMinimapPosition(worldPoint);
}

void Navigator::StopNavigation() {
    targetUIPoint = {};
    clearLines();
}

void Navigator::SpeakGuide(Phrase phrase) {
    if (!map_->CulAvailable || roadTest_)
        return;
    speech().setMuted(false);
    speech().speak(translate(format("Nvoice{}", int(phrase))), {prefs().getString(pref::Language2)});
}

void Navigator::onFrame() {
    // The search is bounded, and has had a frame's time. Always taking it now keeps a run repeatable.
    if (worker_.valid())
        accept(worker_.get());
    if (timerToNextCheck_ > 0) {
        timerToNextCheck_ -= deltaTime();
        return;
    }
    timerToNextCheck_ = map_->storage.rebuildLineEverySeconds;
    // The exchange empties debugTargetPoint, so it sets a destination once and does not come back
    // after StopNavigation.
    if (debugTargetPoint && !hasTarget())
        SetTargetPoint(std::exchange(debugTargetPoint, nullptr)->position());
    rebuild();
}

void Navigator::rebuild() {
    const std::optional<Ends> ends = hasTarget() ? findEnds() : std::nullopt;
    if (!ends)
        currentPath_.reset();
    // Stores the new ends and compares them with the old in one step. With the same ends the route
    // still holds, but it is redrawn because the car has moved; without ends the draw just clears
    // the lines.
    if (std::exchange(searched_, ends) == ends || !ends)
        return draw();

    const Storage& storage = map_->storage;
    // Everything is captured by value, and the graph by shared pointer, so the search reads
    // nothing that the main thread may change meanwhile.
    const auto search = [graph = graph_, ends = *ends, fewest = storage.useNewAlgorithm, limits = storage.limits] {
        return fewest ? findFewestPoints(*graph, ends.car, ends.target)
                      : findBestRoute(*graph, ends.car, ends.target, limits);
    };
    // onFrame has already emptied worker_ before it gets here, so this assignment never replaces a
    // search still running.
    if (storage.useThreadingForOptimization)
        worker_ = std::async(std::launch::async, search);
    else
        accept(search());
}

// A search that finds nothing leaves the last route standing.
void Navigator::accept(std::optional<Path> found) {
    if (found)
        currentPath_ = std::move(found);
    draw();
}

std::optional<Navigator::Ends> Navigator::findEnds() const {
    const Vec2 car = map_->CarUIPosition;
    const std::optional<int> nearCar = nearestPoint(car, true), nearTarget = nearestPoint(targetUIPoint, false);
    if (!nearCar || !nearTarget)
        return {};
    // Starts the route one link further on if that brings it nearer to the destination, so that it
    // need not lead back to a point beside the car. If an obstacle lies between the car and that
    // link, the nearest point in sight is used instead.
    int onward = *nearCar;
    for (const int link : graph_->points[*nearCar].links)
        if (distance(at(link), targetUIPoint) < distance(at(onward), targetUIPoint))
            onward = link;
    return Ends{blocked(car, at(onward)) ? *nearCar : onward, *nearTarget};
}

std::optional<int> Navigator::nearestPoint(Vec2 position, bool mustBeInSight) const {
    std::optional<int> nearest;
    float least = kInfinity;
    for (int point = 0; point < std::ssize(graph_->points); ++point)
        if (const float away = distance(at(point), position);
            away < least && !(mustBeInSight && blocked(position, at(point)))) {
            least = away;
            nearest = point;
        }
    return nearest;
}

bool Navigator::blocked(Vec2 from, Vec2 to) const {
    return std::ranges::any_of(obstacles_, [&](const Ref<Obstacle>& wall) {
        // Two segments cross if the ends of each lie on opposite sides of the other, which makes
        // both products negative. From (0,0) to (4,0) with a wall from (2,-1) to (2,1), the sides
        // are -4 and 4, then 4 and -4, so the way is blocked. A mere touch gives zero and does not
        // block.
        return sideOf(from, to, wall->from) * sideOf(from, to, wall->to) < 0 &&
               sideOf(wall->from, wall->to, from) * sideOf(wall->from, wall->to, to) < 0;
    });
}

void Navigator::draw() {
    clearLines();
    if (!currentPath_ || !hasTarget())
        return;
    const std::vector<int>& ids = currentPath_->pathPointsIds;
    const Vec2 car = map_->CarUIPosition;
    // The car is nearer than the roads can bring it.
    if (distance(car, targetUIPoint) < distance(at(searched_->target), targetUIPoint))
        return;

    // True once the second point is in sight and the car is nearer to it than the starting point
    // is. As an index it is then 1, which drops the first point so that the line does not run
    // backwards.
    const bool pastFirst = ids.size() > 1 && !blocked(car, at(ids[1])) &&
                           distance(car, at(ids[1])) < distance(at(searched_->car), at(ids[1]));
    // Of a route with ten points the minimap shows the first four, joined by at most three
    // segments. The pieces to the car and to the destination are drawn in either case.
    const std::size_t shown = map_->Mapchk ? ids.size() : std::min(ids.size(), kPointsOnMinimap);
    for (std::size_t i = pastFirst; i + 1 < shown; ++i)
        drawSegment(at(ids[i]), at(ids[i + 1]));
    drawSegment(at(ids.back()), targetUIPoint);
    drawSegment(car, at(ids[pastFirst]));
}

void Navigator::drawSegment(Vec2 from, Vec2 to) {
    Object& line = scene().shared<ObjectPool>().spawn(map_->storage.lineTemplate, {});
    line.setParent(linesPanel.get(), Object::Keep::LocalPose);
    line.setLocalPosition({});
    layLine(line, from, to, kLineWidth);
    drawnLines_.emplace_back(line);
}

void Navigator::clearLines() {
    for (const Ref<Object>& line : std::exchange(drawnLines_, {}))
        scene().shared<ObjectPool>().despawn(*line);
}

void layLine(Object& line, Vec2 from, Vec2 to, float width) {
    ui::Placement& placement = line.get<ui::Box>()->placement;
    placement.position = (from + to) / 2.0f;
    // The extra width lets the line reach half a width past each end. From (0,0) to (30,40) at
    // width 4 it is centred on (15,20), 54 long and turned by about 53 degrees.
    placement.size = {distance(from, to) + width, width};
    line.setLocalEulerAngles({0, 0, degrees(std::atan2(to.y - from.y, to.x - from.x))});
}

} // namespace rw::Orlandex::Wayloom
