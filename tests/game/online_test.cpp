// Several games and a server in one process. Frames run as fast as they can, so cars are carried and not driven.
#include <deque>
#include <thread>

#include "common/palette.hpp"
#include "common/tags.hpp"
#include "engine/net/link/connection.hpp"
#include "engine/net/link/server.hpp"
#include "engine/net/scene_views.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/services/word_filter.hpp"
#include "game/game_test.hpp"
#include "game/layout_check.hpp"
#include "multiplayer/online/connect_to_server.hpp"
#include "multiplayer/online/online_rig.hpp"
#include "multiplayer/online/online_standings.hpp"
#include "multiplayer/online/stars.hpp"
#include "multiplayer/track/grid_start.hpp"
#include "vehicle/car/rig_identity.hpp"

namespace rw {
namespace {

using testing::ElementsAre;

// Stars are counted in characters and not in bytes: the two Hangul syllables take six bytes in
// UTF-8 and become two stars. Digits standing for letters are caught, while the "ass" inside
// "Classic" stays as it is.
TEST(WordFilter, StarsOutBadWordsAndLeavesHarmlessOnes) {
    const WordFilter filter;
    const std::pair<const char*, const char*> cases[] = {
        {"Big5H1Thead", "Big****head"}, {"ass_99", "***_99"},   {"Classic Grape", "Classic Grape"},
        {"Agent 007", "Agent 007"},     {"야병신아", "야**아"}, {"시발점", "시발점"}};
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(filter.replaceAll(typed), shown);
}

/// A peer that speaks the protocol by hand, and follows none of the game's rules.
class RawPeer {
public:
    RawPeer(const net::Address& server, std::string nickname)
        : line_(server, {std::string(kGameVersion), std::move(nickname)}) {}

    /// What has come since the last look, of which the Welcome lets it send.
    void look() {
        // Takes events until next() has no more, so tests call it again and again inside their
        // waits. Events that are not notices are dropped. The fields are latches: welcomed stays
        // true once set, while actor and scene keep the last value heard.
        while (std::optional<net::Connection::Event> event = line_.next())
            if (const auto* notice = std::get_if<net::Notice>(&*event)) {
                welcomed = welcomed || std::holds_alternative<net::Welcome>(*notice);
                if (const auto* joined = std::get_if<net::Joined>(notice))
                    actor = joined->self;
                if (const auto* load = std::get_if<net::LoadScene>(notice))
                    scene = load->name;
            }
    }
    void send(net::Request request) { line_.send(std::move(request)); }
    double time() const { return line_.serverTime(); }

    bool welcomed = false;
    net::Actor actor = net::kNoActor;
    std::string scene; ///< The last that the host asked the room to load.

private:
    net::Connection line_;
};

// Holds one server and the games that talk to it, run in turn on the test's own thread. The order
// of the members matters: address reads the port of a server that is already up, and games,
// declared last, are destroyed ahead of it.
class OnlineTest : public testing::Test {
protected:
    static net::Network& networkOf(PlayedGame& game) { return game.game().shared<net::Network>(); }
    static bool isIn(PlayedGame& game, std::string_view scene) { return game.scene().name() == scene; }
    static OnlineStandings& standingsOf(PlayedGame& game) { return game.scene().shared<OnlineStandings>(); }

