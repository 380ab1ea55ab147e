/*
 * Takes a drivable car to the sights of the city and the playground and checks what they do to it
 * or around it. Each row of kTours names a place, a heading and a function; the parameterised test
 * arrives there and hands its Tourist to that function, which drives until a condition holds and
 * then reads the world. There is no steering, so a start has to be lined up with its sight.
 * Between drives the brake stays on, so a car that moves then is being moved by something else.
 * Two further tests cover a car taken from the traffic and the navigator's destinations.
 */
#include "engine/services/display.hpp"
#include "engine/ui/controls.hpp"
#include "game/car_game.hpp"
#include "game/game_test.hpp"
#include "game/taken_car.hpp"
#include "playtest/pilots/ready.hpp"
#include "vehicle/damage/vehicle_damage.hpp"
#include "world/car_wash/car_wash.hpp"
#include "world/carriers/carriers.hpp"
#include "world/navigator/navigator.hpp"
#include "world/props/props.hpp"
#include "world/regions/event_spots.hpp"
#include "world/rocket/rocket.hpp"
#include "world/traffic/ai_car_enter_col.hpp"
#include "world/traffic/aicar.hpp"
#include "world/trains/trains.hpp"

namespace rw {
namespace {

// The height given to the places in the city, apart from the whale's at -8.9. Those in the
// playground use 0.
constexpr float kGround = -2.5f;

/// The player's car, ready to drive, at one of the places.
class Tourist : public PlayedGame {
public:
    // The order matters: the preference is written before the scene is entered, and the car is
    // looked up only when the pilot reports that it is ready. A failed ASSERT leaves only this
    // function, so the caller has to check for it.
    void arrive(std::string_view map, Vec3 position, float yaw, CarSlot slot) {
        prefs().setInt(pref::DamageActive, 1);
        enter(map, map == scenes::City ? Mode::FreeDriving : Mode::Playground, slot);
        ASSERT_EQ(fly(std::make_unique<playtest::ReadyPilot>(), 20), "done");
        car = scene().find("Car");
        stopAt(position, yaw);
    }
    // Leaves the brake held after it returns; driveUntil releases it.
    void stopAt(Vec3 position, float yaw) {
        key(Key::Z, true);
        // The place is built under it once the camera has caught up.
        do {
            // Set down again on each pass, 0.7 m up, so a car that has sunk while the ground was
            // still missing is lifted back.
            place("Car", position + kUp * 0.7f, yaw);
            run(0.3f);
        } while (distance(Camera::main(scene())->object().position(), position) > 15);
        // Lets the car drop the last 0.7 m and settle before a tour measures anything.
        run(0.7f);
    }
    /// At no more than `speed` m/s, and then it brakes.
    bool driveUntil(const std::function<bool()>& done, float speed, float timeout = 20) {
        key(Key::Z, false);
        // The condition is tried before the car is touched. When it holds, the lambda returns at
        // once and never reaches through a car that has gone with its scene.
        const bool reached = runUntil(
            [&] {
                // The car is gone once a gift or a portal has changed the scene.
                if (done())
                    return true;
                // The throttle is held or let go at each check: with a limit of 4, it is down at
                // 3.9 and up at 4.0.
                key(Key::A, car->get<Body>()->speed() < speed);
                return false;
            },
            timeout);
        // The car is braked whether the condition was met or the time ran out, so the waits that
        // follow find it slowing or standing.
        key(Key::A, false);
        key(Key::Z, true);
        return reached;
    }
    // For names that are sure to be there. Where a thing may have gone, test find(name).empty(),
    // as the whale's tour does.
    Object& thing(std::string_view name) { return *find(name).at(0); }
    /// The turn of a thing's part about one axis, in -180..180.
    float turn(std::string_view name, std::string_view part, int axis) {
        // Several things may share a name, so the first one that has the part is taken. The angle
        // is wrapped, so 350 reads as -10; a missing part throws and cannot pass for an angle of
        // 0.
        for (const Ref<Object>& found : find(name))
            if (const Ref<Object> piece = found->child(part))
                return deltaAngle(0, piece->localEulerAngles()[axis]);
        throw std::runtime_error(format("no {} with a {}", name, part));
    }
    /// With ROADWORTHY_TOUR_SHOTS naming a folder, the view is kept there, to be looked at.
    void snapshot(std::string_view name) {
        if (const char* folder = std::getenv("ROADWORTHY_TOUR_SHOTS"))
            screenshot().savePng(format("{}/{}.png", folder, name));
    }
    bool rides(std::string_view carrier) { return car->isInside(thing(carrier)); }
    Vec3 at() const { return car->position(); }

