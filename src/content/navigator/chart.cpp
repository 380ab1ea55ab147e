/*
 * Makes a navigator's map and road graph from a Chart. addRoads fills the chart with centre lines
 * from a road network. levelMapOf wraps it in settings whose picture is painted from SVG, and
 * addRoadGraph needs these settings to place its points and obstacles in map coordinates.
 * GraphBuilder does that work: it cuts roads into points, shares points where roads meet and ties
 * up loose ends.
 */
#include "content/navigator/chart.hpp"

#include "engine/core/log.hpp"
#include "world/navigator/navigator.hpp"

namespace rw::content {
namespace {

using Orlandex::Wayloom::LevelMapSettings, Orlandex::Wayloom::NavigatorCrossRoadPoint, Orlandex::Wayloom::Obstacle;

constexpr float kLargestPicture = 2048; // px
constexpr Color kLand = Color::hex(0x1c2b2a), kRoadEdge = Color::hex(0x111820), kRoad = Color::hex(0x8593a6);

constexpr float kPointSpacing = 70; // m at most
constexpr float kBendTolerance = 5; // m that a link may stray from its road
constexpr float kSamePoint = 3;     // m
constexpr float kJoinReach = 40;    // m
constexpr float kBlockMargin = 45;  // m from a road to the obstacles beside it

std::string svgColor(Color c) {
    return format("rgb({},{},{})", int(c.r * 255), int(c.g * 255), int(c.b * 255));
}

Bitmap paint(const Chart& chart, Int2 size) {
    // SVG counts y downwards from the top, so y is taken from the area's upper edge: with an area
    // from y 100 to 500, a point at 480 lands at 20.
    const auto points = [&](const Outline& outline) {
        std::string text;
        for (const Vec2& point : outline)
            text += format("{:.1f},{:.1f} ", point.x - chart.area.x, chart.area.max().y - point.y);
        return text;
    };
    std::string svg = format(R"(<svg width="{0}" height="{1}"><rect width="{0}" height="{1}" fill="{2}"/>)",
                             chart.area.width, chart.area.height, svgColor(kLand));
    for (const Chart::Patch& patch : chart.patches)
        svg += format(R"(<polygon points="{}" fill="{}"/>)", points(patch.outline),
                      svgColor(lerp(kLand, patch.color, 0.2f)));
    // All edges are drawn before any road surface. Done road by road, the edge of a later one
    // would cut across an earlier one at a crossing. The margin of 5 leaves 2.5 m on either side.
    for (const auto& [color, margin] : {std::pair(kRoadEdge, 5.0f), std::pair(kRoad, 0.0f)})
        for (const auto& [centre, width] : chart.roads)
            svg += format(
                R"(<{} points="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linecap="round" stroke-linejoin="round"/>)",
                centre.closed() ? "polygon" : "polyline", points(centre.outline()), svgColor(color), width + margin);
    return Bitmap::fromSvg(svg + "</svg>", size);
}

/// Distances along a road at which the graph needs points: evenly spread, and more where it bends.
void divide(const Path& road, float from, float to, std::vector<float>& cuts) {
    // Halves the stretch until each piece is short and straight enough, and notes just the end of
    // each piece. The cuts thus come out in ascending order without the start: a straight road of
    // 200 m gives 50, 100, 150 and 200.
    const float middle = (from + to) / 2;
    const Vec3 chordMiddle = (road.at(from).position + road.at(to).position) / 2.0f;
    if (to - from <= kPointSpacing && distance(chordMiddle, road.at(middle).position) <= kBendTolerance)
        return cuts.push_back(to);
    divide(road, from, middle, cuts);
    divide(road, middle, to, cuts);
}

// All roads have to be added before joinLooseEnds, which looks for neighbours among the points
// present.
class GraphBuilder {
public:
    GraphBuilder(Object& parent, const LevelMapSettings& level) : parent_(parent), level_(level) {}

    void addRoad(const Path& road) {
        std::vector<float> cuts;
        divide(road, 0, road.length(), cuts);
        std::size_t last = pointAt(road.at(0).position, road);
        for (const float cut : cuts) {
            const std::size_t next = pointAt(road.at(cut).position, road);
            // Links the previous point to this one and moves on in one step.
            link(std::exchange(last, next), next);
        }
    }

