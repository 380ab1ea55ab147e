#pragma once

#include <future>

#include "engine/scene/script.hpp"
#include "world/navigator/route_search.hpp"

namespace rw::Orlandex::Wayloom {

class Map;

/// "NaviNumChk" once guidance has ended.
inline constexpr int kNoDestination = 999;

/// The numbers of the terms "Nvoice1" to "Nvoice7".
enum class Phrase { Start = 1, Arrived = 3, Right = 4, Left = 5, Straight = 6, NewRoute = 7 };

/// A point of the road graph.
class NavigatorCrossRoadPoint final : public Script {
public:
    Vec2 anchoredPosition;                                     ///< px
    int weight = 127;                                          ///< Lower is preferred.
    std::vector<Ref<NavigatorCrossRoadPoint>> connectedPoints; ///< One-way.
};

/// Marks the parent of the points.
class NavigatorPointsParent final : public Script {};

/// A line on the map across which the car is never matched to a point, such as the middle of a block of houses.
class Obstacle final : public Script {
public:
    Vec2 from, to; ///< px
};

/// Stretches an element of the map between two map positions; its round ends cover the joints.
void layLine(Object& line, Vec2 from, Vec2 to, float width);

/// Keeps a route from the car to the destination, and draws it on the map.
class Navigator final : public Script {
public:
    Ref<Object> linesPanel;
    Ref<Object> NaviUi1, NaviUi2;            ///< Hidden in the road test, whose way is not the shortest.
    std::vector<Ref<Object>> JuTest1_Points; ///< Shown in the road test.
    Ref<Object> debugTargetPoint;            ///< If set, the first destination.

    Vec2 targetUIPoint; ///< px; zero for none

    bool hasTarget() const { return targetUIPoint != Vec2(); }
    const std::optional<Path>& currentPath() const { return currentPath_; }
    void SetTargetPoint(Vec3 worldPoint);
    void StopNavigation();
    void SpeakGuide(Phrase phrase);
    /// The turn phrases, for a scene to bind. Nothing calls them: the voice speaks only at the start and on arrival.
    void NaviRightInvoke() { SpeakGuide(Phrase::Right); }
    void NaviLeftInvoke() { SpeakGuide(Phrase::Left); }
    void NaviGoGoInvoke() { SpeakGuide(Phrase::Straight); }
    void NaviRefineInvoke() { SpeakGuide(Phrase::NewRoute); }

    void onCreate() override;
    void onFrame() override;

private:
    /// The points nearest to the car and to the destination.
    struct Ends {
        int car = 0, target = 0;
        bool operator==(const Ends&) const = default;
    };

    void readGraph();
    Vec2 at(int point) const { return graph_->points[point].position; }
    bool blocked(Vec2 from, Vec2 to) const;
    std::optional<int> nearestPoint(Vec2 position, bool mustBeInSight) const;
    std::optional<Ends> findEnds() const;
    void rebuild();
    void accept(std::optional<Path> found);
    void draw();
    void drawSegment(Vec2 from, Vec2 to);
    void clearLines();

    Ref<Map> map_;
    bool roadTest_ = false;
    /// Never changed once read, so the worker can share it.
    std::shared_ptr<const PathsGraph> graph_;
    std::vector<Ref<Obstacle>> obstacles_;
    float timerToNextCheck_ = 0.5f; ///< s
    std::optional<Ends> searched_;
    std::optional<Path> currentPath_;
    std::vector<Ref<Object>> drawnLines_;
    /// Joins its thread when it goes.
    std::future<std::optional<Path>> worker_;
};

} // namespace rw::Orlandex::Wayloom
