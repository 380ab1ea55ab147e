/*
 * Lets traffic vehicles drive a closed loop past a player who stands still, and checks how they
 * stop, signal, wait, sound, appear and vanish. TrafficGame supplies the loop, the follower that
 * marks where the player is, and helpers that add vehicles and trigger zones. Tests place things
 * by z along the northbound side, run the game until a vehicle has passed a point, and then read
 * its state. Others move the player instead, since distance decides which vehicles are shown and
 * heard. The last ones drive stop walls and junctions by the lights' clock or by zones.
 */
#include "content/traffic/traffic.hpp"

#include "car_game.hpp"
#include "common/layers.hpp"
#include "engine/audio/audio_source.hpp"
#include "world/practice/exhibit_picker.hpp"
#include "world/signals/traffic_lights.hpp"
#include "world/traffic/junction_sets.hpp"
#include "world/traffic/presence.hpp"
#include "world/traffic/stop_walls.hpp"

namespace rw {
namespace {

using content::TruckBody;
using Model = decltype(content::VehicleSettings::model);

/// The player stands at the origin, on a loop that runs north along x = 0 and back along x = -60.
class TrafficGame : public CarGame {
public:
    explicit TrafficGame(CarSlot slot = kDefaultCar) : CarGame(slot, Mode::FreeDriving) {
        // The follower and the waypoints have to exist before a vehicle can be sent round, so they
        // are made here, and a second passes before the tests add traffic.
        scene().construct([&] {
            holder = scene().addObject("Traffic");
            player = content::addPlayerFollower(scene());
            // Reversed so that the side at x = 0 runs north, the way addVehicle points its cars
            // there.
            waypoints = content::addWaypoints(*holder, content::Path::around({-60, -400, 60, 800}, 25).reversed());
        });
        run(1);
    }

    /// Heading north, unless it is on the way back.
    AICAR& addVehicle(Vec3 position, Model model = CarSlot::Lumo, const std::function<void(AICAR&)>& extend = {}) {
        // The extend callback runs in the same construct call, so a test can hide the car or add a
        // manager before the car first runs.
        Ref<AICAR> car;
        scene().construct([&] {
            // At x = -60 this gives 180, southwards; at x = 0 it gives 0, northwards.
            const Pose pose{position, euler(0, position.x < -30 ? 180 : 0, 0)};
            car = content::buildTrafficVehicle(*holder, pose, {.model = model, .cruiseSpeed = 12.2f}).driver;
            content::sendRound(*car, *waypoints, player->object());
            if (extend)
                extend(*car);
        });
        return *car;
    }
    Object& addZone(tag::Tag tag, Layer layer, float z, float length) {
        Object& zone = holder->addChild(std::string(tag), {0, 1, z});
        zone.setTag(tag);
        zone.setLayer(layer);
        // Centred on z, so 60 with a length of 40 covers 40 to 80. As a trigger it notices
        // vehicles without stopping them.
        zone.add<BoxCollider>(Vec3(2, 2, length)).setTrigger(true);
        return zone;
    }
    // The wait gives whatever checks the distance only now and then the time to notice the move.
    void movePlayer(Vec3 position) {
        place("Car", position + kUp, 0);
        run(0.6f);
    }

