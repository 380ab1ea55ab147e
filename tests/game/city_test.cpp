/*
 * Checks the city's roads, lights, buildings and starting places. The first test reads the road
 * network straight from its data; the fixture builds the whole city on an empty map, where paths
 * are probed for level ground and free space and the lights are sampled against a timetable. The
 * last test enters the real scene once per mode.
 */
#include "content/city/city.hpp"
#include "game/empty_map.hpp"
#include "world/regions/city_on_off_chk.hpp"
#include "world/signals/traffic_lights.hpp"
#include "world/signals/walk_signals.hpp"

namespace rw::content {
namespace {

using testing::UnorderedElementsAre;

TEST(RoadNetwork, FourWayJunctionsHaveTheLaneCodesThatTheRefereeExpects) {
    const auto network = layOutRoads(Data::load("maps/city.json"));
    int lights = 0;
    for (const Junction& junction : network->junctions) {
        // Counted before the filter, so lights at other kinds of junction are included in the
        // total.
        lights += junction.hasLights();
        if (junction.kind != Junction::Kind::FourWayLights)
            continue;
        std::vector<int> moves; // Approach, then exit.
        for (const Arm& arm : junction.arms)
            for (const Lane& lane : arm.in->lanes)
                for (const Turn& turn : lane.turns)
                    if (turn.manoeuvre != Manoeuvre::UTurn)
                        moves.push_back(100 * lane.approachCode + turn.to->exitCode);
        EXPECT_THAT(moves, UnorderedElementsAre(1121, 1231, 1332, 1443, 2131, 2141, 2242, 2313, 3141, 3211, 3312, 3423,
                                                4111, 4121, 4222, 4333))
            << junction.name;
    }
    EXPECT_GE(lights, 9);
}

class CityTest : public testing::Test {
protected:
    /// A car's width of it is level and free.
    void expectDrivable(const Path& path, const std::string& name) {
        // The last 3 units are left out because each point also looks 2.5 ahead, which would
        // otherwise reach past the end of the path.
        for (const PathPoint& point : path.slice(0, path.length() - 3).every(2.5f)) {
            for (const float side : {-1.0f, 1.0f})
                ASSERT_NEAR(map.groundAt(point.beside(side)), city.groundHeight, 0.03f)
                    << name << " at " << point.position.x << ", " << point.position.z;
            ASSERT_TRUE(map.clearAhead({point.position, lookRotation(point.forward)}, 2.5f)) << name;
        }
    }

