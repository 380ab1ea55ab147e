/*
 * Drives a simulated player through the city and the regions beyond its gates and checks what is
 * there afterwards: scene objects, fog, sky, shadows, traffic, unlocks and memory. A test first
 * enters a scene, because the other helpers look things up in the loaded one; then it teleports
 * the car and runs the clock so that triggers can react. Getting into a region takes two steps, a
 * move beyond its gate, which stops time, and a tap on the gate's button, which brings the region
 * in and starts time again. The tests of a region's roads, fog and night build on these steps.
 */
#include <malloc.h>

#include <set>

#include "content/regions/region_kit.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/services/display.hpp"
#include "game/game_test.hpp"
#include "shell/unlocks/gifts.hpp"
#include "world/regions/area_switches.hpp"
#include "world/regions/fog_tunnel.hpp"
#include "world/regions/portals.hpp"
#include "world/regions/region_gates.hpp"
#include "world/traffic/presence.hpp"

namespace rw {
namespace {

// Height of the road surface in the places the tests name by coordinates. With the 0.7 that put
// adds, a car is set down there at -1.8.
constexpr float kGround = -2.5f;

class OpenWorld : public testing::Test {
protected:
    // Has to come before the other helpers. A test may call it again to go on from a newly entered
    // city, as the loops over regions and gifts do.
    void start(CarSlot slot = CarSlot::Lumo) {
        game.enter(scenes::City, Mode::FreeDriving, slot);
        game.run(0.3f);
    }
    // Takes a point on the ground, not the car's own height. The move is a jump that touches
    // nothing on the way, and the 0.1 s afterwards gives triggers at the new place time to react
    // before the caller checks anything.
    void put(Vec3 ground, float yaw = 0) {
        game.place("Car", ground + kUp * 0.7f, yaw);
        game.run(0.1f);
    }
    /// Into the gate and out of it, that far beyond its middle.
    void pass(const Object& gate, float beyond) {
        // The stop in the middle is needed because put jumps: going straight to the far point
        // would never touch the gate. A negative distance backs the car out on the near side,
        // still facing the way the gate does.
        put(gate.position(), gate.eulerAngles().y);
        put(gate.toWorldPoint(kForward * beyond), gate.eulerAngles().y);
    }
    // Works for a gate type of which the city has one. Time stands still between the move and the
    // tap, so nothing can be driven or waited for until the button has been tapped.
    template <class Gate>
    void leaveTown() {
        auto& gate = game.the<Gate>();
        pass(gate.object(), 20);
        game.tap(gate.kind().outButton);
    }
    bool has(std::string_view name) { return bool(game.scene().find(name)); }
    // Refers to the live settings, so a test that wants to compare with an earlier state has to
    // copy them first.
    const Environment& air() { return game.scene().shared<Environment>(); }

