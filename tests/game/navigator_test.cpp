/*
 * Tests route finding twice over: on small graphs handed straight to findBestRoute, and in a
 * played game where destinations are tapped on the map. The game tests share a fixture whose
 * enter() has to come before any tap. They then compare the Navigator's path with what the player
 * gets: spoken lines, line objects in the scene and a stored preference.
 */
#include "engine/audio/speech.hpp"
#include "engine/services/localisation.hpp"
#include "game/game_test.hpp"
#include "world/navigator/map.hpp"
#include "world/navigator/navigator.hpp"

namespace rw::Orlandex::Wayloom {
namespace {

using testing::ElementsAre;

// Ids run row by row, id = x + y * side, with points 10 apart: in a grid of 20, id 41 is x 1, y 2,
// at (10, 20).
PathsGraph gridOf(int side) {
    PathsGraph graph;
    for (int id = 0; id < side * side; ++id) {
        const int x = id % side, y = id / side;
        PathsGraph::Point& point = graph.points.emplace_back(PathsGraph::Point{Vec2(x, y) * 10.0f});
        // The bounds test below keeps a step from wrapping into the next row: from id 19 in a grid
        // of 20, one step right would otherwise give id 20, at the far left.
        for (const Int2& step : {Int2(1, 0), Int2(-1, 0), Int2(0, 1), Int2(0, -1)})
            if (std::min(x + step.x, y + step.y) >= 0 && std::max(x + step.x, y + step.y) < side)
                point.links.push_back(id + step.x + step.y * side);
    }
    return graph;
}

TEST(RouteSearch, PrefersALightRouteAmongTheShortAndFollowsOneWayLinks) {
    // From 0 to 3 by way of 1, which is tried first, or of 2.
    PathsGraph graph{{{{0, 0}, 1, {1, 2}}, {{20, 5}, 9, {3}}, {{10, -5}, 1, {3}}, {{30, 0}, 1, {}}}};
    // Both ways measure about 31.8, so length cannot decide; the second number, 9 at point 1
    // against 1 at point 2, does.
    EXPECT_THAT(findBestRoute(graph, 0, 3, {})->pathPointsIds, ElementsAre(0, 2, 3));
    EXPECT_THAT(findBestRoute(graph, 3, 3, {})->pathPointsIds, ElementsAre(3));
    EXPECT_FALSE(findBestRoute(graph, 3, 0, {}));
}

// Without bounds, either search would outlast the test's time limit.
TEST(RouteSearch, EndsOnALargeGridWhetherOrNotThereIsAWay) {
    PathsGraph graph = gridOf(20);
    // Point 399 is at x 19, y 19: 38 steps of 10.
    EXPECT_FLOAT_EQ(findBestRoute(graph, 0, 399, {})->length, 380);
    // Point 400 has no links and none lead to it, so the search has to run dry.
    graph.points.push_back({{95, 95}});
    EXPECT_FALSE(findBestRoute(graph, 0, 400, {}));
}

class NavigatorTest : public testing::Test {
protected:
    void enter(Mode mode) {
        game.prefs().setInt(pref::NaviActive, 1);
        game.prefs().setString(pref::Language2, "en-US");
        game.enter(scenes::City, mode, CarSlot::Lumo);
        game.run(0.5f);
    }
    // Compares whole transcript entries with the translated term, so a line that merely contains
    // it does not count.
    bool said(std::string_view term) {
        return std::ranges::count(game.game().speech().transcript(), game.game().localisation().translate(term)) > 0;
    }
    std::size_t linesShown() { return game.scene().findAll("RouteLine(Clone)").size(); }

    PlayedGame game;
};

TEST_F(NavigatorTest, GuidesToEveryDestinationAndEndsOnArrival) {
    enter(Mode::FreeDriving);
    game.tap("MapButton");
    // Counts down so that destination 2 is the last one set, the one the car is placed at below.
    for (int number = 7; number >= 2; --number) {
        game.tap(format("SetNewDestination{}", number));
        game.run(1.2f);
        const Navigator& navigator = game.the<Navigator>();
        const float asTheCrowFlies = distance(game.the<Map>().CarUIPosition, navigator.targetUIPoint);
        ASSERT_TRUE(navigator.currentPath()) << number;
        EXPECT_LT(navigator.currentPath()->length, 2.5f * asTheCrowFlies) << number;
        EXPECT_GE(linesShown(), navigator.currentPath()->pathPointsIds.size()) << number;
    }

    game.press(Key::M);
    game.run(1.2f);
    EXPECT_TRUE(said("Nvoice1"));
    EXPECT_THAT(linesShown(), testing::AllOf(testing::Ge(4), testing::Le(5)));

    game.place("Car", game.scene().find("Destination2")->position() + Vec3(0, 1, 4.5f), 90);
    game.run(1);
    EXPECT_TRUE(said("Nvoice3"));
    EXPECT_EQ(linesShown(), 0);
    EXPECT_EQ(game.prefs().getInt(pref::NaviNumChk), kNoDestination);
}

TEST_F(NavigatorTest, TheRoadTestShowsItsOwnRouteAndOffersNoOther) {
    enter(Mode::RoadTest);
    game.run(2);
    game.tap("MapButton");
    EXPECT_FALSE(game.control("SetNewDestination1"));
    EXPECT_EQ(linesShown(), 0);
    EXPECT_TRUE(game.scene().find("TestRoute"));
}

} // namespace
} // namespace rw::Orlandex::Wayloom
