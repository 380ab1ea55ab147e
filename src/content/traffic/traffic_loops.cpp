/*
 * Turns a road network into closed routes by searching a graph whose nodes are lanes and whose
 * edges are the turns that traffic may take. Planner lists those turns for each lane, then looks
 * for the cheapest way back to every lane that no route uses yet. A cycle it finds becomes a path,
 * with its turns recorded beside it. Each route makes its lanes dearer, so later searches depend
 * on earlier ones.
 */
#include "content/traffic/traffic_loops.hpp"

#include <queue>

#include "content/roads/junction_geometry.hpp"

namespace rw::content {
namespace {

using Kind = Junction::Kind;

constexpr float kIntoPocketLate = 5; // m after the taper begins, since cars cut corners
constexpr float kOddExitCost = 60; // m of detour that is better than ending a turn in another lane than the proper one

bool leadsOn(const Turn& turn) {
    return turn.to->way->to->junction->kind != Kind::End;
}

/// Of a lane's safe turns the one that is not straight on, since other lanes can do that.
std::optional<Turn> properTurn(const Lane& lane) {
    // Straight only holds the place until something else turns up. With Straight, Right, Left in
    // the list, Right replaces Straight and Left then fails the test, so the list's order decides
    // between left and right.
    std::optional<Turn> chosen;
    for (const Turn& turn : lane.turns)
        if (!turn.givesWay && turn.manoeuvre != Manoeuvre::UTurn && leadsOn(turn) &&
            (!chosen || chosen->manoeuvre == Manoeuvre::Straight))
            chosen = turn;
    return chosen;
}

/// All lanes go round abreast, to the same road.
std::vector<Turn> turnsAtRoundabout(const Lane& lane) {
    // The first turn that fits is the pattern: if lane 1 ends in lane 1, lane 2 ends in lane 2, on
    // the same path shifted by one lane width. The range check drops shifts that would end in lane
    // 0, the pocket, or beyond the outermost lane.
    for (const Lane& leader : lane.way->lanes)
        for (const Turn& turn : leader.turns) {
            const int shift = lane.number - leader.number, exit = turn.to->number + shift;
            if (leadsOn(turn) && exit >= 1 && exit <= turn.to->way->lanes.back().number)
                return {{&lane, &turn.to->way->lane(exit), turn.manoeuvre, turn.path.offset(float(shift) * kLaneWidth),
                         true}};
        }
    return {};
}

/// Whether a turn may end in that other lane without crossing the way of anybody who has green at the same time.
bool mayEndIn(const Turn& proper, const Lane& exit) {
    const Lane& from = *proper.from;
    const Arm& arm = *from.way->to;
    const bool fourWay = arm.junction->kind == Kind::FourWayLights;
    // The outer lane is left to those who turn right, unless it is the only way on from the next junction.
    const bool outer = &exit == &exit.way->lanes.back();
    const bool onlyWayOn = outer && exit.way->to->junction->kind != Kind::FourWayLights;
    switch (proper.manoeuvre) {
    case Manoeuvre::Left: return fourWay && (!outer || (onlyWayOn && arm.number % 2 == 1));
    case Manoeuvre::Right: return arm.junction->kind == Kind::ThreeWayLights && arm.number != 1;
    default:
        // Straight on may spread one lane outwards, and only if that neighbour has no straight
        // turn of its own; otherwise two streams could meet in one exit.
        return fourWay && onlyWayOn && exit.number == from.number + 1 && &from != &from.way->lanes.back() &&
               !from.way->lane(from.number + 1).turn(Manoeuvre::Straight);
    }
}

/// The proper one is first.
std::vector<Turn> trafficTurns(const Lane& lane) {
    if (lane.way->to->junction->kind == Kind::Roundabout)
        return turnsAtRoundabout(lane);
    const std::optional<Turn> proper = properTurn(lane);
    if (!proper)
        return {};
    std::vector<Turn> turns{*proper};
    for (const Lane& exit : proper->to->way->lanes)
        if (exit.number > 0 && &exit != proper->to && mayEndIn(*proper, exit))
            turns.push_back({&lane, &exit, proper->manoeuvre, link(lane.centre, exit.centre)});
    return turns;
}

class Planner {
public:
    explicit Planner(const RoadNetwork& network) {
        for (const Way* way : network.ways())
            for (const Lane& lane : way->lanes) {
                indices_[&lane] = nodes_.size();
                nodes_.push_back({&lane, trafficTurns(lane)});
            }
    }