    PlayedGame game;
};

/// The memory that is allocated and not yet freed, in MB.
double liveMegabytes() {
    // The field counts bytes and 1 << 20 is 1048576, so 3145728 bytes come out as 3.
    return double(mallinfo2().uordblks) / (1 << 20);
}

/// Adds `weight` to the count of each object's name.
void tally(std::span<Object* const> objects, int weight, std::map<std::string, int>& counts) {
    // Goes down the whole tree. Called with -1 before and with 1 after, it leaves the change for
    // each name: 5 before and 7 after give 2. Only names are compared, so an object destroyed and
    // rebuilt under the same name cancels out.
    for (const Object* object : objects) {
        counts[object->name()] += weight;
        tally(object->children(), weight, counts);
    }
}

TEST_F(OpenWorld, EachGateSwapsTheCityForItsRegionAndBackWithoutLeavingAnything) {
    start();
    std::set<std::string> gifts;
    // Gifts are gathered in the city and again in each region, since one can be found only while
    // the place that holds it is loaded. The set drops those met twice.
    const auto noteGifts = [&] {
        for (const Ref<Gift>& gift : game.scene().findComponents<Gift>())
            gifts.insert(gift->className());
    };
    noteGifts();
    const auto gates = game.scene().findComponents<RegionGate>();
    ASSERT_EQ(gates.size(), 3u);
    for (const Ref<RegionGate>& gate : gates) {
        const RegionGate::Kind kind = gate->kind();
        const std::string region = format("{}(Clone)", kind.resource);
        SCOPED_TRACE(region);
        // The side on which the car leaves decides, not the touch: 20 behind the middle nothing
        // happens, 20 beyond it time stops and the button waits.
        pass(gate->object(), -20);
        EXPECT_EQ(game.game().clock().timeScale, 1) << "backing out changes nothing";

        pass(gate->object(), 20);
        EXPECT_EQ(game.game().clock().timeScale, 0);
        EXPECT_TRUE(game.game().audio().listenerPaused);
        EXPECT_EQ(has("CityOnOff(Clone)"), kind.keepsCityCopy);
        EXPECT_FALSE(has(region));
        game.tap(kind.outButton);
        EXPECT_EQ(game.game().clock().timeScale, 1);
        EXPECT_TRUE(has(region));
        EXPECT_FALSE(has("CityOff"));
        put(gate->object().toWorldPoint(kForward * 45.0f));
        game.run(0.5f);
        EXPECT_GT(game.scene().find("Car")->position().y, kGround);
        noteGifts();

        pass(gate->object(), -20);
        game.tap(kind.backButton);
        EXPECT_FALSE(has(region));
        EXPECT_TRUE(has("CityOff"));
        // Holds for each gate, whether or not it keeps the copy while the player is away. Two
        // would mean that the return had built another on top of the first.
        EXPECT_EQ(game.scene().findAll("CityOnOff(Clone)").size(), 1u);

        // Sounds and the like come and go, but a leak of one object a trip would show.
        constexpr int kTrips = 20;
        // The trip above has already been made, so whatever is loaded once and then kept is in the
        // count before and is not taken for a leak.
        std::map<std::string, int> growth;
        tally(game.scene().roots(), -1, growth);
        const double before = liveMegabytes();
        for (int trip = 0; trip < kTrips; ++trip) {
            pass(gate->object(), 20);
            game.tap(kind.outButton);
            pass(gate->object(), -20);
            game.tap(kind.backButton);
        }
        tally(game.scene().roots(), 1, growth);
        for (const auto& [name, more] : growth)
            EXPECT_LT(more, kTrips) << name;
        // A region that stayed behind would hold its meshes and bodies, 8 to 20 MB.
        EXPECT_LT(liveMegabytes() - before, 2);
    }
    for (const GiftKind& kind : giftKinds())
        if (kind.grants != GiftKind::Grants::Hover && kind.className != "CarGift" && kind.className != "CarGift_All") {
            EXPECT_TRUE(gifts.contains(std::string(kind.className))) << kind.className;
        }
}

// The beach is there only while the player is near it, whichever gate they come back by.
TEST_F(OpenWorld, AGateBringsBackTheBeachOnlyNearIt) {
    start();
    const Ref<Object> beach = game.scene().find("BeachSet");
    // This collider's box is the measure of being near the beach. It is read once, in the city,
    // and asked about the car after each return.
    const Bounds near = game.the<BeachChk>().object().get<Collider>()->worldBounds();
    for (const Ref<RegionGate>& gate : game.scene().findComponents<RegionGate>()) {
        SCOPED_TRACE(gate->className());
        const bool mountain = gate->className() == "CrossOnOff2";
        pass(gate->object(), 20);
        game.tap(gate->kind().outButton);
        if (mountain) {
            EXPECT_FALSE(beach->activeSelf()) << "it has its own sea there";
        }
        pass(gate->object(), -20);
        game.tap(gate->kind().backButton);
        // Each return ends 20 behind a different gate, so the expected state is worked out from
        // where the car stands.
        EXPECT_EQ(beach->activeSelf(), near.contains(game.scene().find("Car")->position()));
    }
}

TEST_F(OpenWorld, ThePassIsOpenFromEndToEndAndItsFogComesAndGoes) {
    start();
    leaveTown<CrossOnOff2>();
    // The road is what is looked at here, and not what drives on it.
    game.scene().find("PassCars")->hide();
    auto& physics = game.scene().shared<PhysicsWorld>();
    const content::Path road = content::pathOf(Data::load("maps/mountain.json"), "pass").offset(2.2f, kGround);
    // Two rays every 3 along the lane: one down, which must meet ground within 0.15 of the road's
    // height, and one ahead at the height at which put sets a car. The rays ahead are 3 long and
    // so join end to end, which leaves no gap where an obstacle could hide.
    for (const content::PathPoint& point : road.every(3)) {
        const auto below = physics.raycast(point.position + kUp * 3.0f, -kUp, 6);
        ASSERT_TRUE(below);
        EXPECT_NEAR(below->point.y, point.position.y, 0.15f) << point.position.x << ", " << point.position.z;
        EXPECT_FALSE(physics.raycast(point.position + kUp * 0.7f, point.forward, 3));
    }

    // A copy, because the tunnel changes the shared settings that the last line compares with it.
    const Environment clear = air();
    const auto tunnels = game.scene().findComponents<Tunnel_mauntain>();
    auto& tunnel = **std::ranges::find_if(tunnels, [](const auto& each) { return each->FogChk; });
    put(road.at(road.nearest(tunnel.object().position() + kUp * 10.0f)).position);
    game.run(2);
    EXPECT_NEAR(tunnel.density(), 0.02f, 0.003f);
    EXPECT_LT(air().fogEnd, 120);
    put(road.at(20).position);
    EXPECT_NEAR(tunnel.density(), 0.06f, 0.003f) << "the fall starts from the top";
    // The wait is meant to run out: the density may not drop below zero, and after 6.5 s the air
    // has to be just as it was before the tunnel.
    EXPECT_FALSE(game.runUntil([&] { return tunnel.density() < 0; }, 6.5f));
    EXPECT_TRUE(air() == clear);
}

TEST_F(OpenWorld, TheCitysTunnelLengthensTheShadowsAndBringsNoFog) {
    start();
    const auto tunnels = game.scene().findComponents<Tunnel_mauntain>();
    const auto city = std::ranges::find_if(tunnels, [](const auto& tunnel) { return !tunnel->FogChk; });
    ASSERT_NE(city, tunnels.end());
    const Object& volume = (*city)->object();
    const Environment clear = air();
    put(volume.position(), volume.eulerAngles().y);
    game.run(2);
    EXPECT_EQ(game.game().display().shadowDistance, 80);
    EXPECT_TRUE(air() == clear);
    put(volume.toWorldPoint(kForward * 150.0f), volume.eulerAngles().y);
    EXPECT_EQ(game.game().display().shadowDistance, 8);
}

/// Traffic keeps to its lanes out of town, round the corners, up the slopes and where it turns round.
TEST_F(OpenWorld, TheRegionsRoadsHaveTrafficThatKeepsGoing) {
    struct Region {
        // Points to the leaveTown made for this region's gate, so that one loop can leave by
        // either.
        void (OpenWorld::*enter)();
        std::vector<std::string_view> traffic;
        Vec3 aside; ///< Off the road, where the player waits
        std::size_t vehicles;
    };
    for (const Region& region : {Region{&OpenWorld::leaveTown<CrossOnOff2>, {"PassCars"}, {186, kGround, -544}, 8},
                                 Region{&OpenWorld::leaveTown<CrossOnOff_CityWay>,
                                        {"HighwayCars", "HighwayTrucks"},
                                        {1440, kGround, -1030},
                                        9}}) {
        start();
        (this->*region.enter)();
        put(region.aside);
        struct Watched {
            Ref<Object> car;
            Vec3 last;
            float driven = 0; ///< m
        };
        std::vector<Watched> cars;
        // Other traffic is left out: only cars that belong to one of the region's own groups are
        // watched.
        for (const Ref<Object>& car : game.find("TrafficCar"))
            if (std::ranges::any_of(region.traffic, [&](auto name) { return car->isInside(*game.scene().find(name)); }))
                cars.push_back({car, car->position()});
        ASSERT_EQ(cars.size(), region.vehicles) << region.traffic.front();
        for (int second = 0; second < 40; ++second) {
            game.run(1);
            // The way is added up second by second, so a car that turns round and comes back still
            // counts all of it.
            for (Watched& watched : cars)
                watched.driven += distance(std::exchange(watched.last, watched.car->position()), watched.last);
        }
        // 150 m in 40 s is a mean of 3.75 m/s, which allows for short waits but not for a car that
        // is stuck. An upward part of 0.9 is a tilt of about 26 degrees, enough for slopes but not
        // for a car on its side.
        for (const Watched& watched : cars) {
            EXPECT_GT(watched.driven, 150) << watched.last.x << ", " << watched.last.z;
            EXPECT_GT(watched.car->up().y, 0.9f) << watched.last.x << ", " << watched.last.z;
        }
    }
}

// Where the highway begins it has no median, so its traffic turns round in the gate's tunnel, beyond the dark.
TEST_F(OpenWorld, TheHighwaysTrafficTurnsRoundOnlyWhereNoPlayerSeesIt) {
    start();
    leaveTown<CrossOnOff_CityWay>();
    put({1440, kGround, -1030});
    const float dark = Data::load("maps/highway.json")["gate"].get("dark", 0.0f);
    const Object& gate = game.the<CrossOnOff_CityWay>().object();
    const auto cars = game.find("TrafficCar");
    int turnsInTheDark = 0;
    // 360 steps of 0.25 s make 90 s. The steps are short because a turn is noticed only if one of
    // them falls within it.
    for (int step = 0; step < 360; ++step) {
        game.run(0.25f);
        for (const Ref<Object>& car : cars) {
            // In the gate's own frame z is the distance beyond its middle, and negative values lie
            // back towards the town.
            const Vec3 at = gate.toLocalPoint(car->position());
            // Across the road, and not merely round its bend 200 m on.
            if (!car->active() || at.z > 150 || std::abs(dot(car->forward(), gate.forward())) > 0.9f)
                continue;
            EXPECT_LT(at.z, -dark) << "turning " << at.z << " m beyond the gate's middle";
            turnsInTheDark += at.z < -dark;
        }
    }
    // Had no turn been seen, the loop would have checked nothing and passed all the same.
    EXPECT_GT(turnsInTheDark, 0);
}

TEST_F(OpenWorld, NightFallsOnTheBayAndIsLeftBehindAtItsBorder) {
    start();
    leaveTown<CrossOnOff_CityWay>();
    put({1719, kGround, -1054});
    EXPECT_TRUE(has("Track01"));
    EXPECT_EQ(air().fogEnd, 400);
    // At four times the speed the 2.2 s that follow do the work of 8.8 s.
    game.the<DayNightController>().daySpeedMultiplier = 4;
    game.run(2.2f);
    EXPECT_TRUE(has("Track02"));
    EXPECT_FALSE(has("Track01"));
    EXPECT_EQ(air().sky, Environment::Sky::Night);

    // About 27 from the last place and across the border. Night has fallen by now, yet day and the
    // shorter sight have to be back at once.
    put({1693, kGround, -1047});
    EXPECT_FALSE(has("Track02"));
    EXPECT_EQ(air().sky, Environment::Sky::Day);
    EXPECT_EQ(air().fogEnd, 170);
}

TEST_F(OpenWorld, TheCityGetsItsOwnSightBackAfterTheSouth) {
    start();
    const float home = air().fogEnd;
    // Takes off the 0.7 that put adds, so the way back ends where the car began.
    const Vec3 downtown = game.scene().find("Car")->position() - kUp * 0.7f;
    put({575, kGround, -1600});
    EXPECT_EQ(air().fogEnd, 200);
    put(downtown);
    EXPECT_EQ(air().fogEnd, home);
}

TEST_F(OpenWorld, TheRingRoadHasItsOwnCarsAndGifts) {
    start();
    EXPECT_FALSE(has("RingRoadCars"));
    put({136, kGround, -1200});
    game.run(3);
    EXPECT_TRUE(has("RingRoadCars"));
    // Those on the far side of the ring are out of sight until the player comes round.
    const auto managers = game.scene().findComponents<AICARM_RingWay>();
    EXPECT_EQ(managers.size(), 12u);
    const auto shown =
        std::ranges::count_if(managers, [](const auto& manager) { return manager->AICarObject->active(); });
    // Three to nine of the twelve may be active. None or all would mean that the player's place on
    // the ring made no difference.
    EXPECT_GT(shown, 2);
    EXPECT_LT(shown, 10);
    put({575, kGround, -710});
    EXPECT_FALSE(has("RingRoadCars"));

    // Comes last because this gift ends the drive: it unlocks the Talon slot and leads to the
    // menu.
    put(game.scene().find("CarGift_Aven")->position());
    EXPECT_TRUE(pref::carUnlock(CarSlot::Talon)->owned(game.prefs()));
    EXPECT_EQ(game.scene().name(), scenes::Menu);
}

TEST_F(OpenWorld, EachHoverGiftLiesOnOpenGroundAndUnlocksItsMode) {
    for (const GiftKind& kind : giftKinds()) {
        if (kind.grants != GiftKind::Grants::Hover)
            continue;
        start(kind.cars.front());
        // The car is then held 8 above this point for 80 times 0.1 s. Each put lifts it again, so
        // it does not drop onto the gift early.
        const Vec3 gift = game.scene().find(kind.className)->position();
        // A sight is built when the camera comes near.
        for (int wait = 0; wait < 80; ++wait)
            put(gift + kUp * 8.0f);
        put(gift);
        game.run(1);
        EXPECT_TRUE(pref::hoverUnlock(kind.cars.front())->owned(game.prefs())) << kind.className;
        EXPECT_NEAR(game.scene().find("Car")->position().y, gift.y + 0.7f, 0.6f) << kind.className;
    }
}

TEST_F(OpenWorld, TheSunGoesRoundFromTheParksGateUntilTheParkIsLeft) {
    start();
    const Environment fixed = air();
    // Taken in three steps, since a single jump would skip what has to be touched on the way in.
    for (const float z : {-560.0f, -514.0f, -505.0f})
        put({828, kGround, z});
    game.the<DayNightControllerPark>().daySpeedMultiplier = 4;
    game.run(2.2f);
    EXPECT_EQ(air().sky, Environment::Sky::Night);
    put({828, kGround, -720});
    EXPECT_TRUE(air() == fixed);
    EXPECT_FALSE(has("Park"));
}

TEST_F(OpenWorld, PortalsLeadToTheCarParkAndBack) {
    start();
    const auto arrivesIn = [&](std::string_view scene) {
        // The name is asked for again a second later, so an arrival does not count if the player
        // is sent straight on.
        const bool arrived = game.runUntil([&] { return game.scene().name() == scene; }, 20);
        game.run(1);
        return arrived && game.scene().name() == scene;
    };
    put(game.the<ParkingEnter>().object().position(), 180);
    ASSERT_TRUE(arrivesIn(scenes::Parking));
    put(game.the<ParkingExit>().object().position(), 180);
    ASSERT_TRUE(arrivesIn(scenes::City));
    EXPECT_EQ(storedMode(game.prefs()), Mode::FreeDriving);
}

TEST_F(OpenWorld, TheRoadTestHasNeitherGiftsNorPortals) {
    // Entered directly, because start goes into free driving.
    game.enter(scenes::City, Mode::RoadTest);
    EXPECT_FALSE(game.scene().findComponent<Gift>());
    EXPECT_FALSE(game.scene().findComponent<Portal>());
}

TEST_F(OpenWorld, TheNewCityStartsAtTheChosenTimeOfDay) {
    for (const bool night : {false, true}) {
        game.enter(night ? scenes::NewCityNight : scenes::NewCityDay, Mode::NewCity);
        game.run(1);
        EXPECT_EQ(has("Track01"), !night);
        EXPECT_EQ(has("Track02"), night);
        EXPECT_EQ(air().sky == Environment::Sky::Night, night);
    }
    // The loop ends with the night city loaded, so that is where the robot drives.
    const Vec3 from = game.scene().find("Car")->position();
    game.setPilot(playtest::makePilot("cruise"));
    EXPECT_TRUE(game.runUntil([&] { return distance(game.scene().find("Car")->position(), from) > 120; }, 60));
}

} // namespace
} // namespace rw
