// Whatever a player presses, and whatever the preferences hold, no script fails and nothing leaves the world.
// ROADWORTHY_MONKEY_SECONDS and ROADWORTHY_MONKEY_SEED make longer and different runs.
#include <climits>
#include <cstdlib>

#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "game/game_test.hpp"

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

/// Presses real controls more often than chance would, and keeps some keys and fingers down for a while.
void meddle(PlayedGame& game, Random& random) {
    const Vec2 anywhere(random.range(0, 1280), random.range(0, 720));
    const int finger = random.rangeInt(0, 3);
    auto controls = game.controls();
    // Not online, where it would meet whatever listens on this machine.
    std::erase_if(controls, [](const auto& control) { return !control.reachable || control.name == "Pu15"; });

    switch (random.rangeInt(0, 6)) {
    case 0: game.key(Key(random.rangeInt(0, int(Key::Count))), random.chance(0.4f)); break;
    case 1: game.press(Key(random.rangeInt(0, int(Key::Count)))); break;
    case 2: game.touch(finger, random.chance(0.5f) ? TouchPhase::Began : TouchPhase::Moved, anywhere); break;
    case 3: game.touch(finger, TouchPhase::Ended, anywhere); break;
    case 4: game.key(random.chance(0.5f) ? Key::A : Key::Up, true); break;
    default:
        if (controls.empty())
            break;
        const Vec2 middle = random.pick(controls).rect.centre();
        game.touch(9, TouchPhase::Began, middle);
        game.touch(9, TouchPhase::Ended, middle);
    }
    game.run(random.range(0.02f, 0.3f));
}

void expectEverythingSomewhere(PlayedGame& game) {
    for (const Ref<Body>& body : game.scene().findComponents<Body>())
        ASSERT_LT(length(body->object().position()), 1e5f) << body->object().path();
}

class Monkey : public testing::TestWithParam<Visit> {};

TEST_P(Monkey, BreaksNothingByRandomTouchesAndKeys) {
    const auto [scene, mode, car] = GetParam();
    Random random(fromEnvironment("ROADWORTHY_MONKEY_SEED", 1) * 100 + number(car));
    PlayedGame game;
    for (const pref::Key option : {pref::Language, pref::NaviActive, pref::DamageActive, pref::NitroActive})
        game.prefs().setInt(option, 1);
    game.prefs().setString(pref::Language2, "en-US");
    game.prefs().setInt(pref::btnnum, 8);

    constexpr float kRound = 30; // s
    for (float left = float(fromEnvironment("ROADWORTHY_MONKEY_SECONDS", 60)); left > 0; left -= kRound) {
        game.enter(scene, mode, car);
        if (mode != Mode::Menu && random.chance(0.7f))
            game.fly(playtest::makePilot("ready"), 15);
        game.setPilot(nullptr);
        const int serial = game.game().sceneSerial();
        while (game.game().sceneSerial() == serial && game.game().clock().realTime() < kRound)
            meddle(game, random);
        expectEverythingSomewhere(game);
    }
}

TEST_P(Monkey, StartsOnHostilePreferences) {
    const Preferences::Value values[] = {INT_MIN, INT_MAX, -1, 3e38f, -3e38f, "../\xff"};
    const Visit visit = GetParam();
    for (const Preferences::Value& value : values) {
        PlayedGame game;
        using namespace pref;
        for (const pref::Key key : {FactoryRed,
                                    FreePosition,
                                    RacingChk,
                                    Godnum,
                                    AudioActive,
                                    PersonActive,
                                    FPSActive,
                                    NitroActive,
                                    DamageActive,
                                    NaviActive,
                                    PedalChk,
                                    Language,
                                    Language2,
                                    FirstTimeOpening,
                                    xResolution,
                                    yResolution,
                                    GraphicsQuality,
                                    FreeJuhang1,
                                    btnnum,
                                    Sunglass,
                                    Star,
                                    Bmin,
                                    Bsec,
                                    Bfra,
                                    NaviNumChk,
                                    SoundNum})
            game.prefs().set(key, value);
        for (const SlotKey& key : {carcolnum, TireF, Handle, TireWD, TireHi, TireSM})
            game.prefs().set(key(visit.car), value);
        game.enter(visit.scene, visit.mode, visit.car);
        game.run(2.5f);
        expectEverythingSomewhere(game);
    }
}

const Visit kVisits[] = {
    {scenes::Menu},
    {scenes::Settings},
    {scenes::Practice},
    {scenes::Parking, Mode::Parking, CarSlot::Metroliner},
    {scenes::Playground, Mode::Playground, CarSlot::Ion},
    {scenes::Playground, Mode::Playground, CarSlot::Patrol},
    {scenes::FunctionTest, Mode::FunctionTest, CarSlot::Packhorse},
    {scenes::City, Mode::RoadTest},
    {scenes::City, Mode::FreeDriving, CarSlot::Pulse},
    {scenes::RaceTrack, Mode::RaceTrack},
};

INSTANTIATE_TEST_SUITE_P(Scenes, Monkey, testing::ValuesIn(kVisits));

} // namespace
} // namespace rw