    TrafficPlan plan() {
        for (std::size_t i = 0; i < nodes_.size(); ++i)
            if (nodes_[i].uses == 0)
                if (const auto cycle = cheapestCycle(i); !cycle.empty())
                    addLoop(cycle);
        return std::move(plan_);
    }

private:
    struct Node {
        const Lane* lane;
        std::vector<Turn> turns;
        int uses = 0;
    };

    // Dijkstra's search with the start as its goal too: the start's cost begins at infinity, not
    // zero, so that a route has to come back to it. Empty if none does.
    std::vector<std::size_t> cheapestCycle(std::size_t start) const {
        std::vector<float> costs(nodes_.size(), kInfinity);
        std::vector<std::size_t> before(nodes_.size());
        using Entry = std::pair<float, std::size_t>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        const auto reach = [&](const Lane& lane, std::size_t from, float cost) {
            const std::size_t to = indices_.at(&lane);
            // A lane costs its length plus a fifth for each route already on it: 100 m with two
            // routes counts as 140.
            cost += lane.centre.length() * (1 + 0.2f * float(nodes_[to].uses));
            if (cost < costs[to]) {
                costs[to] = cost;
                before[to] = from;
                open.emplace(cost, to);
            }
        };
        // Ends when no open entry can beat the way back already found. Outdated entries may stay
        // queued, since their higher cost improves nothing.
        for (open.emplace(0.0f, start); !open.empty() && costs[start] > open.top().first;) {
            const auto [cost, at] = open.top();
            open.pop();
            const Node& node = nodes_[at];
            for (const Turn& turn : node.turns)
                reach(*turn.to, at, cost + (&turn == &node.turns.front() ? 0 : kOddExitCost));
            if (node.lane->number == 1 && node.lane->way->hasPocket())
                reach(node.lane->way->lane(0), at, cost);
        }
        std::vector<std::size_t> cycle;
        // Walks backwards from the start: if A was reached from C, C from B and B from A, the list
        // grows from C to B C to A B C.
        if (costs[start] < kInfinity)
            for (std::size_t at = start; cycle.empty() || at != start; at = before[at])
                cycle.insert(cycle.begin(), before[at]);
        return cycle;
    }

    void addLoop(const std::vector<std::size_t>& cycle) {
        TrafficLoop loop;
        std::vector<Vec3> points;
        const auto append = [&](const Path& path) {
            points.insert(points.end(), path.points().begin(), path.points().end() - 1);
        };
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            Node& node = nodes_[cycle[i]];
            const Lane &lane = *node.lane, &next = *nodes_[cycle[(i + 1) % cycle.size()]].lane;
            ++node.uses;
            loop.lanes.push_back(&lane);
            const float length = lane.centre.length();
            // The route leaves for the pocket before this lane ends. append drops the last point,
            // which the next piece does not repeat here, so it is added by hand. No turn is
            // recorded, as the lane is not driven to its end.
            if (next.number == 0) {
                const float leaves = length - kPocketLength - kPocketTaper + kIntoPocketLate;
                append(lane.centre.slice(0, leaves));
                points.push_back(lane.centre.at(leaves).position);
                continue;
            }
            const Turn& turn = *std::ranges::find(node.turns, &next, &Turn::to);
            append(lane.centre.slice(lane.number == 0 ? kIntoPocketLate : 0, length));
            append(turn.path);
            // Routes may share a lane and its exit; the turn is listed once.
            if (auto& taken = plan_.turns[&lane]; std::ranges::count(taken, &next, &Turn::to) == 0)
                taken.push_back(turn);
        }
        loop.path = Path(points, true);
        plan_.loops.push_back(std::move(loop));
    }

    std::vector<Node> nodes_;
    std::map<const Lane*, std::size_t> indices_;
    TrafficPlan plan_;
};

} // namespace

// The plan holds pointers to the network's lanes, so the network must outlive it and not move
// them.
TrafficPlan planTraffic(const RoadNetwork& network) {
    return Planner(network).plan();
}

} // namespace rw::content
