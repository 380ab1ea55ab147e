/*
 * Searches the road graph in two ways: breadth first for the fewest points, and depth first,
 * within limits, for short routes of low weight. The second also runs the first, both to learn
 * whether the destination can be reached at all and to have a route to fall back on.
 */
#include "world/navigator/route_search.hpp"

#include <deque>

namespace rw::Orlandex::Wayloom {
namespace {

/// The limits count arrivals, and so do not end a search that wanders without arriving. This does, in a millisecond
/// or two.
constexpr int kMostSteps = 30'000;
constexpr std::size_t kFinalists = 3;

// Needs at least one id. The first point is measured against itself and adds no length, but its
// weight counts in the average like the others.
Path measure(const PathsGraph& graph, std::vector<int> ids) {
    Path path{std::move(ids)};
    Vec2 last = graph.points[path.pathPointsIds.front()].position;
    for (const int id : path.pathPointsIds) {
        const PathsGraph::Point& point = graph.points[id];
        path.length += distance(last, point.position);
        path.averageWeight += float(point.weight);
        last = point.position;
    }
    path.averageWeight /= float(path.pathPointsIds.size());
    return path;
}

struct DepthFirst {
    const PathsGraph& graph;
    int target;
    SearchLimits limits;

    std::vector<Path> found;
    std::vector<int> route;
    // Reads graph, so it must stay declared below it: members are initialised in order.
    std::vector<bool> onRoute = std::vector<bool>(graph.points.size());
    float shortest = kInfinity;
    int pathsChecked = 0;
    int steps = 0;

    void visit(int id, float length) {
        if (pathsChecked >= limits.checkedPathsLimit || std::ssize(route) >= limits.checkedPointsLimit ||
            ++steps > kMostSteps)
            return;
        // Arrivals count towards the limit even if the next test drops them for being longer than
        // the best so far.
        pathsChecked += id == target;
        if (shortest < length)
            return;

        route.push_back(id);
        onRoute[id] = true;
        if (id == target) {
            found.push_back(measure(graph, route));
            shortest = length;
        } else {
            const Vec2 here = graph.points[id].position, goal = graph.points[target].position;
            std::vector<int> next = graph.points[id].links;
            // Trying the links nearest to the goal first tends to find a short route early, which
            // then cuts off longer branches.
            std::ranges::sort(next, {}, [&](int link) { return distance(graph.points[link].position, goal); });
            for (const int link : next)
                if (!onRoute[link])
                    visit(link, length + distance(here, graph.points[link].position));
        }
        // Undone on the way back, so that other routes may pass through this point.
        onRoute[id] = false;
        route.pop_back();
    }
};

} // namespace

std::optional<Path> findBestRoute(const PathsGraph& graph, int from, int to, SearchLimits limits) {
    std::optional<Path> any = findFewestPoints(graph, from, to);
    if (!any)
        return {};
    DepthFirst search{graph, to, limits};
    search.visit(from, 0);

    std::vector<Path>& found = search.found;
    // A search that ran into its limits may have found nothing, or only a detour.
    if (any->length < search.shortest - 1)
        found.push_back(std::move(*any));
    std::ranges::stable_sort(found, {}, &Path::length);
    // found is never empty here, as shortest stays infinite when nothing was found and the
    // fallback then goes in. With lengths 100, 110, 130 and 200 and weights 50, 40, 60 and 10, the
    // last is dropped and the route of 110 wins.
    found.resize(std::min(found.size(), kFinalists));
    return *std::ranges::min_element(found, {}, &Path::averageWeight);
}

std::optional<Path> findFewestPoints(const PathsGraph& graph, int from, int to) {
    constexpr int kUnseen = -1;
    std::vector<int> cameFrom(graph.points.size(), kUnseen);
    // The start is its own predecessor, which marks it as seen. If it is also the destination, the
    // loop does not run and the route is that single point.
    cameFrom[from] = from;
    for (std::deque<int> queue{from}; !queue.empty() && cameFrom[to] == kUnseen; queue.pop_front())
        for (const int link : graph.points[queue.front()].links)
            if (cameFrom[link] == kUnseen) {
                // Set only on the first visit, which in a breadth-first search comes by the fewest
                // points.
                cameFrom[link] = queue.front();
                queue.push_back(link);
            }
    if (cameFrom[to] == kUnseen)
        return {};

    std::vector<int> ids{to};
    while (ids.back() != from)
        ids.push_back(cameFrom[ids.back()]);
    std::ranges::reverse(ids);
    return measure(graph, std::move(ids));
}

} // namespace rw::Orlandex::Wayloom
