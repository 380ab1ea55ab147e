/*
 * Tests moving along waypoints and building a tube along a bent line. The traveler is judged by
 * where it stands after a set time, so speed, start delay and end behaviour are checked together.
 * The tube is judged by its number of triangles and the points of its smoothed path.
 */
#include "world/carriers/waypoints.hpp"

#include "engine/test_game.hpp"
#include "world/props/curved_line.hpp"

namespace rw {
namespace {

using namespace Tovarin;

/// On points along x, at 10 m/s.
WaypointsTraveler& addTraveler(Scene& scene, std::initializer_list<float> xs) {
    auto& group = scene.addObject("Path").add<WaypointsGroup>();
    for (const float x : xs)
        group.AddWaypoint({.xyzPosition = kRight * x});
    auto& traveler = scene.addObject("Traveler").add<WaypointsTraveler>();
    traveler.Waypoints = group;
    traveler.AutoStart = true;
    traveler.MoveSpeed = 10;
    return traveler;
}

TEST(WaypointsTraveler, EndsItsPathAsItIsTold) {
    struct Case {
        EndpointBehavior end;
        TravelDirection direction;
        MoveType move;
        float xAfter3s;
    };
    using enum EndpointBehavior;
    using enum TravelDirection;
    // After the 0.5 s delay, 2.5 s at 10 m/s make 25 m on a path of 20 m. STOP therefore rests at
    // an end. LOOP travels the way from the last point back to the first instead of jumping:
    // forwards it has come 5 m back from 20, to 15.
    for (const Case& c : {Case{STOP, FORWARD, MoveType::LERP, 20},
                          {STOP, REVERSE, MoveType::FORWARD_TRANSLATE, 0},
                          {PINGPONG, FORWARD, MoveType::FORWARD_TRANSLATE, 10},
                          {LOOP, FORWARD, MoveType::LERP, 15},
                          {LOOP, REVERSE, MoveType::LERP, 5}}) {
        TestGame game;
        auto& traveler = addTraveler(game.scene(), {0, 10, 20});
        traveler.EndReachedBehavior = c.end;
        traveler.StartTravelDirection = c.direction;
        traveler.StartingMovementType = c.move;
        traveler.LookAtSpeed = 0;
        traveler.Autostarttime = 0.5f;
        game.run(3);
        // The tolerance of 1 m equals 0.1 s of travel.
        EXPECT_NEAR(traveler.object().position().x, c.xAfter3s, 1) << int(c.end) << int(c.direction);
    }
}

TEST(WaypointsTraveler, StandsOnALegWithoutLengthAtSpeedZero) {
    TestGame game;
    auto& traveler = addTraveler(game.scene(), {4, 4, 9});
    traveler.MoveSpeed = 0;
    game.run(1);
    // Exact comparison: a division by the leg's zero length or by the zero speed that reached the
    // position as NaN would fail here.
    EXPECT_EQ(traveler.object().position(), kRight * 4.0f);
}

TEST(CurvedLine3D, CutsCornersAndBuildsNoTubeFromTooLittle) {
    TestGame game;
    auto& line = game.scene().addObject("Hose").add<Tessio::CurvedLine::CurvedLine3D>();
    // Rebuilds before counting, so changed fields take effect. `GetCurvedPath` is read after it
    // for the same reason.
    const auto triangles = [&] {
        line.RefreshAll();
        return line.object().get<MeshRenderer>()->mesh->triangleCount();
    };
    // A single point has no direction to follow, so no tube is expected.
    line.paths = {game.scene().addObject("Point")};
    EXPECT_EQ(triangles(), 0u);
    for (const Vec3& point : {Vec3(4, 0, 0), Vec3(4, 4, 0), Vec3(8, 4, 0)})
        line.paths.push_back(game.scene().addObject("Point", point));
    EXPECT_GT(triangles(), 1000u);
    EXPECT_EQ(line.GetCurvedPath().size(), 64u);
    line.skip_extremities = true;
    line.max_length = 0.02f;
    // The limits leave no tube although the path still has 32 points.
    EXPECT_EQ(triangles(), 0u);
    EXPECT_EQ(line.GetCurvedPath().size(), 32u);
}

} // namespace
} // namespace rw