    // Must stay declared before the map, whose constructor runs the builder that assigns to it.
    City city;
    EmptyMap map{[this](Scene& scene) { city = buildCity(scene); }};
};

TEST_F(CityTest, EveryLaneAndTurnJoinsUpAndIsFreeOfKerbsAndObstacles) {
    for (const Way* way : city.roads->ways())
        for (const Lane& lane : way->lanes) {
            const bool ends = way->to->junction->kind == Junction::Kind::End;
            // Lanes that come out of a dead end are not driven. Those that run into one are
            // checked 3 units shorter and must have no turns.
            if (way->from->junction->kind != Junction::Kind::End)
                expectDrivable(lane.centre.slice(0, lane.centre.length() - (ends ? 3 : 0)), way->road->name);
            EXPECT_EQ(lane.turns.empty(), ends);
            for (const Turn& turn : lane.turns) {
                expectDrivable(turn.path, "a turn from " + way->road->name);
                // A turn has to begin on the lane it leaves and finish on the lane it enters, with
                // at most a gap of 0.05 to the centre line.
                for (const auto& [joined, point] :
                     {std::pair(turn.from, turn.path.points().front()), {turn.to, turn.path.points().back()}})
                    EXPECT_LT(distance(joined->centre.at(joined->centre.nearest(point)).position, point), 0.05f);
            }
        }
    const TestCentre& centre = city.testCentre;
    for (const Path& path : {centre.wayOut, centre.wayIn, centre.endLanes[0], centre.endLanes[1]})
        expectDrivable(path, "the test centre");
    // The line is 21 long, from 6 behind the spot to 15 ahead. With the last 3 left out, the
    // points reach 12 ahead.
    for (const Spot& start : city.spots.all("start"))
        expectDrivable(Path::line(start.toWorld(kForward * -6.0f), start.toWorld(kForward * 15.0f)), "a start point");
}

TEST_F(CityTest, NobodyWalksInFrontOfAGreenLightEvenAfterTheCityWasHidden) {
    const Junction &four = city.roads->junction("N2"), &three = city.roads->junction("T2");
    // This leaves the lights in the middle of a cycle. The timetable below counts from the moment
    // the city is shown again, so it fits only if showing restarts them.
    map.game().run(55);
    city.fixed->hide();
    city.fixed->show();

    const auto within = [](float time, float from, float to) { return time > from && time < to; };
    // Changes fall on multiples of 4 seconds and samples on 2, 6, 10 and so on, so each sample is
    // 2 seconds away from a change and small timing errors do not matter.
    map.game().run(2);
    for (float time = 2; time < 200; time += 4, map.game().run(4)) {
        SCOPED_TRACE(time);
        // The junctions have cycles of 96 and 64 seconds: at time 98, t is 2 and u is 34.
        const float t = wrap(time, 96), u = wrap(time, 64);
        EXPECT_EQ(four.arm(1)->light->vPos, t < 20   ? phase::Green
                                            : t < 24 ? phase::RedAndYellow
                                            : t < 44 ? phase::LeftArrow
                                            : t < 48 ? phase::Yellow
                                                     : phase::Red);
        EXPECT_EQ(four.arm(2)->light->vPos == phase::SimultaneousGo, within(t, 48, 68));
        EXPECT_EQ(four.arm(4)->light->vPos == phase::SimultaneousGo, within(t, 72, 92));
        EXPECT_EQ(three.arm(1)->light->vPos == phase::ThreeWayGo, u < 20);
        EXPECT_EQ(three.arm(2)->light->vPos == phase::ThreeWayGo, u > 24);
        EXPECT_EQ(three.arm(4)->walk->vPos == phase::Walk, three.arm(4)->light->vPos == phase::ThreeWayRed);
        // Walkers at arm 1 go exactly while arm 2 has its green, and those at arm 3 while arm 4
        // has its own.
        EXPECT_EQ(four.arm(1)->walk->vPos == phase::Walk, within(t, 48, 68));
        EXPECT_EQ(four.arm(3)->walk->vPos == phase::Walk, within(t, 72, 92));
        for (const Arm& arm : four.arms) {
            EXPECT_EQ(arm.dontWalkLamp->active(), arm.walk->vPos == phase::DontWalk);
            // One lamp head is lit at a time, never none or two.
            EXPECT_EQ(std::ranges::count_if(arm.light->object().children(), &Object::active), 1);
        }
    }
}

TEST_F(CityTest, ItsBuildingsComeAndGoWithTheRegionCopy) {
    Scene& scene = map.game().scene();
    const Pose beforeTheSchool{{720, city.groundHeight, -1060}, euler(0, 90, 0)};
    EXPECT_FALSE(map.clearAhead(beforeTheSchool, 30));
    // Destroying the copy has to clear the way in front of the school, and a new instance has to
    // block it again. The short runs let each change take effect.
    scene.find("CityOnOff(Clone)")->destroy();
    map.game().run(0.1f);
    EXPECT_TRUE(map.clearAhead(beforeTheSchool, 30));
    scene.instantiate(scene.resource(CityOnOff_Chk::kResource));
    map.game().run(0.1f);
    EXPECT_FALSE(map.clearAhead(beforeTheSchool, 30));
}

TEST(City, EachModeStartsAtItsPlace) {
    struct Case {
        Mode mode;
        int choice;
        Vec2 place;
    };
    PlayedGame game;
    for (const auto& [mode, choice, place] : {Case{Mode::RoadTest, 4, {548, -1083}},
                                              {Mode::FreeDriving, 4, {360, -764.3f}},
                                              {Mode::LeavingParking, 4, {1044, -1210}}}) {
        // One game serves all cases, so the choice has to be written before each entry into the
        // city.
        game.prefs().setInt(pref::FreePosition, choice);
        game.enter(scenes::City, mode);
        game.run(1);
        const Vec3 position = game.the<CarControleScriptAndroid>().object().position();
        EXPECT_LT(distance(inPlan(position), place), 1);
        EXPECT_NEAR(position.y, -2, 0.5f);
    }
}

} // namespace
} // namespace rw::content