    /// Runs all games until `done`. The time-out is by the wall clock, as the network is.
    void await(std::string_view what, const std::function<bool()>& done) {
        // The condition is tested before the first frame, so one that already holds costs none.
        // After 40 s the throw ends the test, where a mere return would let later steps run on a
        // false footing.
        for (const double end = net::steadySeconds() + 40; !done();) {
            if (net::steadySeconds() > end)
                throw std::runtime_error(format("timed out waiting for {}", what));
            for (PlayedGame& game : games)
                game.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void awaitText(PlayedGame& game, std::string_view words) {
        await(words, [&] { return game.shows(words); });
    }
    // Waiting for the control first makes a tap a meeting point too: a button that comes only with
    // news from the server needs no separate wait.
    void tap(PlayedGame& game, std::string_view control) {
        await(control, [&] { return game.control(control).has_value(); });
        game.tap(control);
    }
    // Typing adds to what the field already holds: "민수" followed by " shit" makes one name of
    // seven characters. The last frame lets the field take the text in.
    void fill(PlayedGame& game, std::string_view field, std::string_view text) {
        tap(game, field);
        game.type(text);
        game.frame();
    }

    // The reference stays good as more games are started, because emplace_back on a deque leaves
    // references to its elements valid; a vector could move them.
    PlayedGame& start(playtest::DriverSettings settings = {}) {
        PlayedGame& game = games.emplace_back(std::move(settings));
        useServer(game.game(), address);
        return game;
    }
    PlayedGame& connect(std::string_view nickname, CarSlot slot = kDefaultCar) {
        PlayedGame& game = start();
        game.prefs().setInt(pref::carcolnum(slot), 4);
        game.enter(scenes::Connect, Mode::Playground, slot);
        fill(game, "usernameInput", nickname);
        tap(game, "OnClickConnect");
        await("the lobby", [&] { return isIn(game, scenes::Lobby); });
        return game;
    }
    void meet(PlayedGame& host, PlayedGame& guest) {
        fill(host, "roomInputField", "Sunday");
        tap(host, "CreateRoom");
        tap(guest, "OnClickItem");
        awaitText(guest, "Room Name: Sunday");
    }
    void startRace(PlayedGame& host) {
        tap(host, "OnClickPlayButton");
        // Each game must show as many cars as there are games, so this holds only when all of them
        // are in the room and nobody else is. The test with a stranger counts to 3 by itself.
        for (PlayedGame& game : games)
            await("every car", [&] { return game.scene().findAllByTag(tag::PlayerCar).size() == games.size(); });
    }
    static void carry(PlayedGame& game, const Pose& ground) {
        // Puts the car down 0.8 above the ground point and at rest, so that no speed is left from
        // the last hop. The short run afterwards lets the game notice the new place.
        drivenBody(game.the<GearSwich>()).placeAtRest({ground.position + kUp * 0.8f, ground.rotation});
        game.run(0.05f);
    }
    /// Through that many checkpoints, and then to the side of the road.
    static void advance(PlayedGame& game, int checkpoints, float aside) {
        const OnlineStandings& standings = standingsOf(game);
        for (int i = 0; i < checkpoints; ++i) {
            // nChk is the last checkpoint passed, 0 before the first, and the remainder wraps it:
            // with 12 to a lap, 0 leads to Chk1, 5 to Chk6 and 12 back to Chk1. It is read anew
            // each time, as carry changes it.
            const Object& next =
                *game.scene().find(format("Chk{}", standings.progress.nChk % standings.checkpoints + 1));
            carry(game, {next.toWorldPoint({aside, 0, 2}), next.rotation()});
        }
        game.run(0.3f);
    }
    static std::vector<std::string> results(PlayedGame& game) {
        std::vector<std::string> lines;
        for (const auto& item : game.texts())
            if (item.name.starts_with("PlayersFinishText"))
                lines.push_back(item.text);
        return lines;
    }

    std::optional<net::Server> server{net::Address{.port = 0}};
    // Read once and kept, so that a server emplaced with it after a reset comes back at the port
    // the games already know.
    const net::Address address{.port = server->port()};
    std::deque<PlayedGame> games;
};

TEST_F(OnlineTest, ABadNicknameOrASilentServerLeavesThePlayerAbleToTryAgain) {
    server.reset();
    PlayedGame& game = start();
    game.load(scenes::Connect);
    // Two characters, though six bytes in UTF-8: the limit of 3 to 20 counts characters, so this
    // name is too short.
    fill(game, "usernameInput", "민수");
    tap(game, "OnClickConnect");
    EXPECT_TRUE(game.shows("needs 3 to 20"));
    expectSoundLayout(game);

    fill(game, "usernameInput", " shit");
    tap(game, "OnClickConnect");
    awaitText(game, "Connecting...");
    awaitText(game, "does not answer");
    server.emplace(address);
    tap(game, "OnClickConnect");
    await("the lobby", [&] { return isIn(game, scenes::Lobby); });
    EXPECT_EQ(networkOf(game).nickname, "민수 ****");

    server.reset();
    awaitText(game, "has stopped");
    expectSoundLayout(game);
    tap(game, "ConnectAgain");
    EXPECT_TRUE(isIn(game, scenes::Connect));
}

TEST_F(OnlineTest, RoomsAreListedRefusedJoinedAndLeft) {
    PlayedGame &host = connect("Ada"), &guest = connect("Brian");
    fill(host, "roomInputField", "Sunday");
    tap(host, "CreateRoom");
    awaitText(guest, "1/8");
    EXPECT_FALSE(host.control("OnClickPlayButton"));
    guest.run(61);
    EXPECT_EQ(guest.find("RoomItem").size(), 1) << "it outlasts the periodic clearing, and is listed once";

    fill(guest, "roomInputField", "Sunday");
    tap(guest, "CreateRoom");
    awaitText(guest, "A room of that name exists");
    EXPECT_TRUE(guest.control("CreateRoom"));
    expectSoundLayout(guest);

    tap(guest, "OnClickItem");
    tap(guest, "OnClickLeftArrow");
    // The host reads the guest's choice from the newest player in its own copy of the room, so the
    // choice has crossed the server.
    await("the last avatar", [&] { return networkOf(host).room()->players.back().get<int>("playerAvatar") == 7; });
    await("the start button", [&] { return host.control("OnClickPlayButton").has_value(); });
    EXPECT_FALSE(guest.control("KickPlayer") || guest.control("LapUp") || guest.control("OnClickPlayButton"));
    expectSoundLayout(host);

    // The roles change places.
    tap(host, "OnClickLeaveRoom");
    // The guest had no such button as a guest, so this tap also waits until they have become host.
    // Only then does the old host join again, now as somebody who can be removed.
    tap(guest, "LapUp");
    tap(host, "OnClickItem");
    tap(guest, "KickPlayer");
    awaitText(host, "removed you");
    awaitText(guest, "Waiting for another driver");
    tap(host, "BackToMenu");
    EXPECT_TRUE(isIn(host, scenes::Menu));
}

TEST_F(OnlineTest, TwoRaceToTheFinishAndStartAfresh) {
    PlayedGame &host = connect("Ada"), &guest = connect("Brian", CarSlot::Patrol);
    meet(host, guest);
    tap(host, "LapUp");
    startRace(host);
    EXPECT_EQ(standingsOf(guest).LapsSelected, 3);
    // In the host's game the guest's car carries the AI tag. Its vehicle, paint 4 and name were
    // set in the other game and came over the network.
    const Object& other = *host.scene().findByTag(tag::AI);
    EXPECT_EQ(rigIdentity(other).slot, CarSlot::Patrol);
    EXPECT_EQ(rigIdentity(other).paint, 4);
    EXPECT_EQ(other.getInTree<Text3D>()->text, "Brian");

    const int lap = standingsOf(host).checkpoints;
    advance(host, 5, -3);
    advance(guest, 9, 3);
    awaitText(host, "2nd Place");
    awaitText(guest, "1st Place");
    // The race's menu takes a car back to the grid, and the race goes on from where it was.
    const GearSwich& cockpit = host.the<GearSwich>();
    // Sinks the car to about 9.2 below where it was, once carry has added its 0.8, so the check
    // after the restart cannot pass by chance.
    carry(host, {drivenBody(cockpit).object().position() - kUp * 10.0f, {}});
    host.press(Key::Escape);
    host.tap("playagainbtn");
    EXPECT_LT(distance(drivenBody(cockpit).object().position(), cockpit.startPose.position), 0.5f);
    EXPECT_EQ(standingsOf(host).progress.nChk, 5);
    // The first pass of Chk1 only opens lap one, so three laps take 3 * lap + 1 passes. With 12 to
    // a lap, 9 + 27 = 36 is not yet the finish and the 37th is.
    advance(guest, 3 * lap - 9, 3);
    EXPECT_FALSE(standingsOf(guest).finished);
    advance(guest, 1, 3);
    awaitText(host, "1st Place   Brian");
    EXPECT_TRUE(host.shows("Seconds left"));
    // With the 5 passes from before, this too comes to 3 * lap + 1.
    advance(host, 3 * lap - 4, -3);
    awaitText(guest, "2nd Place   Ada");
    EXPECT_THAT(results(host), ElementsAre("1st Place   Brian", "2nd Place   Ada"));
    EXPECT_EQ(results(guest), results(host));

    tap(guest, "ReturnToLobby");
    awaitText(host, "Brian left the race");
    await("the lobby", [&] { return isIn(host, scenes::Lobby) && isIn(guest, scenes::Lobby); });
    EXPECT_TRUE(host.shows("Brian left the race")) << "the lobby says it again";
    EXPECT_FALSE(guest.shows("left the race"));
    meet(guest, host);
    startRace(guest);
    advance(host, 1, 0);
    EXPECT_TRUE(host.shows("1st Place")) << "no score is left over";
    EXPECT_THAT(results(host), testing::IsEmpty());

    // The one who is late is not waited for.
    advance(host, 2 * lap, 0);
    await("the countdown's end", [&] { return isIn(host, scenes::Lobby) && isIn(guest, scenes::Lobby); });
    EXPECT_FALSE(host.shows("left the race")) << "nobody is to blame, and the last race is not told again";
}

// The stranger sits in the room, and says that they won without having driven; later they claim the laps too, and
// try times that cannot be true. What they say of themselves is never shown.
TEST_F(OnlineTest, OnlyAFinishThatWasDrivenCountsAndEachGameWritesItsLine) {
    PlayedGame &host = connect("Ada"), &guest = connect("Brian");
    meet(host, guest);
    // This peer is not among the games, so await does not serve it: a wait for something it should
    // hear has to call look() itself.
    RawPeer raw(address, "bravo");
    await("the welcome", [&] {
        raw.look();
        return raw.welcomed;
    });
    raw.send(net::JoinRoom{"Sunday"});
    await("the stranger", [&] {
        raw.look();
        return networkOf(host).room()->players.size() == 3;
    });
    tap(host, "OnClickPlayButton");
    await("the race", [&] {
        raw.look();
        return raw.scene == host.scene().name();
    });
    // A car of theirs stands on the grid, to stream what they claim.
    const PlayerSpawner& grid = host.the<PlayerSpawner>();
    const Pose slot = grid.spawnPoints.at(2)->pose();
    const net::ViewId car{raw.actor, 1};
    raw.send(net::Spawn{car, grid.playerPrefab->name, slot.position, slot.rotation});
    for (PlayedGame& game : games)
        await("every car", [&] { return game.scene().findAllByTag(tag::PlayerCar).size() == 3; });
    const double started = raw.time(); // s on the shared clock; both games are in the race by now
    // Long enough that a finish at the start cannot be the one that the stranger's laps end, further down.
    await("a while", [&] {
        raw.look();
        return raw.time() > started + 4;
    });

    const int number = networkOf(host).room()->find(raw.actor)->number();
    // Until both games have heard it; then a moment for them to act on it.
    const auto claim = [&](const net::Properties& claimed) {
        raw.send(net::SetProperties{claimed});
        // Compares each claimed entry with what each game holds for the stranger. Successive
        // claims must differ, as they do in their times, or the old values would end the wait at
        // once.
        await("the claim", [&] {
            return std::ranges::all_of(games, [&](PlayedGame& game) {
                const net::Properties& heard = networkOf(game).room()->find(raw.actor)->properties;
                return std::ranges::all_of(claimed, [&](const auto& entry) {
                    const auto found = heard.find(entry.first);
                    return found != heard.end() && found->second == entry.second;
                });
            });
        });
        for (PlayedGame& game : games)
            game.run(0.5f);
    };
    // The message claims first place in the stranger's own words. The line accepted at the end
    // says "2nd Place" instead, as each game writes it itself.
    const auto finish = [](double time) {
        return net::Properties{{player_key::playerFinish, 1},
                               {player_key::timeFinish, time},
                               {player_key::messageFinish, "1st Place   bravo"}};
    };
    const double unproven = raw.time();
    // Neither a zero time nor a believable present one counts while the stranger has no laps, and
    // no countdown starts.
    for (const double time : {0.0, unproven}) {
        claim(finish(time));
        for (PlayedGame& game : games) {
            EXPECT_THAT(results(game), testing::IsEmpty()) << time;
            EXPECT_FALSE(game.shows("Seconds left"));
        }
    }
    // Laps streamed this long after it are not the ones that ended that finish.
    await("a while", [&] {
        raw.look();
        return raw.time() > unproven + 4;
    });

    const int lap = standingsOf(guest).checkpoints;
    advance(guest, *standingsOf(guest).LapsSelected * lap + 1, 3);
    for (PlayedGame& game : games) {
        awaitText(game, "1st Place   Brian");
        EXPECT_THAT(results(game), ElementsAre("1st Place   Brian"));
    }

    // The laps done, as far as anyone can tell from here.
    const double laps = RaceProgress{.nChk = 1, .nLapsP = *standingsOf(host).LapsSelected + 1}.score();
    double nextReport = 0; // s by the wall clock; as often as a game would stream
    // The position streamed is still the grid box; only the score says that laps were done. Both
    // games must hold exactly that number.
    await("the stranger's laps", [&] {
        if (net::steadySeconds() > nextReport) {
            raw.send(net::Stream{car, raw.time(), {slot.position, slot.rotation, number, laps}});
            nextReport = net::steadySeconds() + 1.0 / 30;
        }
        return std::ranges::all_of(
            games, [&](PlayedGame& game) { return standingsOf(game).scoresP.at(std::size_t(number)) == laps; });
    });
    // The laps are there now, so the time alone decides: zero, the race's early moments and 60 s
    // ahead are each refused.
    for (const double time : {0.0, started, raw.time() + 60}) {
        claim(finish(time));
        for (PlayedGame& game : games)
            EXPECT_THAT(results(game), ElementsAre("1st Place   Brian")) << time;
    }
    // A present time that fits the laps just streamed is accepted, in second place.
    claim(finish(raw.time()));
    for (PlayedGame& game : games)
        EXPECT_THAT(results(game), ElementsAre("1st Place   Brian", "2nd Place   bravo"));
}

TEST_F(OnlineTest, AStarCountsForItsCollectorAndTheMenuStopsNobody) {
    PlayedGame &host = connect("Ada"), &guest = connect("Brian");
    meet(host, guest);
    startRace(host);
    auto &hosts = host.the<Brellix::ObjectSpawner>(), &guests = guest.the<Brellix::ObjectSpawner>();
    await("the star", [&] { return hosts.obj && guests.obj; });
    EXPECT_EQ(hosts.obj->position(), guests.obj->position());
    const Pose before = drivenBody(guest.the<GearSwich>()).object().pose();
    carry(guest, guests.obj->pose());
    carry(guest, before);
    await("the star to go", [&] { return !hosts.obj; });
    // The guest asks the host's game to place a star out of turn. If that were obeyed, the next
    // star would come at once and the 5 s checked below would not pass.
    guests.view->call(networkOf(host).localPlayer().actor, "Instantiate", {0});
    const double gone = host.game().clock().time();
    await("the next star", [&] { return hosts.obj && guests.obj; });
    EXPECT_GT(host.game().clock().time() - gone, 5) << "only the host places one";
    EXPECT_EQ(guest.prefs().getInt(pref::Star), 1);
    EXPECT_EQ(host.prefs().getInt(pref::Star), 0);

    guest.press(Key::Escape);
    // The clock keeps running under the menu, as one player's pause must not hold up a shared
    // race.
    EXPECT_EQ(guest.game().clock().timeScale, 1);
    expectSoundLayout(guest);
    tap(guest, "Disconnect");
    EXPECT_TRUE(isIn(guest, scenes::Menu));
    EXPECT_FALSE(networkOf(guest).connected());
    await("the lobby", [&] { return isIn(host, scenes::Lobby) && host.control("CreateRoom"); });
}

TEST_F(OnlineTest, WithoutARoomTheCircuitCanBeDrivenAlone) {
    PlayedGame& game = start();
    game.enter(scenes::OnlineCity, Mode::Playground);
    EXPECT_THAT(game.scriptClasses(), testing::IsSupersetOf({"PauseMenu", "Brellix.Collectible", "SyncData"}));
    ASSERT_EQ(game.fly(playtest::makePilot("race"), 120), "done");
    EXPECT_THAT(results(game), ElementsAre(testing::StartsWith("1st Place")));
}

TEST_F(OnlineTest, QuickMatchOpensARoomOrJoinsTheOneThatIsOpen) {
    const auto build = [](Scene& scene) -> SceneBuild {
        scene.addObject("MatchMaker").add<MatchMaker>().prefab = scene.defineTemplate("Token", [](Object&) {});
        co_return;
    };
    // Each round adds a game and then wants as many tokens in each game as there are games: one,
    // then two in both. Had the second opened a room of its own, it would not see two and the wait
    // would time out.
    for (const std::size_t tokens : {1, 2}) {
        start({.extraScenes = {{"Quick", build}}}).load("Quick");
        for (PlayedGame& game : games)
            await("the tokens", [&] { return game.find("Token(Clone)").size() == tokens; });
    }
}

} // namespace
} // namespace rw