    void joinLooseEnds() {
        for (std::size_t end = 0; end < nodes_.size(); ++end) {
            const auto away = [&](const Node& node) {
                // Points of the same road, the end itself among them, count as infinitely far, so
                // an end is never joined back to its own road.
                return node.road == nodes_[end].road ? kInfinity : distance(node.place, nodes_[end].place);
            };
            const auto nearest = std::ranges::min_element(nodes_, {}, away);
            // One connection marks a dead end. The count is read afresh for each point, so an end
            // that an earlier turn has linked is left alone.
            if (nodes_[end].point->connectedPoints.size() == 1 && away(*nearest) <= kJoinReach)
                link(end, std::size_t(nearest - nodes_.begin()));
        }
    }

    /// One on either side of a long straight road, in the depth of the blocks.
    void addObstacles(const Path& road) {
        const Vec3 chord = road.points().back() - road.points().front();
        // Skips roads under 135 m and those more than 1 m longer than their chord, which bend. On
        // a road of 300 m the obstacles run from 45 to 255 m.
        if (road.length() < 3 * kBlockMargin || length(chord) < road.length() - 1)
            return;
        for (const float side : {-kBlockMargin, kBlockMargin}) {
            Obstacle& wall = parent_.addChild("Obstacle").add<Obstacle>();
            wall.from = level_.toMap(road.at(kBlockMargin).beside(side));
            wall.to = level_.toMap(road.at(road.length() - kBlockMargin).beside(side));
        }
    }

private:
    struct Node {
        Vec2 place;
        // Points into the chart, which must stay unchanged while the graph is built. A shared
        // point keeps the road that made it first.
        const Path* road;
        NavigatorCrossRoadPoint* point;
    };

    // Reusing a point within 3 m in plan is what connects roads that meet, and what closes a ring
    // whose end returns to its start.
    std::size_t pointAt(Vec3 position, const Path& road) {
        for (std::size_t i = 0; i < nodes_.size(); ++i)
            if (distance(nodes_[i].place, inPlan(position)) < kSamePoint)
                return i;
        auto& point = parent_.addChild("CrossRoad").add<NavigatorCrossRoadPoint>();
        point.anchoredPosition = level_.toMap(position);
        nodes_.push_back({inPlan(position), &road, &point});
        return nodes_.size() - 1;
    }

    void link(std::size_t a, std::size_t b) {
        nodes_[a].point->connectedPoints.emplace_back(nodes_[b].point);
        nodes_[b].point->connectedPoints.emplace_back(nodes_[a].point);
    }

    Object& parent_;
    const LevelMapSettings& level_;
    std::vector<Node> nodes_;
};

} // namespace

void Chart::addRoads(const RoadNetwork& network) {
    for (const Road& road : network.roads) {
        const Way& way = road.ways.front();
        // The spine may stop short of a junction. Adding the centre where the gap exceeds 0.1 m
        // lets roads that meet there end in the same place, so that pointAt can merge them.
        std::vector<Vec3> points = way.spine.points();
        for (const auto& [arm, front] : {std::pair(way.from, true), std::pair(way.to, false)})
            if (distance(arm->junction->centre, front ? points.front() : points.back()) > 0.1f)
                points.insert(front ? points.begin() : points.end(), arm->junction->centre);
        roads.push_back({std::move(points), road.profile.halfWidth() * 1.4f});
    }
}

LevelMapSettings levelMapOf(std::shared_ptr<const Chart> chart) {
    const Rect area = chart->area;
    // Shrinks but never enlarges: 4096 by 2048 m becomes 2048 by 1024 px, while 800 by 600 m stays
    // at one pixel per metre.
    const Int2 size = area.size() * std::min(1.0f, kLargestPicture / std::max(area.width, area.height));
    // The function holds a share of the chart, so it can still paint after the caller has let go
    // of it.
    const TexturePtr picture =
        std::make_shared<Texture>([chart, size] { return paint(*chart, size); }, TextureSettings{.repeat = false});
    return {area.min(), area.size(), size, picture};
}

void addRoadGraph(Object& parent, const Chart& chart, const LevelMapSettings& level) {
    parent.add<Orlandex::Wayloom::NavigatorPointsParent>();
    GraphBuilder graph(parent, level);
    // Has to be a reference, because the builder keeps the address of each centre line beyond the
    // turn of the loop.
    for (const Chart::Line& road : chart.roads) {
        graph.addRoad(road.centre);
        graph.addObstacles(road.centre);
    }
    graph.joinLooseEnds();
}

} // namespace rw::content
