// Whatever a player presses, and whatever the preferences hold, no script fails, nothing leaves the world and no
// screen is a dead end. Closing, resizing and losing the window are part of the mischief.
//
// ROADWORTHY_MONKEY_SECONDS (a visit to each scene; every car gets a tenth of it) and ROADWORTHY_MONKEY_SEED make
// longer and different runs: tools/monkey runs the long form under the sanitizers.
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count; its header is not always installed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "engine/core/log.hpp"
#include "engine/net/link/server.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/camera.hpp"
#include "engine/services/display.hpp"
#include "engine/temporary_folder.hpp"
#include "game/car_game.hpp"
#include "game/game_test.hpp"
#include "multiplayer/online/session.hpp"

namespace rw {
namespace {

struct Visit {
    std::string_view scene;
    Mode mode = Mode::Menu;
    CarSlot car = kDefaultCar;
};

void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.scene << '_' << int(visit.mode) << '_' << number(visit.car);
}

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

float visitSeconds() {
    return float(fromEnvironment("ROADWORTHY_MONKEY_SECONDS", 60));
}

/// What a finger might type: words, nothing, too much, and what is not text at all.
constexpr std::string_view kTyped[] = {
    "Ada", "", "민수 ", "../../x", "\xff\xfe", "%s%n{}", "0123456789012345678901234"};

/// Shapes of windows and phones, the smallest and some no window has.
constexpr Int2 kShapes[] = {{1280, 720}, {640, 360}, {2400, 1080}, {720, 1280}, {1, 1}, {961, 541}};

/// The window's size, as a window that has been dragged would report it.
void resize(PlayedGame& game, Int2 size) {
    game.game().display().size = size;
}

/// Presses real controls more often than chance would, keeps some keys and fingers down for a while, types, tilts,
/// resizes the window and lets it lose the focus.
void meddle(PlayedGame& game, Random& random) {
    const Vec2 screen(game.game().display().size);
    const Vec2 anywhere(random.range(0, screen.x), random.range(0, screen.y));
    const int finger = random.rangeInt(0, 3);
    auto controls = game.controls();
    std::erase_if(controls, [](const auto& control) { return !control.reachable; });

    switch (random.rangeInt(0, 10)) {
    case 0: game.key(Key(random.rangeInt(0, int(Key::Count))), random.chance(0.4f)); break;
    case 1: game.press(Key(random.rangeInt(0, int(Key::Count)))); break;
    case 2: game.touch(finger, random.chance(0.5f) ? TouchPhase::Began : TouchPhase::Moved, anywhere); break;
    case 3: game.touch(finger, TouchPhase::Ended, anywhere); break;
    case 4: game.key(random.chance(0.5f) ? Key::A : Key::Up, true); break;
    case 5:
        if (random.chance(0.1f))
            game.game().input().releaseAll();
        else if (random.chance(0.05f))
            resize(game, random.pick(kShapes));
        else if (random.chance(0.2f))
            game.tilt(random.range(-90, 90));
        else
            game.type(random.pick(kTyped));
        break;
    default:
        if (controls.empty())
            break;
        // Now and then several at once, as a palm would.
        std::vector<Vec2> middles(random.chance(0.2f) ? 4 : 1);
        for (Vec2& middle : middles)
            middle = random.pick(controls).rect.centre();
        for (int tip = 0; tip < std::ssize(middles); ++tip)
            game.touch(9 + tip, TouchPhase::Began, middles[std::size_t(tip)]);
        game.frame();
        for (int tip = 0; tip < std::ssize(middles); ++tip)
            game.touch(9 + tip, TouchPhase::Ended, middles[std::size_t(tip)]);
        // And a key that comes down with the release, to meet whatever the tap makes appear.
        if (random.chance(0.3f))
            game.key(Key(random.rangeInt(0, int(Key::Count))), true);
    }
    game.run(random.range(0.02f, 0.3f));
}

/// Nothing that the physics moves is lost: no position is infinite or not a number, and none has fallen through the
/// ground. Nor is any camera, which would show the player nothing.
void expectEverythingSomewhere(PlayedGame& game) {
    constexpr float kFarthest = 1e5f; // m
    constexpr float kLowest = -100;   // m
    const auto expectSomewhere = [&](const Object& object) {
        const Vec3 at = object.position();
        ASSERT_LT(length(at), kFarthest) << object.path() << " in " << game.scene().name();
        ASSERT_GT(at.y, kLowest) << object.path() << " in " << game.scene().name();
    };
    for (const Ref<Body>& body : game.scene().findComponents<Body>())
        expectSomewhere(body->object());
    for (const Ref<Camera>& camera : game.scene().findComponents<Camera>())
        expectSomewhere(camera->object());
}

/// A screen that shows no control that a finger can reach must lead on by itself, or at the back key.
void expectAWayOut(PlayedGame& game) {
    const auto reachable = [&] {
        const auto controls = game.controls();
        return std::ranges::any_of(controls, [](const auto& control) { return control.reachable; });
    };
    if (reachable())
        return;
    const int serial = game.game().sceneSerial();
    const std::string scene(game.scene().name());
    game.game().input().releaseAll();
    game.press(Key::Escape);
    EXPECT_TRUE(game.runUntil([&] { return game.game().sceneSerial() != serial || reachable(); }, 20))
        << "no way out of " << scene;
}

/// A real server on this machine, which the game uses in place of the one in its settings.
struct OwnServer {
    net::Server server{net::Address{.port = 0}};
    void serve(PlayedGame& game) { useServer(game.game(), net::Address{.port = server.port()}); }
};

void prepare(PlayedGame& game, OwnServer& server) {
    server.serve(game);
    for (const pref::Key option : {pref::Language, pref::NaviActive, pref::DamageActive, pref::NitroActive})
        game.prefs().setInt(option, 1);
    game.prefs().setString(pref::Language2, "en-US");
    game.prefs().setInt(pref::btnnum, 8);
}

/// Plays at random in the present scene until the controls lead elsewhere or `seconds` have passed, and returns the
/// seconds that the scene ran.
float meddleInScene(PlayedGame& game, Random& random, float seconds) {
    const int serial = game.game().sceneSerial();
    float played = 0;
    while (game.game().sceneSerial() == serial && played < seconds) {
        meddle(game, random);
        if (game.game().sceneSerial() == serial)
            played = float(game.game().clock().realTime());
        expectEverythingSomewhere(game);
        if (!game.game().errors().empty())
            break;
    }
    return played;
}

/// Plays at random for that many simulated seconds in the visit's scene, and for a while wherever the player goes from
/// there.
void playAtRandom(PlayedGame& game, const Visit& visit, float seconds, Random& random) {
    constexpr float kRound = 30;    // s in the visited scene before it starts again
    constexpr float kElsewhere = 5; // s in the scene that the player found
    for (float played = 0; played < seconds;) {
        game.enter(visit.scene, visit.mode, visit.car);
        if (visit.mode != Mode::Menu && random.chance(0.7f))
            game.fly(playtest::makePilot("ready"), 15);
        game.setPilot(nullptr);
        const int serial = game.game().sceneSerial();
        played += meddleInScene(game, random, std::min(kRound, seconds - played));
        if (game.game().sceneSerial() != serial && game.game().errors().empty()) {
            while (game.game().changingScene())
                game.frame();
            meddleInScene(game, random, kElsewhere);
        }
        // The game's own report of the error follows; this says where it was met.
        if (!game.game().errors().empty())
            return ADD_FAILURE() << "a script failed in " << game.scene().name();
        resize(game, {1280, 720});
        game.frame();
        expectAWayOut(game);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

class Monkey : public testing::TestWithParam<Visit> {};

TEST_P(Monkey, BreaksNothingByRandomTouchesAndKeys) {
    const Visit visit = GetParam();
    Random random(std::uint64_t(fromEnvironment("ROADWORTHY_MONKEY_SEED", 1)) * 100 + std::uint64_t(number(visit.car)));
    OwnServer server;
    PlayedGame game;
    prepare(game, server);
    playAtRandom(game, visit, visitSeconds(), random);
}

/// Every value that a damaged or edited file might hold, of every type that a key might not expect.
const Preferences::Value kHostileValues[] = {INT_MIN,
                                             INT_MAX,
                                             -1,
                                             3e38f,
                                             -3e38f,
                                             std::numeric_limits<float>::quiet_NaN(),
                                             -std::numeric_limits<float>::infinity(),
                                             "../\xff",
                                             ""};

TEST_P(Monkey, StartsOnHostilePreferences) {
    const Visit visit = GetParam();
    using namespace pref;
    std::vector<std::string> keys;
    for (const pref::Key key :
         {carnum,        FactoryRed,  SceneCheck,   FreePosition,     RacingChk,   Godnum,       NewCar,
          DisconnectChk, AudioActive, PersonActive, FPSActive,        NitroActive, DamageActive, NaviActive,
          PedalChk,      Language,    Language2,    FirstTimeOpening, xResolution, yResolution,  GraphicsQuality,
          FreeJuhang1,   FreeJuhang2, btnnum,       Sunglass,         Star,        Bmin,         Bsec,
          Bfra,          NaviNumChk,  SoundNum})
        keys.emplace_back(key);
    for (int slot = 0; slot < kCarSlotCount; ++slot) {
        for (const SlotKey& key : {carcolnum, TireF, Handle, TireWD, TireHi, TireSM})
            keys.push_back(key(CarSlot(slot)));
        for (const Unlock* unlock : {carUnlock(CarSlot(slot)), hoverUnlock(CarSlot(slot))})
            if (unlock)
                keys.emplace_back(unlock->key);
    }
    OwnServer server;
    for (std::size_t i = 0; i < std::size(kHostileValues); ++i) {
        PlayedGame game;
        server.serve(game);
        for (const std::string& key : keys)
            game.prefs().set(key, kHostileValues[i]);
        // Every other time the scene is entered as the menu would enter it, and otherwise in no mode and no car.
        if (i % 2 == 0) {
            storeMode(game.prefs(), visit.mode);
            game.prefs().setInt(carnum, number(visit.car));
        }
        game.load(visit.scene);
        game.run(2.5f);
        expectEverythingSomewhere(game);
    }
}

const Visit kVisits[] = {
    {scenes::Intro},
    {scenes::Menu},
    {scenes::Settings},
    {scenes::RewardVideo},
    {scenes::Practice},
    {scenes::LoadingParking, Mode::Parking},
    {scenes::Parking, Mode::Parking, CarSlot::Metroliner},
    {scenes::Playground, Mode::Playground, CarSlot::Ion},
    {scenes::Playground, Mode::Playground, CarSlot::Patrol},
    {scenes::FunctionTest, Mode::FunctionTest, CarSlot::Packhorse},
    {scenes::City, Mode::RoadTest},
    {scenes::City, Mode::FreeDriving, CarSlot::Pulse},
    {scenes::RaceTrack, Mode::RaceTrack},
    {scenes::NewCityDay, Mode::NewCity, CarSlot::Razor},
    {scenes::NewCityNight, Mode::NewCity, CarSlot::Patrol},
    {scenes::Connect, Mode::Playground},
    {scenes::Lobby, Mode::Playground},
    {scenes::OnlineCity, Mode::Playground, CarSlot::Apogee},
};

INSTANTIATE_TEST_SUITE_P(Scenes, Monkey, testing::ValuesIn(kVisits));

TEST(SceneChanges, FingersAndKeysThatComeDownWithTheFirstFrameBreakNothing) {
    OwnServer server;
    PlayedGame game;
    prepare(game, server);
    for (const Visit& visit : kVisits) {
        const std::size_t errors = game.game().errors().size();
        // All over the screen, and each lands in the frame that wakes the scene.
        for (int finger = 0; finger < 12; ++finger)
            game.touch(finger, TouchPhase::Began, {160 + 320 * (finger % 4), 120 + 240 * (finger / 4)});
        // A third of the keys, a different third each time.
        const auto keys = [&](bool down) {
            for (int key = int(&visit - kVisits) % 3; key < int(Key::Count); key += 3)
                game.key(Key(key), down);
        };
        keys(true);
        game.enter(visit.scene, visit.mode, visit.car);
        game.run(0.3f);
        for (int finger = 0; finger < 12; ++finger)
            game.touch(finger, TouchPhase::Ended, {160 + 320 * (finger % 4), 120 + 240 * (finger / 4)});
        keys(false);
        game.run(0.3f);
        EXPECT_EQ(game.game().errors().size(), errors) << visit.scene;
    }
}

TEST(SceneChanges, KeysHeldAsAnExhibitAppearsBreakNothing) {
    PlayedGame game;
    game.load(scenes::Practice);
    game.tap("toggleList");
    std::vector<std::string> exhibits;
    for (const auto& control : game.controls())
        if (control.object->path().find("/Exhibits/") != std::string::npos)
            exhibits.push_back(control.name);
    ASSERT_THAT(exhibits, testing::SizeIs(testing::Gt(10)));
    for (const std::string& exhibit : exhibits) {
        if (!game.control(exhibit))
            game.tap("toggleList");
        const Vec2 middle = game.control(exhibit).value().rect.centre();
        game.touch(5, TouchPhase::Began, middle);
        game.frame();
        // The keys come down as the finger comes up, in the frame in which the exhibit is made.
        game.touch(5, TouchPhase::Ended, middle);
        for (const Key key : {Key::A, Key::Z, Key::X, Key::Left, Key::Up, Key::Space})
            game.key(key, true);
        game.run(0.5f);
        game.game().input().releaseAll();
        game.run(0.2f);
        EXPECT_THAT(game.game().errors(), testing::IsEmpty()) << exhibit;
        if (testing::Test::HasFailure())
            return;
    }
}

/// Each car, free in the new city, where it can also be left and walked away from.
class MonkeyAtTheWheel : public testing::TestWithParam<int> {};

TEST_P(MonkeyAtTheWheel, BreaksNothingInAnyCar) {
    const CarSlot car = CarSlot(GetParam());
    Random random(std::uint64_t(fromEnvironment("ROADWORTHY_MONKEY_SEED", 1)) * 1000 + std::uint64_t(number(car)));
    OwnServer server;
    PlayedGame game;
    prepare(game, server);
    playAtRandom(game, {scenes::NewCityDay, Mode::NewCity, car}, visitSeconds() / 10, random);
}

INSTANTIATE_TEST_SUITE_P(EveryCar, MonkeyAtTheWheel, testing::Range(0, kCarSlotCount));

/// What the allocator holds for the program.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

TEST(SceneChanges, AHundredLeaveTheMemoryFlat) {
    constexpr int kChanges = 100;
    const Visit round[] = {
        {scenes::Menu},
        {scenes::City, Mode::FreeDriving},
        {scenes::Settings},
        {scenes::Parking, Mode::Parking, CarSlot::Patrol},
        {scenes::Practice},
        {scenes::RaceTrack, Mode::RaceTrack},
        {scenes::Playground, Mode::Playground},
        {scenes::FunctionTest, Mode::FunctionTest},
        {scenes::NewCityDay, Mode::NewCity},
        {scenes::OnlineCity, Mode::Playground},
    };
    OwnServer server;
    PlayedGame game;
    server.serve(game);
    std::size_t settled = 0;
    for (int change = 0; change < kChanges; ++change) {
        const Visit& visit = round[std::size_t(change) % std::size(round)];
        game.enter(visit.scene, visit.mode, visit.car);
        game.run(0.5f);
        // What is made on first use and kept is all made in the first round.
        if (change == int(std::size(round)) - 1)
            settled = heapInUse();
    }
    game.enter(round[std::size(round) - 1].scene, round[std::size(round) - 1].mode);
    game.run(0.5f);
    constexpr double kMebibyte = 1 << 20;
    EXPECT_LT((double(heapInUse()) - double(settled)) / kMebibyte, 16);
}

TEST(Window, LosingTheFocusLetsGoOfAHeldPedal) {
    CarGame game(kDefaultCar);
    game.getReady();
    game.touch(2, TouchPhase::Began, game.control("accelenter").value().rect.centre());
    game.run(3);
    const float flatOut = game.speed();
    ASSERT_GT(flatOut, 20);
    game.game().input().releaseAll();
    game.run(3);
    EXPECT_LT(game.speed(), flatOut);
    // The finger comes back and the pedal works as before.
    game.touch(3, TouchPhase::Began, game.control("accelenter").value().rect.centre());
    const float coasting = game.speed();
    game.run(2);
    EXPECT_GT(game.speed(), coasting);
}

TEST(Window, EveryShapeAndSizeIsDrawn) {
    OwnServer server;
    PlayedGame game;
    server.serve(game);
    game.setRendering(true);
    for (const Visit& visit : {Visit{scenes::Menu}, Visit{scenes::City, Mode::FreeDriving}}) {
        game.enter(visit.scene, visit.mode, visit.car);
        for (const Int2& shape : kShapes) {
            resize(game, shape);
            game.run(0.1f);
            EXPECT_EQ(game.screenshot().size, shape) << visit.scene;
        }
    }
}

TEST(Window, ClosingAtAnyMomentLeavesTheSavedGameWhole) {
    const TemporaryFolder folder;
    Random random(7);
    OwnServer server;
    for (const Visit& visit : kVisits) {
        SCOPED_TRACE(visit.scene);
        {
            PlayedGame game(playtest::DriverSettings{.dataFolder = folder.path()});
            prepare(game, server);
            game.enter(visit.scene, visit.mode, visit.car);
            for (float left = random.range(0, 3); left > 0; left -= 0.1f)
                meddle(game, random);
            game.game().quit();
        }
        PlayedGame next(playtest::DriverSettings{.dataFolder = folder.path()});
        EXPECT_EQ(next.prefs().getInt(pref::NitroActive), 1);
        next.load(scenes::Menu);
        next.run(1);
    }
}

} // namespace
} // namespace rw