    Ref<Object> holder, waypoints;
    Ref<CarDistanceLink> player;
};

// From the front of the one behind to the back of the one ahead, both facing along z. It is
// negative when they overlap.
float gapBetween(const Object& behind, const Object& ahead) {
    return ahead.get<BoxCollider>()->worldBounds().min.z - behind.get<BoxCollider>()->worldBounds().max.z;
}

TEST(Traffic, EveryKindStopsShortOfEveryShapeOfPlayerAndDrivesOn) {
    const Model models[] = {CarSlot::Pip, CarSlot::Voyage, CarSlot::Metroliner, TruckBody::Tipper, TruckBody::Box};
    for (const CarSlot slot : {CarSlot::Maverick, CarSlot::Packhorse, CarSlot::Metroliner, CarSlot::Apogee})
        for (const Model& model : models) {
            // A new game for each pair, so that no vehicle is left over from the pair before.
            TrafficGame game(slot);
            AICAR& car = game.addVehicle({0, 0, -220}, model);
            SCOPED_TRACE(testing::Message() << car.object().children().front()->name() << " behind " << number(slot));
            // After a first stop, a car has only its short ray.
            Object& wall = game.addZone(tag::AIStopWall, layer::StopWall, -205, 0.3f);
            game.run(8);
            EXPECT_LT(car.object().position().z, -205);
            wall.hide();
            // By z = -50 the vehicle has had over 150 m to reach its cruising speed again, with
            // the player not yet near enough to brake for.
            game.runUntil([&] { return car.object().position().z > -50; }, 30);
            EXPECT_NEAR(car.RGBDY->speed(), 12.2f, 0.7f);
            EXPECT_FALSE(car.BrakVar);

            game.run(15);
            // The lower limit rules out touching, the upper one a stop so early that the queue
            // would look broken.
            EXPECT_THAT(gapBetween(car.object(), game.car().object()),
                        testing::AllOf(testing::Gt(0.6f), testing::Lt(6)));
            // One sort of vehicle shows its brakes with an object of their own, the others by
            // swapping the first material.
            EXPECT_TRUE(car.bugatti ? car.bugattiBrake->active()
                                    : car.brakingMesh->materials[0] == car.activeBrakeLight);
            // Clears the lane sideways. The vehicle must then start by itself and pass the place
            // where the player stood.
            game.movePlayer({20, 0, 0});
            game.run(8);
            EXPECT_GT(car.object().position().z, 20);
        }
}

TEST(Traffic, SignalsOnlyInsideItsZones) {
    // The zones a car drives through, its turn number, and which side's indicators are to be seen
    // at some moment on the way.
    struct Case {
        std::vector<tag::Tag> zones;
        int leftTurnCar;
        bool left, right;
    };
    const Case cases[] = {
        {{tag::ArrowLigStart2}, 0, true, false},
        {{tag::ArrowLigStart3}, 5, false, true},
        {{tag::ArrowLigStart, tag::AICarLightCol31}, 14, true, false},
        {{tag::ArrowLigStart, tag::AICarLightCol41}, 5, false, false},
        {{tag::AICarLightCol44}, 0, false, false},
    };
    for (const Case& c : cases) {
        TrafficGame game;
        AICAR& car = game.addVehicle({0, 0, 20});
        car.LeftTurnCar = c.leftTurnCar;
        // All zones lie over each other from z = 40 to 80. The car starts at 20 and is watched
        // until 90, so it both enters and leaves them.
        for (const tag::Tag zone : c.zones)
            game.addZone(zone, layer::TrafficZone, 60, 40);
        bool left = false, right = false;
        game.runUntil(
            [&] {
                // An indicator is not lit in each frame, so sightings add up. The front and rear
                // lamps of a side must be lit together to count.
                left |= car.LensFL->active() && car.LensRL->active();
                right |= car.LensFR->active() && car.LensRR->active();
                return car.object().position().z > 90;
            },
            30);
        EXPECT_EQ(std::pair(left, right), std::pair(c.left, c.right)) << c.zones.back();
        // False means that 2 s went by without a rear indicator lighting, so the signal ended with
        // the zone.
        EXPECT_FALSE(game.runUntil([&] { return car.LensRL->active() || car.LensRR->active(); }, 2));
    }
}

TEST(Traffic, EachBusWaitsAtTheStopAndCarsDoNot) {
    TrafficGame game;
    Object& wall = game.addZone(tag::BusZone, layer::BusStopWall, 150, 0.3f);
    wall.setName("Busstop");
    // The wall belongs to the zone in front of it, which spans z = 142 to 150.
    wall.setParent(&game.addZone(tag::BusZone2, layer::TrafficZone, 146, 8));
    // The car leads and two buses follow, so the second bus shows whether the stop works again
    // after the first.
    const std::array cars{&game.addVehicle({0, 0, 90}), &game.addVehicle({0, 0, 60}, CarSlot::Metroliner),
                          &game.addVehicle({0, 0, 30}, CarSlot::Metroliner)};
    std::array<float, 3> waited{};
    EXPECT_TRUE(game.runUntil(
        [&] {
            // Adds up the time spent standing between z = 136 and 150. The car must have none at
            // all, each bus about 6 s.
            for (std::size_t i = 0; i < cars.size(); ++i)
                if (std::abs(cars[i]->object().position().z - 143) < 7 && cars[i]->RGBDY->speed() < 0.1f)
                    waited[i] += game.game().clock().deltaTime();
            return cars.back()->object().position().z > 180;
        },
        70));
    EXPECT_THAT(waited, testing::ElementsAre(0, testing::FloatNear(6, 1.5f), testing::FloatNear(6, 1.5f)));
    // The wall has to be up again for the next bus.
    EXPECT_TRUE(wall.active());
}

TEST(Traffic, AWaypointUnderTheCarLeavesItsSteeringFinite) {
    TrafficGame game;
    AICAR& car = game.addVehicle({0, 0, 50});
    // The direction to the waypoint now has no length, so dividing by it would give a steering
    // angle that is not a number, which equals nothing and would fail the check.
    car.path[car.currentPathObj]->setPosition(car.object().position());
    car.GetSteer();
    EXPECT_EQ(car.WheelFL->steerAngle, 0);
}

TEST(Traffic, OnlyACrashOutOfSightIsClearedAway) {
    // One crash near the player and one farther off, with only the second expected to be cleared.
    for (const float z : {60.0f, 130.0f}) {
        TrafficGame game;
        AICAR &first = game.addVehicle({0, 0, z}), &second = game.addVehicle({0, 0, z + 20});
        game.run(1);
        // Set down 1.5 m beside the first, so that their bodies overlap.
        second.RGBDY->placeAtRest({first.object().position() + Vec3(1.5f, 0, 0), {}});
        game.run(0.1f);
        const bool cleared = z > 114;
        EXPECT_EQ(!first.object().active() || !second.object().active(), cleared);
        // When cleared, the second car is back where it was added, at z + 20. Otherwise it stays
        // in the crash.
        EXPECT_EQ(std::abs(second.object().position().z - (z + 20)) < 0.2f, cleared);
    }
}

template <class Manager>
AICAR& addManaged(TrafficGame& game, Vec3 position) {
    return game.addVehicle(position, CarSlot::Lumo, [&](AICAR& car) {
        // The car starts out hidden, and its manager, placed where the car begins, decides when to
        // show it.
        car.object().hide();
        auto& manager = game.holder->addChild("Manager", car.object().position()).add<Manager>();
        manager.MainCar = game.player->object();
        manager.AICarObject = car.object();
    });
}

TEST(TrafficDensity, CarsAppearAtAMiddleDistanceAndGoBackWhenFar) {
    TrafficGame game;
    // From the origin the first is sqrt(60² + 80²) = 100 m away, too near to pop up in view, and
    // the second about 306 m, which suits its kind of manager.
    AICAR &town = addManaged<AICARM>(game, {-60, 0, 80}), &ring = addManaged<AICARM_RingWay>(game, {-60, 0, 300});
    const std::size_t firstWaypoint = town.currentPathObj;
    game.run(1);
    EXPECT_FALSE(town.object().active());
    EXPECT_TRUE(ring.object().active());

    // Brings the first to about 121 m, far enough to appear.
    game.movePlayer({0, 0, -25});
    EXPECT_TRUE(town.object().active());
    EXPECT_EQ(town.object().layer(), layer::FreeTraffic);
    // Time to drive away, so that the checks on z show that the cars were really put back.
    game.run(8);
    game.movePlayer({900, 0, 0});
    EXPECT_FALSE(town.object().active() || ring.object().active());
    EXPECT_NEAR(town.object().position().z, 80, 0.01f);
    EXPECT_NEAR(ring.object().position().z, 300, 0.01f);
    // Position and next waypoint go back together, or the car would set out for a point far along
    // the loop.
    EXPECT_EQ(town.currentPathObj, firstWaypoint);
}

// Managers that wake in one frame must not go on polling in the same frames, hundreds at a time.
TEST(TrafficDensity, ManagersWokenTogetherPollInDifferentFrames) {
    TrafficGame game;
    std::vector<Ref<AICARM>> managers;
    game.scene().construct([&] {
        for (int i = 0; i < 40; ++i) {
            // Spread out from x = 200 to about 485, so the managers have different distances to go
            // by.
            Object& car = game.holder->addChild("Parked", {200 + 7.3f * float(i), 0, 3.1f * float(i)});
            car.hide();
            AICARM& manager = game.holder->addChild("Manager", car.position()).add<AICARM>();
            manager.MainCar = game.player->object();
            manager.AICarObject = car;
            managers.emplace_back(manager);
        }
    });
    std::size_t most = 0, polls = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // No distance is negative, so a value of 0 or more after the frame shows that this manager
        // polled in it.
        for (const Ref<AICARM>& manager : managers)
            manager->Cardistance = -1;
        game.frame();
        const auto polled =
            std::size_t(std::ranges::count_if(managers, [](const auto& m) { return m->Cardistance >= 0; }));
        most = std::max(most, polled);
        polls += polled;
    }
    EXPECT_GE(polls, 80u); // Each polls every 0.22 s at this distance.
    // Forty managers in step would put 40 polls into one frame.
    EXPECT_LE(most, 8u);
}

TEST(TrafficDensity, NoCarAppearsInFrontOfAnother) {
    TrafficGame game;
    // Drives up from behind the hidden car's place, 13 m short of it.
    AICAR& passing = game.addVehicle({0, 0, 105});
    game.run(0.1f);
    AICAR& waiting = addManaged<AICARM>(game, {0, 0, 118});
    ASSERT_TRUE(game.runUntil([&] { return waiting.object().active(); }, 10));
    // The hidden car may appear only when the other is well past z = 118.
    EXPECT_GT(passing.object().position().z, 125);
}

TEST(TrafficDensity, AHiddenRoamerTravelsOnAndRejoinsItsLoop) {
    TrafficGame game;
    AICAR& truck = game.addVehicle({0, 0, 300}, TruckBody::Tanker,
                                   [&](AICAR& car) { content::makeRoamer(*game.holder, car, *game.waypoints); });
    game.run(70); // Round the far end.
    // Hidden and switched off, the truck still has to be moved along its loop, here round the
    // northern end and onto the way back.
    EXPECT_FALSE(truck.object().active() || truck.enabled());
    EXPECT_NEAR(truck.object().position().x, -60, 0.5f);
    EXPECT_NEAR(truck.object().position().z, 255, 15);

    // Beside the southbound side and ahead of the truck, which then has to come into view by
    // itself.
    game.movePlayer({-50, 0, 100});
    ASSERT_TRUE(game.runUntil([&] { return truck.object().active(); }, 15));
    game.run(15);
    EXPECT_NEAR(truck.object().position().x, -60, 0.5f);
    // Negative z is south: it rejoined in the direction of the loop and at speed, not standing or
    // turned round.
    EXPECT_LT(truck.RGBDY->velocity().z, -9);
    game.movePlayer({500, 0, 0});
    game.run(2);
    EXPECT_FALSE(truck.object().active() || truck.enabled());
}

TEST(TrafficDensity, ATakenCarIsThePlayersUntilItIsLeft) {
    TrafficGame game;
    Ref<Object> seat;
    AICAR& car = game.addVehicle({0, 0, 50}, CarSlot::Lumo, [&](AICAR& taken) {
        seat = taken.object().addChild("Seat");
        // The seat's being active is what marks the car as taken, so it stays hidden until the car
        // is complete.
        seat->hide();
        auto& finder = seat->add<FindDistanceObj>();
        finder.imtF = game.player;
        finder.AICar = taken.object();
    });
    seat->show();
    game.run(0.1f);
    // Taken out of the traffic's holder as well, so that nothing done to the holder reaches the
    // player's car.
    EXPECT_TRUE(car.object().hasTag(tag::FreeJuhang) && car.object().layer() == layer::MainCar &&
                !car.object().parent());
    // The follower has gone from the origin to the car, so the rest of the traffic now keeps its
    // distance from there.
    EXPECT_NEAR(game.player->object().position().z, 50, 1);
    seat->hide();
    // Checked without running a frame: hiding the seat must hand the car back at once.
    EXPECT_TRUE(car.object().hasTag(tag::AI) && car.object().layer() == layer::AICar);
}

TEST(TrafficSound, OnlyTheFewNearestVehiclesAreHeard) {
    TrafficGame game;
    std::vector<Ref<AICAR>> cars;
    for (const float z : {10, 20, 30, 40})
        cars.emplace_back(game.addVehicle({0, 0, z}));
    // One entry for each car, in the order they were added, which is also the order of their
    // distance.
    const auto heard = [&] {
        std::vector<bool> playing;
        for (const Ref<AICAR>& car : cars)
            playing.push_back(car->object().get<AudioSource>()->isPlaying());
        return playing;
    };
    game.run(2);
    EXPECT_THAT(heard(), testing::ElementsAre(true, true, true, false));
    // The pitch has risen with the speed.
    EXPECT_GT(cars[0]->object().get<AudioSource>()->pitch, 1.1f);

    game.movePlayer({500, 0, 0});
    EXPECT_THAT(heard(), testing::Each(false));
}

TEST(StopWalls, OpenOnlyInTheirOwnPhase) {
    // Both times count from the moment the light is made, and lie in its first cycle.
    struct Case {
        LaneCode lane;
        float opensAt, closesAt; // s
    };
    for (const Case& c : {Case{LaneCode::OuterStraight, 96, 116}, Case{LaneCode::Left, 24, 44}}) {
        TrafficGame game;
        Object& wall = game.holder->addChild("Wall");
        game.scene().construct([&] {
            auto& light = game.holder->add<SignLightAniILBAN>();
            // The light switches all of these lamps, so each needs an object even though only the
            // wall is looked at.
            for (Ref<Object>* lamp :
                 {&light.Ilban_R, &light.Ilban_Y, &light.Ilban_R_Left, &light.Ilban_G, &light.Ilban_R_Y})
                *lamp = game.holder->addChild("Lamp");
            auto& poller = game.holder->add<AiCarStopCollUp>();
            poller.CollinderN = wall;
            poller.CollName = c.lane;
            poller.imtS = light;
        });
        game.run(21);
        // Runs to 0.1 s before the opening, and the next step to 0.5 s after it. For 96: 21 + 74.9
        // = 95.9, then 96.5.
        EXPECT_FALSE(game.runUntil([&] { return !wall.active(); }, c.opensAt - 21.1f));
        game.run(0.6f);
        EXPECT_FALSE(wall.active());
        EXPECT_NEAR(game.timeUntil([&] { return wall.active(); }), c.closesAt - c.opensAt, 0.6f);
    }
}

TEST(JunctionSets, TheLightAndItsCarsMoveToTheEndThatThePlayerMakesFor) {
    PlayedGame game;
    game.load(scenes::Practice);
    auto& picker = game.the<ExhibitPicker>();
    // Looked up by its title, so the order of the exhibits may change.
    picker.pick(
        std::size_t(std::ranges::find(picker.exhibits, "practice.movingJunction", &ExhibitPicker::Exhibit::titleTerm) -
                    picker.exhibits.begin()));
    game.key(Key::Up, true);
    game.run(1);
    const Object& light = game.the<TrafficLight>().object();
    // The junction begins at the end behind z = 0 and must come to lie past 200 as the player
    // drives towards the other end.
    EXPECT_LT(light.position().z, 0);
    ASSERT_TRUE(game.runUntil([&] { return light.position().z > 200; }, 30));
    game.key(Key::Up, false);
    game.key(Key::X, true);
    // A minute for the cars to go round after the move, in which one with a misplaced waypoint
    // would stray.
    game.run(60);
    const content::Path ring = content::Path::around({-97, -43, 194, 266}, 42);
    for (const Ref<AICAR>& car : game.scene().findComponents<AICAR>()) {
        const Vec3 at = car->object().position();
        // Measures the distance to the nearest point of the ring on the ground alone, as height
        // does not matter here.
        EXPECT_LT(length(projectOnPlane(ring.at(ring.nearest(at)).position - at, kUp)), 1);
    }
}

TEST(JunctionSets, ARoundaboutPutsItsWaypointsBackWhenTheLastHasLeft) {
    TrafficGame game;
    Object& waypoint = game.holder->addChild("Waypoint", {1, 0, 1});
    // The waypoint's other place, used while vehicles are inside the zone from z = 40 to 80.
    game.addZone("Zone", layer::TrafficZone, 60, 40).add<RoundaboutChk>().Xpath = {{waypoint, {2, 0, 2}}};
    game.addVehicle({0, 0, 30});
    AICAR& last = game.addVehicle({0, 0, 15});
    // At 78 the last car is still inside and the one ahead has left, so the first departure must
    // not have put the waypoint back.
    game.runUntil([&] { return last.object().position().z > 78; }, 30);
    EXPECT_EQ(waypoint.position(), Vec3(2, 0, 2));
    game.run(2);
    EXPECT_EQ(waypoint.position(), Vec3(1, 0, 1));
}

} // namespace
} // namespace rw
