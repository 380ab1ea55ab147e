/*
 * Plays whole games in which the driver leaves their own car, walks to one from the traffic,
 * drives it, parks it and returns. A robot does the walking, while the tests press the keys and
 * buttons themselves and then read the vehicle's driver state, speed and position. Leaving depends
 * on the gear lever, so the tests shift to P before they tap ExitAICar. The parameterised tests
 * repeat the trip in several towns and with several kinds of vehicle, and one test presses keys at
 * random.
 */
#include "car_game.hpp"
#include "content/cars/car_shape.hpp"
#include "content/traffic/takeover.hpp"
#include "engine/render/camera.hpp"
#include "layout_check.hpp"
#include "taken_car.hpp"
#include "vehicle/sound/electric_motor_sound.hpp"
#include "vehicle/sound/geared_engine_sound.hpp"
#include "world/regions/region_gates.hpp"
#include "world/traffic/ai_car_enter_col.hpp"
#include "world/traffic/aicar.hpp"
#include "world/traffic/follower.hpp"
#include "world/walking/character.hpp"

namespace rw {
namespace {

/// Shifts as a player does, with the brake held.
void shift(CarGame& game, Key gear) {
    // The brake goes down 2.5 s before the gear key and comes up only after it. The closing frame
    // lets the game take in the new gear before the caller looks.
    game.key(Key::Z, true);
    game.run(2.5f);
    game.press(gear);
    game.key(Key::Z, false);
    game.frame();
}

TEST(Takeover, DrivesATrafficCarTwiceAndGoesBackToTheOwnOne) {
    CarGame game;
    const Ref<AICAR> taken = takeACarAtTheStation(game);
    Object& body = taken->object();
    ASSERT_TRUE(taken->drivenByPlayer());
    EXPECT_TRUE(body.hasTag(tag::FreeJuhang));
    expectSoundLayout(game);

    // Time stands still while the menu is open, so the second press has to be read although the
    // time scale is 0.
    game.press(Key::Escape);
    EXPECT_EQ(game.game().clock().timeScale, 0);
    game.press(Key::Escape);
    EXPECT_EQ(game.game().clock().timeScale, 1) << "the back key closes the menu";
    // Pressed without the brake, so the lever must stay put. The exit button is offered in P only,
    // which makes it the sign of where the lever is.
    game.press(Key::D);
    EXPECT_TRUE(game.control("ExitAICar")) << "the lever is locked in P";
    shift(game, Key::R);
    EXPECT_FALSE(game.control("ExitAICar"));
    game.run(1.5f);
    // Velocity along the car's own forward axis, so reversing is negative whichever way the car
    // faces. No throttle was given.
    EXPECT_LT(dot(taken->RGBDY->velocity(), body.forward()), -0.2f) << "it creeps";
    shift(game, Key::D);
    game.key(Key::A, true);
    game.run(1);
    game.key(Key::A, false);
    EXPECT_GT(taken->currentSpeed, 12);
    shift(game, Key::P);
    game.tap("ExitAICar");
    const Vec3 parked = body.position();
    // Long enough for a car that is not held to roll off or be driven on as traffic.
    game.run(6);
    EXPECT_EQ(taken->AICarDrive, AICAR::Driver::Parked);
    EXPECT_LT(distance(body.position(), parked), 0.05f);

    game.perform(game.robot->walkTo(body.toWorldPoint({0, 0, -0.8f})));
    ASSERT_TRUE(taken->drivenByPlayer());
    // Rolled by 180 degrees onto its roof, and lifted by one unit so that it does not start inside
    // the ground.
    body.setPose({body.position() + kUp, euler(0, 90, 180)});
    game.run(1);
    game.tap("Bangenter");
    game.run(3);
    // An up axis with y over 0.95 leans less than about 18 degrees, so the button has put the car
    // back on its wheels.
    EXPECT_GT(body.up().y, 0.95f);
    game.tap("ExitAICar");

    // First to a point clear of the taken car, behind it and to its left, before going back to the
    // own one.
    game.perform(game.robot->walkTo(body.toWorldPoint({-2.5f, 0, -6})));
    game.getReady();
    game.drive(2, 20);
    EXPECT_GT(game.speed(), 12);
    // The link from which the traffic measures its distance to the player has to be back with the
    // own car, not left with the taken one.
    EXPECT_LT(distance(game.the<CarDistanceLink>().object().position(), game.robot->position()), 1);
}

TEST(Takeover, AnElectricCarOfTheCitysTrafficHumsAsTheGamesOwnDo) {
    CarGame game;
    // Traffic cars carry a child named after their shape, so the shape's name finds an electric
    // one.
    const std::string& electric = content::cars::carShape(CarSlot::Retrowave).name;
    const Ref<AICAR> taken =
        takeACarAtTheStation(game, [&](const AICAR& car) { return bool(car.object().child(electric)); });
    ASSERT_TRUE(taken) << "the city's traffic has one";
    Object& body = taken->object();
    ASSERT_TRUE(taken->drivenByPlayer());
    // The combustion sound must be absent, not merely silent.
    EXPECT_FALSE(body.getInTree<EngineSoundAI>());

    shift(game, Key::D);
    game.key(Key::A, true);
    game.run(1.5f);
    const Ref<ElectricMotorSound> motor = body.getInTree<ElectricMotorSound>();
    ASSERT_TRUE(motor);
    // The sound keeps a speed of its own, which runs ahead of the car's while the throttle is
    // held.
    EXPECT_GT(motor->currentSpeed, taken->currentSpeed) << "it sounds ahead of the car under power";
    EXPECT_TRUE(motor->layers[1].source->isPlaying());
}

class EveryTownWithTraffic : public testing::TestWithParam<std::string_view> {};

TEST_P(EveryTownWithTraffic, ByTouchesAloneFromTheOwnCarIntoTheTrafficAndBack) {
    CarGame game;
    game.prefs().setInt(pref::FreePosition, 1); // In the city, beside a busy road.
    game.start(kDefaultCar, Mode::FreeDriving, GetParam());
    game.perform(game.robot->getOut());
    const Object& own = game.car().object();
    // Away from the own car first, so that the chase does not begin against its door.
    game.perform(game.robot->walkTo(own.toWorldPoint({-3, 0, -8})));

    // After the nearest car of the traffic, to the middle of its side.
    game.perform(game.robot->walkAfter(
        [&]() -> std::optional<Vec3> {
            // Worked out anew at each call, since both the walker and the cars move. With no car
            // in sight the result is empty and there is nothing to walk to.
            const Vec3 walker = game.robot->walker().object().position();
            std::optional<Vec3> nearest;
            for (const Ref<AiCarEnterCol>& door : game.scene().findComponents<AiCarEnterCol>()) {
                // Half of the sideways distance to the place where a driver gets out, so the aim
                // lies closer to the vehicle than that place.
                const Vec3 side = door->object().toWorldPoint(door->wayOut * Vec3(0.5f, 1, 1));
                // Cars that are parked or already driven by the player do not count.
                if (door->Amt->AICarDrive == AICAR::Driver::Traffic &&
                    (!nearest || distance(side, walker) < distance(*nearest, walker)))
                    nearest = side;
            }
            return nearest;
        },
        120));
    // The walker may have been taken in by another car than the one last aimed at, so the driver
    // state tells which it was.
    const auto doors = game.scene().findComponents<AiCarEnterCol>();
    const auto taken = std::ranges::find_if(doors, [](const auto& door) { return door->Amt->drivenByPlayer(); });
    ASSERT_NE(taken, doors.end()) << "caught one";
    Object& body = (*taken)->object();

    game.key(Key::Z, true);
    // Waits for the stop itself, for at most 8 s, because the speed at which the car was caught
    // differs from run to run.
    game.runUntil([&] { return (*taken)->Amt->currentSpeed == 0; }, 8);
    game.key(Key::Z, false);
    shift(game, Key::D);
    game.key(Key::A, true);
    game.run(2);
    game.key(Key::A, false);
    EXPECT_GT((*taken)->Amt->currentSpeed, 10);
    game.key(Key::Z, true);
    game.runUntil([&] { return (*taken)->Amt->currentSpeed == 0; }, 8);
    game.key(Key::Z, false);
    shift(game, Key::P);
    game.tap("ExitAICar");
    const Vec3 parked = body.position();

    game.perform(game.robot->getIn());
    EXPECT_FALSE(game.cockpit().onFoot);
    game.getReady();
    game.drive(3, 20);
    EXPECT_GT(game.speed(), 12);
    // Driving off in the own car must neither wake the parked one nor push it.
    EXPECT_LT(distance(body.position(), parked), 0.1f) << "the taken car stays where it was left";
}

INSTANTIATE_TEST_SUITE_P(Towns, EveryTownWithTraffic,
                         testing::Values(scenes::City, scenes::NewCityDay, scenes::NewCityNight),
                         [](const testing::TestParamInfo<std::string_view>& town) { return std::string(town.param); });

TEST(Takeover, NoOrderOfPressesLeavesThePlayerWithoutControlsOrCamera) {
    CarGame game;
    const Ref<AICAR> taken = takeACarAtTheStation(game);
    ASSERT_TRUE(taken->drivenByPlayer());

    // A fixed seed, so that a failure comes back at the same press.
    Random dice(11);
    // Keys listed twice come up twice as often. Likewise P is half of the gears, as the car can be
    // left only there.
    std::array keys{Key::G, Key::G, Key::E, Key::Escape, Key::V, Key::Z, Key::Z, Key::A, Key::Up, Key::Q, Key::X};
    std::array gears{Key::P, Key::P, Key::D, Key::R};
    int changes = 0;
    for (int press = 0; press < 500; ++press) {
        const auto where = std::pair(taken->drivenByPlayer(), game.cockpit().onFoot);
        const Key key = dice.pick(keys);
        if (key == Key::Z) { // A shift, with the brake held.
            game.key(Key::Z, true);
            // Anything from no braking to 1.5 s, so some shifts are tried while the car still
            // rolls.
            game.run(dice.range(0, 1.5f));
            game.press(dice.pick(gears));
            game.key(Key::Z, false);
        } else if (key == Key::A || key == Key::Up) {
            game.key(key, true);
            game.run(dice.range(0, 1.5f));
            game.key(key, false);
        } else {
            game.press(key);
        }
        // Tapped only when it is on offer, and then in about one press out of seven.
        if (dice.range(0, 1) < 0.15f && game.control("ExitAICar"))
            game.tap("ExitAICar");
        // Now and then back to one car or the other.
        const bool walking = game.control("MoveBtn").has_value(), toTaken = dice.range(0, 1) < 0.5f;
        // The move button shows that the player is on foot. Without this step the presses would
        // seldom lead back into a car.
        if (walking && dice.range(0, 1) < 0.3f) {
            try {
                game.perform(toTaken ? game.robot->walkTo(taken->object().toWorldPoint({0, 0, -0.8f}))
                                     : game.robot->getIn());
            } catch (const std::runtime_error&) {
                // The other car was in the way, or its doors took the walker in: the robot gives up, the game goes on.
            }
        }
        game.run(dice.range(0, 0.8f));
        const auto cameras = game.scene().findComponents<Camera>();
        // Exactly one view may be live: none would leave no picture, two would draw over each
        // other. Cameras with a target of their own are left out.
        ASSERT_EQ(std::ranges::count_if(cameras, [](const auto& c) { return c->running() && !c->target; }), 1) << press;
        // Driving, walking and the menu each have their own button, and one of the three has to be
        // there after any press.
        ASSERT_TRUE(game.control("pause") || game.control("pausePerson") || game.control("CONTINUEButton")) << press;
        // Adds one whenever the press changed the car or the footing. The check after the loop
        // keeps the test from passing with a player who never got out.
        changes += where != std::pair(taken->drivenByPlayer(), game.cockpit().onFoot);
    }
    EXPECT_GT(changes, 10) << "it went from car to car";
}

TEST(Takeover, DrivingATakenCarThroughAGateLeavesTheOwnCarWhereItStood) {
    CarGame game;
    const Ref<AICAR> taken = takeACarAtTheStation(game);
    ASSERT_TRUE(taken->drivenByPlayer());
    // The robot's position is that of the own car, which stays behind while the taken one is
    // driven.
    const Vec3 own = game.robot->position();

    // Sets the car down in the gate and then on one side of it, with a short run after each, so
    // that the gate meets it both inside and gone. The sign of beyond picks the side: 20 goes out,
    // -20 comes back.
    const auto through = [&](const RegionGate& gate, float beyond, std::string_view button) {
        const Object& middle = gate.object();
        for (const float along : {0.0f, beyond}) {
            taken->RGBDY->placeAtRest({middle.toWorldPoint(kForward * along) + kUp * 0.7f, middle.rotation()});
            game.run(0.1f);
        }
        game.tap(button);
        game.run(3);
    };
    const RegionGate& gate = *game.scene().findComponent<RegionGate>();
    through(gate, 20, gate.kind().outButton);
    game.tap("ExitAICar");
    game.run(6);
    // With the region gone there may be no ground under the own car, so it has to be held in
    // place.
    EXPECT_LT(distance(game.robot->position(), own), 0.1f) << "it does not fall while the city is away";
    game.perform(game.robot->walkTo(taken->object().toWorldPoint({0, 0, -0.8f})));
    ASSERT_TRUE(taken->drivenByPlayer());
    through(gate, -20, gate.kind().backButton);
    EXPECT_LT(distance(game.robot->position(), own), 0.1f);
}

// The order has to match the names in nameOf, which uses the value as an index.
enum class Kind { Car, Bus, EightWheeler, SixWheeler };

// A bus gives None just as a car does, so the search for a vehicle must also look at its Bus flag.
AICAR::Truck truckOf(Kind kind) {
    return kind == Kind::EightWheeler ? AICAR::Truck::EightWheels
           : kind == Kind::SixWheeler ? AICAR::Truck::SixWheels
                                      : AICAR::Truck::None;
}

std::string nameOf(const testing::TestParamInfo<Kind>& kind) {
    constexpr std::array kNames{"Car", "Bus", "EightWheeler", "SixWheeler"};
    return kNames[std::size_t(kind.param)];
}

class EveryKindOfTraffic : public testing::TestWithParam<Kind> {};

TEST_P(EveryKindOfTraffic, IsBoardedAtItsCabDrivenAndLeftBesideIt) {
    CarGame game;
    game.prefs().setInt(pref::FreePosition, 1); // On a long straight road.
    game.start(kDefaultCar, Mode::FreeDriving, scenes::City);
    game.perform(game.robot->getOut());
    const Object& own = game.car().object();
    // A spot to the left of the own car and ahead of it. Multiplying by (1, 0, 1) drops the car's
    // height, and the walker's takes its place.
    const Vec3 road =
        own.toWorldPoint({-3.6f, 0, 12}) * Vec3(1, 0, 1) + kUp * game.robot->walker().object().position().y;

    // Includes hidden vehicles, because the wanted kind may be far away at this moment. That is
    // why it is made active below.
    const auto doors = game.scene().findComponents<AiCarEnterCol>(Search::All);
    const auto door = std::ranges::find_if(doors, [](const Ref<AiCarEnterCol>& door) {
        return door->Amt->Bus == (GetParam() == Kind::Bus) && door->Amt->DumpTruck == truckOf(GetParam());
    });
    ASSERT_NE(door, doors.end()) << "the city has one";
    const AiCarEnterCol& entry = **door;
    const Ref<AICAR> taken = entry.Amt;
    taken->object().setActive(true);
    taken->setEnabled(false);
    // With its driver switched off nothing else controls the wheels, so they get no drive and a
    // firm brake.
    for (const Ref<Wheel>& wheel : taken->brakedWheels())
        std::tie(wheel->motorTorque, wheel->brakeTorque) = std::pair(0, 5000);
    // Puts the way out 0.15 above the walker's height whatever the vehicle's size: if it lies 1
    // below the origin, the origin is raised by 1.15.
    taken->RGBDY->placeAtRest({road + kUp * (0.15f - entry.wayOut.y), own.rotation()});
    game.run(0.5f);
    Object& body = taken->object();
    const Vec3 beside = body.toWorldPoint(entry.wayOut);
    // Round its tail, and up its left side.
    const BoxCollider& shell = *body.get<BoxCollider>();
    // One metre behind the tail: a shell 10 long and centred at 0 gives z = -6. Walking straight
    // to the door could run into the vehicle.
    game.perform(game.robot->walkTo(body.toWorldPoint({entry.wayOut.x, 0, shell.centre().z - shell.size().z / 2 - 1})));
    game.perform(game.robot->walkTo(beside));
    // Aims at the middle of the vehicle level with the door, so the walker meets the door on the
    // way.
    game.perform(game.robot->walkTo(body.toWorldPoint({0, 0, entry.wayOut.z})));
    ASSERT_TRUE(taken->drivenByPlayer());

    shift(game, Key::D);
    game.key(Key::A, true);
    float fastest = 0;
    // Keeps the highest speed seen, so a dip at a gear change or at the end does not matter.
    game.runUntil([&] { return (fastest = std::max(fastest, taken->currentSpeed)) > 10; }, 4);
    game.key(Key::A, false);
    EXPECT_GT(fastest, 10);
    const auto cameras = game.scene().findComponents<Camera>();
    const Camera& view = **std::ranges::find_if(cameras, [](const auto& c) { return c->running() && !c->target; });
    // The camera in the vehicle's own axes, measured from the middle of its shell. Being past half
    // the size on one axis is enough to be outside.
    const Vec3 seen = body.toLocalPoint(view.object().position()) - shell.centre();
    EXPECT_TRUE(std::abs(seen.x) > shell.size().x / 2 || std::abs(seen.y) > shell.size().y / 2 ||
                std::abs(seen.z) > shell.size().z / 2)
        << "the chase view is outside it";

    game.key(Key::Z, true);
    game.runUntil([&] { return taken->currentSpeed == 0; }, 8);
    game.key(Key::Z, false);
    shift(game, Key::P);
    game.tap("ExitAICar");
    game.run(1);
    const Character& walker = game.robot->walker();
    EXPECT_TRUE(walker.object().active());
    // The walker has to come out at this vehicle's own door, not at a distance fixed for cars.
    EXPECT_LT(distance(walker.object().position(), body.toWorldPoint(entry.wayOut)), 0.6f);
    EXPECT_TRUE(game.control("MoveBtn") || game.control("Interact")) << "on foot, with the controls";
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindOfTraffic,
                         testing::Values(Kind::Car, Kind::Bus, Kind::EightWheeler, Kind::SixWheeler), nameOf);

} // namespace
} // namespace rw