    // Becomes empty when its scene is left, which the rocket's tour uses to see that the player is
    // back.
    Ref<Object> car;
};

void flyTheCargoPlane(Tourist& t) {
    // Heading 90 is towards +x, so the car rolls from 562 into the hold. The later steps need it
    // aboard, hence the ASSERTs.
    ASSERT_TRUE(t.driveUntil([&] { return t.at().x > 594; }, 4));
    ASSERT_TRUE(t.rides("CargoPlane"));
    auto& plane = t.the<Tovarin::Airplane>();
    t.tap("Door");
    t.tap("Door");
    EXPECT_FALSE(plane.DoorChk);
    EXPECT_TRUE(t.runUntil([&] { return t.at().y > 40; }, 50));
    t.snapshot("CargoPlane");
    // The plane coming to rest marks the landing. DoorChk has to be true again with no further
    // tap, and the car still within 10 m of the plane.
    ASSERT_TRUE(t.runUntil([&] { return !plane.planesc->moving(); }, 50));
    EXPECT_TRUE(plane.DoorChk);
    EXPECT_LT(distance(t.at(), plane.Plane->position()), 10);
    // Putting the car elsewhere must also end the ride, or the plane would go on carrying it.
    t.stopAt({560, kGround, -1620}, 90);
    EXPECT_FALSE(t.rides("CargoPlane"));
}

void takeTheFerry(Tourist& t) {
    // The car is braked all this time, so only the ferry can bring it from z -1605 to beyond
    // -1672.
    ASSERT_TRUE(t.runUntil([&] { return t.rides("Ferry") && t.at().z < -1672; }, 60));
    t.snapshot("Ferry");
    ASSERT_TRUE(t.driveUntil([&] { return t.at().z < -1708; }, 10));
    EXPECT_FALSE(t.rides("Ferry"));
    // Above ground level, so it has driven ashore and not sunk.
    EXPECT_GT(t.at().y, kGround);
}

void takeTheMonorail(Tourist& t) {
    // Again a braked car: rising from -2.5 to above 8 is the monorail's doing.
    ASSERT_TRUE(t.runUntil([&] { return t.at().y > 8; }, 90));
    t.snapshot("Monorail");
    ASSERT_TRUE(t.runUntil([&] { return t.the<Tovarin::WaypointsTraveler>().MoveSpeed == 0; }, 30));
    EXPECT_NEAR(t.at().z, -1718, 2);
    // The car boarded facing +x and now drives off towards -x, so the ride has turned it round.
    ASSERT_TRUE(t.driveUntil([&] { return t.at().x < 1034; }, 5));
    EXPECT_FALSE(t.rides("Monorail"));
}

void jump(Tourist& t) {
    // A height of 6 is 8.5 m above the ground here, far more than a bump would give.
    EXPECT_TRUE(t.driveUntil([&] { return t.at().y > 6; }, 14));
    t.snapshot("Jump");
}

void rideTheRocket(Tourist& t) {
    t.tap("RoketButton");
    t.run(1);
    ASSERT_TRUE(t.driveUntil([&] { return t.thing("CameraSpaceA").active(); }, 2));
    // The ascent takes its time. After it the car must be high up and still within 7 m of the
    // deck, neither left behind nor shaken off.
    t.run(24);
    EXPECT_EQ(t.scene().shared<Environment>().sky, Environment::Sky::Space);
    EXPECT_GT(t.at().y, 600);
    // The frame rate is part of the name, so the two rocket tours do not overwrite each other's
    // picture.
    t.snapshot(format("Rocket{}", t.game().display().targetFrameRate));
    EXPECT_LT(distance(t.at(), t.thing("Deck").position()), 7);
    EXPECT_FALSE(t.the<PhysicsSwitch>().object().get<Body>()->settings().kinematic);
    t.tap("ShowUI");
    t.tap("BackToEarth");
    EXPECT_TRUE(t.runUntil([&] { return !t.car; }, 1));
}

void rideTheRocketAt30Frames(Tourist& t) {
    // Set before the ride begins, because staying on the deck must not depend on how long a frame
    // lasts.
    t.game().display().targetFrameRate = 30;
    rideTheRocket(t);
}

void getWashed(Tourist& t) {
    // Stops the car in the wash, where water and sound must be on; driving past -1552 has to put
    // the water out again.
    ASSERT_TRUE(t.driveUntil([&] { return t.at().z < -1534.5f; }, 2));
    t.run(1.5f);
    EXPECT_TRUE(t.thing("carwindow").active());
    EXPECT_TRUE(t.the<WashSW>().CarWashSound->isPlaying());
    t.snapshot("CarWash");
    EXPECT_LT(distance(t.the<carwashray>().pt->position(), t.at()), 2);
    ASSERT_TRUE(t.driveUntil([&] { return t.at().z < -1552; }, 3));
    t.run(1);
    EXPECT_FALSE(t.thing("carwindow").active());
    EXPECT_FALSE(t.thing("Waters").active());
}

void getRepaired(Tourist& t) {
    auto& damage = t.the<VehicleDamage>();
    t.stopAt({754, kGround, -1516}, 180);
    // Heading 180 faces -z, so this starts the car at 24 m/s forwards. From a standstill it would
    // have little speed by the time it hits something.
    t.car->get<Body>()->setVelocity(-kForward * 24.0f);
    ASSERT_TRUE(t.driveUntil([&] { return damage.isDamaged(); }, 24, 4));
    // Back in front of the lift, with the damage still on the car.
    t.stopAt({768, kGround, -1522}, 180);
    ASSERT_TRUE(t.driveUntil([&] { return t.at().z < -1535.3f; }, 2));
    // That is a height of -0.7. The 11 seconds below cover both the repair and the way down, to
    // under -1.5.
    EXPECT_TRUE(t.runUntil([&] { return t.at().y > kGround + 1.8f; }, 8));
    t.snapshot("RepairLift");
    t.run(11);
    EXPECT_FALSE(damage.isDamaged());
    EXPECT_LT(t.at().y, kGround + 1);
}

void rescueTheWhale(Tourist& t) {
    ASSERT_TRUE(t.driveUntil([&] { return t.thing("Whale").position().x <= -40; }, 4, 30));
    t.snapshot("Whale");
    // The whale is removed in the end, so it is looked for with find; thing needs a match.
    EXPECT_TRUE(t.runUntil([&] { return t.find("Whale").empty(); }, 11));
    EXPECT_TRUE(t.driveUntil([&] { return t.at().x > 0; }, 8));
}

void meetTheTrain(Tourist& t) {
    auto& trains = t.the<TrainMove>();
    // turn is true while the crossing is closed for a train. Three seconds later the boom lies
    // within a degree of 0, and deltaAngle lets 359.5 count as half a degree.
    ASSERT_TRUE(t.runUntil([&] { return trains.turn; }, 40));
    t.run(3);
    EXPECT_NEAR(deltaAngle(t.thing("Boom").localEulerAngles().z, 0), 0, 1);
    // The two lamps take turns, so exactly one of them is lit at any moment.
    EXPECT_NE(trains.TrainLightLeft->active(), trains.TrainLightRight->active());
    ASSERT_TRUE(t.runUntil([&] { return !trains.turn; }, 10));
    EXPECT_FALSE(trains.TrainLightLeft->active() || trains.TrainLightRight->active());
    // Parks the car on the rails. It is braked, so only the next train can throw it above 3.
    t.stopAt({828, kGround, -602.5f}, 0);
    EXPECT_TRUE(t.runUntil([&] { return t.at().y > 3; }, 40));
    t.snapshot("LevelCrossing");
}

void openTheGarage(Tourist& t) {
    // Reads the door anew at each call. The wrapped angle makes an open door negative, -85 where
    // the raw angle may read 275, so it can be compared with -80.
    const auto door = [&] { return deltaAngle(0, t.thing("Garage").child("Door")->localEulerAngles().x); };
    ASSERT_TRUE(t.driveUntil([&] { return t.the<AutoDoor>().DoorChk; }, 3));
    t.run(5);
    EXPECT_LT(door(), -80);
    t.snapshot("Garage");
    t.stopAt({900, kGround, -542}, 0);
    t.run(4);
    EXPECT_NEAR(door(), 0, 1);
}

void rideTheToyTrain(Tourist& t) {
    ASSERT_TRUE(t.driveUntil([&] { return t.rides("Train"); }, 4));
    t.run(3);
    t.snapshot("ToyTrain");
    // The braked car waits to be set down by the train itself, next to the platform.
    ASSERT_TRUE(t.runUntil([&] { return !t.rides("Train"); }, 60));
    t.run(1);
    EXPECT_LT(distance(t.at(), t.thing("Platform").position()), 2);
    EXPECT_LT(t.thing("Train").position().x, -280);
}

void hitThePowderKeg(Tourist& t) {
    // The blast puts another particle system in explosion, so the one from before the drive is
    // kept and a change of reference marks the hit.
    const Ref<ParticleSystem> first = t.the<Barrel>().explosion;
    ASSERT_TRUE(t.driveUntil([&] { return t.the<Barrel>().explosion != first; }, 8));
    t.run(0.1f);
    EXPECT_GT(t.the<Barrel>().explosion->particleCount(), 0u);
    t.snapshot("PowderKeg");
}

void bendATree(Tourist& t) {
    const Object& tree = t.thing("Bendy");
    // up().y is the cosine of the lean: 0.3 is about 73 degrees from upright, and 0.999 further
    // down less than 3.
    ASSERT_TRUE(t.driveUntil([&] { return tree.up().y < 0.3f; }, 4));
    t.snapshot("BendyTree");
    // With the car gone from it, the tree has two seconds to spring back.
    t.stopAt({0, 0, -12}, 0);
    t.run(2);
    EXPECT_GT(tree.up().y, 0.999f);
}

/// The barrier at the airport's gate lifts for the car and drops behind it.
void passTheAirportGate(Tourist& t) {
    ASSERT_TRUE(t.driveUntil([&] { return t.at().z < -1510; }, 6));
    // The car waits with its brake on while the boom rises, and drives on only once the way is
    // clear.
    t.run(1.5f);
    EXPECT_NEAR(t.turn("MainGate", "Boom", 2), -80, 2);
    t.snapshot("AirportGate");
    ASSERT_TRUE(t.driveUntil([&] { return t.at().z < -1560; }, 8));
    t.run(2.5f);
    EXPECT_NEAR(t.turn("MainGate", "Boom", 2), 0, 2);
}

void passTheRunwayGate(Tourist& t) {
    ASSERT_TRUE(t.driveUntil([&] { return t.at().z < -1585; }, 5));
    t.run(1.5f);
    // This boom lifts the other way round from the one at the airport's gate, hence 80 and not
    // -80.
    EXPECT_NEAR(t.turn("RunwayGate", "Boom", 2), 80, 2);
    t.snapshot("RunwayGate");
    ASSERT_TRUE(t.driveUntil([&] { return t.at().z < -1622; }, 6));
    t.run(2.5f);
    EXPECT_NEAR(t.turn("RunwayGate", "Boom", 2), 0, 2);
}

void meetTheStairCar(Tourist& t) {
    // The stairs need not rest at 0, so their angle is taken first and the 14 degrees are measured
    // from it.
    const float lowered = t.turn("StairCar", "Stairs", 0);
    ASSERT_TRUE(t.driveUntil([&] { return t.at().x < 524; }, 5));
    t.run(3.2f);
    EXPECT_NEAR(t.turn("StairCar", "Stairs", 0), lowered - 14, 1);
    t.snapshot("StairCar");
    t.stopAt({540, kGround, -1568}, 90);
    t.run(3.2f);
    EXPECT_NEAR(t.turn("StairCar", "Stairs", 0), lowered, 1);
}

void openTheVillaGate(Tourist& t) {
    // The right leaf is measured from its own resting angle. If that were 180 and it opened to
    // 270, turn would give -90, and deltaAngle(180, -90) is 90.
    const float shut = t.turn("Gate", "Right", 1);
    ASSERT_TRUE(t.driveUntil([&] { return t.at().x > 864; }, 5));
    t.run(1.7f);
    EXPECT_NEAR(t.turn("Gate", "Left", 1), -90, 2);
    EXPECT_NEAR(deltaAngle(shut, t.turn("Gate", "Right", 1)), 90, 2);
    ASSERT_TRUE(t.driveUntil([&] { return t.at().x > 884; }, 5));
    t.snapshot("VillaGate");
    t.stopAt({852, kGround, -530}, 270);
    t.run(2.7f);
    EXPECT_NEAR(t.turn("Gate", "Left", 1), 0, 2);
    EXPECT_NEAR(deltaAngle(shut, t.turn("Gate", "Right", 1)), 0, 2);
}

void ringTheSchoolBell(Tourist& t) {
    const auto& bell = t.the<schoolRing>();
    EXPECT_FALSE(bell.SchoolSound->isPlaying());
    ASSERT_TRUE(t.driveUntil([&] { return bell.SchoolSound->isPlaying(); }, 8));
    // The car set out from x 812, so a bell that rang at once would fail here.
    EXPECT_LT(t.at().x, 775) << "it rang as the car came into the yard";
    t.snapshot("SchoolBell");
}

/// Through the mountain's gate, as a player goes, and up the pass to where the rocks come down.
void watchTheRocksFall(Tourist& t) {
    // The mountain's gate stops the clock to ask a question, and the tap on SummerBtn answers it.
    ASSERT_TRUE(t.driveUntil([&] { return t.game().clock().timeScale == 0; }, 10, 20));
    t.tap("SummerBtn");
    const Object& spot = t.the<Stone_mountain>().object();
    // The place is reckoned in the spot's own frame, 14 m before it and facing along it, so the
    // tour still fits if the spot is moved.
    t.stopAt(spot.toWorldPoint(-kForward * 14.0f), spot.eulerAngles().y);
    const Object& stones = t.thing("Stones");
    EXPECT_FALSE(stones.activeSelf());
    ASSERT_TRUE(t.driveUntil([&] { return stones.activeSelf(); }, 8));
    EXPECT_TRUE(t.the<Stone_mountain>().RockSound->isPlaying());
    const float before = stones.children().front()->position().y;
    t.run(1.5f);
    EXPECT_LT(stones.children().front()->position().y, before - 1);
    t.snapshot("FallingRocks");
}

/// The horse walks on to the truck as it comes by, and the pig once the truck has nudged it.
void collectTheAnimals(Tourist& t) {
    // Each animal exists twice, once in the field and once on the truck, and being collected swaps
    // which of the two is active.
    ASSERT_TRUE(t.driveUntil([&] { return t.thing("Horse_Truck").activeSelf(); }, 4));
    EXPECT_FALSE(t.thing("Horse").activeSelf());
    ASSERT_TRUE(t.driveUntil([&] { return t.thing("Pig_Truck").activeSelf(); }, 3));
    EXPECT_FALSE(t.thing("Pig").activeSelf());
    t.run(0.5f);
    t.snapshot("Farm");
}

void driveThroughThePortal(Tourist& t) {
    // Waits first for the city to be left, whatever scene comes next, and then for the playground,
    // which may take up to 20 seconds more.
    ASSERT_TRUE(t.driveUntil([&] { return t.scene().name() != scenes::City; }, 6));
    EXPECT_TRUE(t.runUntil([&] { return t.scene().name() == scenes::Playground; }, 20));
    EXPECT_EQ(storedMode(t.prefs()), Mode::Playground);
    t.run(1);
    t.snapshot("PortalArrived");
}

void takeAGift(Tourist& t) {
    // Checked first, as a car already owned would make the check after the drive worthless.
    EXPECT_FALSE(pref::carUnlock(CarSlot::Talon)->owned(t.prefs()));
    ASSERT_TRUE(t.driveUntil([&] { return t.scene().name() != scenes::City; }, 6));
    EXPECT_TRUE(pref::carUnlock(CarSlot::Talon)->owned(t.prefs()));
    EXPECT_EQ(t.scene().name(), scenes::Menu);
    t.run(2);
    t.snapshot("GiftTaken");
}

// The map and the slot come last with defaults, so a row names them only where it differs.
// GoogleTest needs each name to be unique and made of letters, digits or underscores.
struct Tour {
    const char* name;
    Vec3 start;
    float yaw;
    void (*take)(Tourist&);
    std::string_view map = scenes::City;
    CarSlot slot = kDefaultCar;
};

// The yaw is 0 towards +z, 90 towards +x, 180 towards -z and 270 towards -x. The farm needs the
// truck, so it names its slot.
const Tour kTours[] = {
    {"CargoPlane", {562, kGround, -1620}, 90, flyTheCargoPlane},
    {"Ferry", {935, kGround, -1605}, 180, takeTheFerry},
    {"Monorail", {1050, kGround, -1572}, 90, takeTheMonorail},
    {"Jump", {1153, kGround, -1550}, 180, jump},
    {"Rocket", {825, kGround, -1752}, 180, rideTheRocket},
    {"RocketAt30Frames", {825, kGround, -1752}, 180, rideTheRocketAt30Frames},
    {"CarWash", {792, kGround, -1518}, 180, getWashed},
    {"RepairLift", {768, kGround, -1515}, 180, getRepaired},
    {"Whale", {-10, -8.9f, -770}, 270, rescueTheWhale},
    {"LevelCrossing", {828, kGround, -620}, 0, meetTheTrain},
    {"Garage", {901, kGround, -532}, 0, openTheGarage},
    {"ToyTrain", {30, 0, -16}, 180, rideTheToyTrain, scenes::Playground},
    {"PowderKeg", {99, 0, 90}, 0, hitThePowderKeg, scenes::Playground},
    {"BendyTree", {68, 0, -6}, 0, bendATree, scenes::Playground},
    {"AirportGate", {575, kGround, -1492}, 180, passTheAirportGate},
    {"RunwayGate", {546, kGround, -1570}, 180, passTheRunwayGate},
    {"StairCar", {540, kGround, -1568}, 270, meetTheStairCar},
    {"VillaGate", {852, kGround, -530}, 90, openTheVillaGate},
    {"SchoolBell", {812, kGround, -530}, 270, ringTheSchoolBell},
    {"FallingRocks", {240, kGround, -660}, 0, watchTheRocksFall},
    {"Farm", {1214, kGround, -990}, 163, collectTheAnimals, scenes::City, CarSlot::Packhorse},
    {"Portal", {562, kGround, -688}, 180, driveThroughThePortal},
    {"Gift", {144, kGround, -696}, 0, takeAGift},
};

class Tours : public testing::TestWithParam<Tour> {};

TEST_P(Tours, HaveTheirEffectOnTheRealCar) {
    Tourist tourist;
    // Without this check a failed arrival would still go on to the tour, perhaps with no car.
    ASSERT_NO_FATAL_FAILURE(tourist.arrive(GetParam().map, GetParam().start, GetParam().yaw, GetParam().slot));
    GetParam().take(tourist);
}

INSTANTIATE_TEST_SUITE_P(Sights, Tours, testing::ValuesIn(kTours), [](const auto& tour) { return tour.param.name; });

TEST(Sights, TheTrainThrowsTheCarThatItHitsEvenOneTakenFromTheTraffic) {
    CarGame game;
    const Ref<AICAR> taken = takeACarAtTheStation(game);
    ASSERT_TRUE(taken->drivenByPlayer());

    const Vec3 own = game.car().object().position();
    // On the level crossing, once the railway has been built round it.
    ASSERT_TRUE(game.runUntil(
        [&] {
            // Put back at every check, so it neither rolls away nor falls while the railway is
            // being built. From then on it is left alone for the train to hit.
            taken->RGBDY->placeAtRest({{828, -1.8f, -602.5f}, {}});
            return !game.find("TrainAccident").empty();
        },
        30));
    EXPECT_TRUE(game.runUntil([&] { return taken->object().position().y > 3; }, 60));
    // The player's own car must stay where it was, even though the player is driving the other
    // one.
    EXPECT_LT(distance(game.car().object().position(), own), 0.5f);
}

TEST(Sights, TheNavigatorFindsARoadToEach) {
    PlayedGame game;
    game.prefs().setInt(pref::NaviActive, 1);
    game.enter(scenes::City, Mode::FreeDriving);
    game.run(0.5f);
    int found = 0;
    // Runs until a number has no button, so new destinations are covered without a change here.
    // The count after the loop keeps it from passing when few or none are found.
    for (int number = 1; !game.find(format("SetNewDestination{}", number)).empty(); ++number, ++found) {
        game.find(format("SetNewDestination{}", number)).front()->get<ui::Button>()->onClick.raise();
        game.run(1.2f);
        // The first destination is let off having a path; each of the others must have one 1.2
        // seconds after its click.
        EXPECT_TRUE(number == 1 || game.the<Orlandex::Wayloom::Navigator>().currentPath()) << number;
    }
    EXPECT_GT(found, 17);
}

} // namespace
} // namespace rw
