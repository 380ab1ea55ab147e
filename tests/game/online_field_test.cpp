// The real programs, by the wall clock: a server and a full field of robots. It takes well over two minutes.
#include <list>
#include <map>

#include <gmock/gmock.h>

#include "engine/core/data.hpp"
#include "engine/core/log.hpp"
#include "engine/temporary_folder.hpp"
#include "game/child_process.hpp"
#include "game/lossy_relay.hpp"

namespace rw {
namespace {

// One playtest process, spoken to in lines: each command gets one line of data in return. Whoever
// uses send() has to read the matching answer() before asking anything else, or later answers
// belong to earlier commands.
class Player {
public:
    Player(std::string nickname, std::uint16_t port)
        : nickname(std::move(nickname)),
          process_("playtest", {"--realtime", "--server", format("127.0.0.1:{}", port), "--data-dir", folder_.path()}) {
    }

    const std::string nickname;

    void send(const std::string& command) { process_.writeLine(command); }
    Data answer() { return Data::parse(process_.readLine(), nickname); }
    Data ask(const std::string& command) {
        send(command);
        return answer();
    }
    // False means that the control could not be tapped, which lets callers use a tap to poll for a
    // control that is yet to appear.
    bool tap(std::string_view control) { return ask(format("tap {}", control))["ok"].as<bool>(); }
    std::string state(std::string_view key) { return ask("state")[key].as<std::string>(); }
    // Matches by the start of the name, so a whole group of texts comes back, in the order the
    // program lists them.
    std::vector<std::string> texts(std::string_view namePrefix) {
        std::vector<std::string> found;
        for (const Data& item : ask("ui")["texts"].items())
            if (item["name"].as<std::string>().starts_with(namePrefix))
                found.push_back(item["text"].as<std::string>());
        return found;
    }

private:
    // Has to stay above process_: the folder must exist before its path is passed on, and members
    // are destroyed in reverse, so the process goes before its folder.
    TemporaryFolder folder_;
    ChildProcess process_;
};

class OnlineField : public testing::Test {
protected:
    /// Runs everybody side by side until `done`, which is asked about twice a second.
    void await(std::string_view what, double timeout, const std::function<bool()>& done) {
        const double start = net::steadySeconds();
        while (!done()) {
            // Reached after done() has said no, so a condition met late, during the last turn,
            // still counts.
            if (net::steadySeconds() > start + timeout)
                throw std::runtime_error(format("timed out waiting for {}", what));
            askAll("run 0.5");
        }
        logInfo("{:.1f} s for {}", net::steadySeconds() - start, what);
    }
    // all_of stops at the first player who is not done, so the rest are not asked in that turn. A
    // `done` that acts as well as asks reaches them later.
    void awaitAll(std::string_view what, double timeout, const std::function<bool(Player&)>& done) {
        await(what, timeout, [&] { return std::ranges::all_of(players, done); });
    }
    void askAll(const std::string& command) {
        // Sends to all before reading from any, so the programs work at the same time. One by one,
        // eight runs of 0.5 s would take 4 s a turn.
        for (Player& player : players)
            player.send(command);
        for (Player& player : players)
            EXPECT_TRUE(player.answer()["ok"].as<bool>()) << player.nickname << ": " << command;
    }

    void startRace() {
        Player& host = players.front();
        awaitAll("the lobby", 60, [](Player& player) { return player.state("scene") == "LobbyScene"; });
        host.tap("roomInputField");
        host.ask(format("type Race of {}", players.size()));
        host.ask("run 0.1");
        host.tap("CreateRoom");
        // The host is asked first, so guests start tapping once the host is in the room, and each
        // one once those before it are in. A tap that finds no room yet is repeated in the next
        // turn.
        awaitAll("the room", 60, [&](Player& player) {
            if (&player != &host)
                player.tap("OnClickItem");
            return !player.texts("playerName").empty();
        });
        askAll("pilot race");
    }

    // A list, since players leave from both ends during the test and references to the others have
    // to stay valid.
    std::list<Player> players;
};

TEST_F(OnlineField, EightAgreeOnTheOrderOverABadLineAndOutliveHostAndServer) {
    // Port 0 lets the system choose a free one. The optional allows the server to be ended halfway
    // through the test.
    std::optional<ChildProcess> server(std::in_place, "roadworthy-server",
                                       std::vector<std::string>{"--bind", "127.0.0.1", "--port", "0"}, STDERR_FILENO);
    const std::string greeting = server->readLine();
    // The port is whatever follows the last colon of the greeting: one ending in ":40123" gives
    // 40123.
    const auto port = std::uint16_t(std::stoi(greeting.substr(greeting.rfind(':') + 1)));
    const LossyRelay relay(port);
    // Driver2 alone connects through the relay; the others go straight to the server.
    for (int i = 1; i <= 8; ++i)
        players.emplace_back(format("Driver{}", i), i == 2 ? relay.port() : port);
    askAll("pref SceneCheck 11");
    askAll("pref carnum 24");
    askAll("load ConnectScene");
    askAll("tap usernameInput");
    for (Player& player : players)
        player.ask("type " + player.nickname);
    askAll("run 0.1");
    askAll("tap OnClickConnect");
    startRace();

    // How far behind the first each came in; more than the 30 s of the countdown would end the race without them.
    std::map<std::string, double> finished;
    const double start = net::steadySeconds();
    // Goes through everybody in each turn, and try_emplace keeps the first time noted for each.
    // Any state but "driving" ends the wait, so a pilot that gave up is caught by the check for
    // "done" below.
    await("the finish", 300, [&] {
        for (Player& player : players)
            if (player.state("pilot") != "driving")
                finished.try_emplace(player.nickname, net::steadySeconds() - start);
        return finished.size() == players.size();
    });
    for (const auto& [nickname, seconds] : finished)
        logInfo("{} was done after {:.1f} s", nickname, seconds);
    for (Player& player : players)
        ASSERT_EQ(player.state("pilot"), "done") << player.nickname;
    // Each list is compared with the first player's, which makes all eight the same. The last
    // entry has to be the 8th, so a list still filling up does not pass.
    awaitAll("one order", 20, [&](Player& player) {
        const std::vector<std::string> order = player.texts("PlayersFinishText");
        return order.size() == 8 && order.back().starts_with("8th") &&
               order == players.front().texts("PlayersFinishText");
    });
    for (Player& player : players)
        EXPECT_EQ(player.ask("state")["errors"].size(), 0) << player.nickname;

    // Six are killed, and the other two race again.
    while (players.size() > 2)
        players.pop_back();
    // Driver1 is still at the front and hosts again, with Driver2 as the one guest, still on the
    // relay.
    startRace();
    awaitAll("the second race", 90, [](Player& player) {
        const std::vector<std::string> place = player.texts("PosDisplay");
        return !place.empty() && place.front().ends_with("Place");
    });
    Player& guest = players.back();
    // The results of the first race must not linger in the second.
    EXPECT_THAT(guest.texts("PlayersFinishText"), testing::IsEmpty());

    // Each takes under ten seconds on an idle machine.
    players.pop_front();
    // `guest` still refers to a living player, as removing the front of a list leaves the other
    // elements where they are.
    await("the lobby without the host", 30, [&] { return guest.state("scene") == "LobbyScene"; });
    server.reset();
    // The tap succeeds once the program offers to connect again, which is how it shows that the
    // server is gone.
    await("the news of the server", 30, [&] { return guest.tap("ConnectAgain"); });
    EXPECT_EQ(guest.ask("state")["errors"].size(), 0);
}

} // namespace
} // namespace rw
