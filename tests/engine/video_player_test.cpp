/*
 * Plays a film from a file or a web link and checks which events the player raises, and in what
 * order. The fixture appends a word to one shared list for each event, and the tests compare the
 * whole list, so an extra or repeated event fails too. SlowServer stands in for the web and
 * replies only when the test calls answer(), which lets a test hold a transfer open while frames
 * go on.
 */
#include "engine/services/video_player.hpp"

#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <unistd.h>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/test_game.hpp"

namespace rw {
namespace {

constexpr const char* kFilm = "videos/intro.mp4";

/// Answers one http request, but only once it is told to.
class SlowServer {
public:
    SlowServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // Port 0 lets the system pick a free port, and getsockname() writes the choice back into
        // address for the link. A client can connect as soon as listen() succeeds, and then waits
        // until answer() accepts it.
        EXPECT_TRUE(bind(listener_, generic, size) == 0 && listen(listener_, 1) == 0 &&
                    getsockname(listener_, generic, &size) == 0);
        link = format("http://127.0.0.1:{}/film.mp4", ntohs(address.sin_port));
    }
    ~SlowServer() { close(listener_); }

    /// Promises all of the body and sends that share of it.
    void answer(const std::string& body, double share) {
        // Blocks the test's own thread until the player connects, so the player has to send its
        // request without needing another frame.
        const int client = accept(listener_, nullptr, nullptr);
        char request[4096];
        EXPECT_GT(read(client, request, sizeof request), 0);
        // Content-Length names the full size even when less is sent: of 1000 bytes a share of 0.6
        // delivers 600, and the close below then cuts the transfer short.
        const std::string reply = format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", body.size()) +
                                  body.substr(0, std::size_t(double(body.size()) * share));
        // If the player has already hung up, MSG_NOSIGNAL makes this an error return instead of a
        // signal that ends the test process.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }

    std::string link;

private:
    int listener_;
};

struct VideoPlayerTest : testing::Test {
    VideoPlayerTest() {
        player.onLoaded.subscribe(player, [this] { events.push_back("loaded"); });
        player.onFinished.subscribe(player, [this] { events.push_back("finished"); });
        player.onFailed.subscribe(player, [this](const std::string&) { events.push_back("failed"); });
    }

    // A fetch takes real time, so this sleeps between frames, for at least 20 s in all before it
    // gives up. It reports nothing itself: the caller's check then finds an empty list.
    void awaitEvent() {
        for (int tries = 0; events.empty() && tries < 4000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            game.frame();
        }
    }

    TestGame game;
    VideoPlayer& player = game.scene().addObject("Screen").add<VideoPlayer>();
    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, PlaysAFileToItsEnd) {
    player.play(kFilm);
    game.run(1, 0.25f);
    const auto early = player.texture()->bitmap().pixels;
    game.run(1, 0.25f);
    EXPECT_TRUE(early != player.texture()->bitmap().pixels);
    EXPECT_THAT(events, testing::ElementsAre("loaded"));
    game.run(20, 0.25f);
    EXPECT_THAT(events, testing::ElementsAre("loaded", "finished"));
}

TEST_F(VideoPlayerTest, FramesGoOnWhileALinkIsFetched) {
    SlowServer server;
    player.play(server.link);
    // The server has not answered yet, and would do so on this same thread, so a player that
    // waited for the reply inside a frame would hang here.
    game.run(1);
    EXPECT_THAT(events, testing::IsEmpty());
    server.answer(readAsset(kFilm), 1);
    awaitEvent();
    EXPECT_THAT(events, testing::ElementsAre("loaded"));
}

TEST_F(VideoPlayerTest, ATransferThatBreaksOffIsAFailure) {
    SlowServer server;
    player.play(server.link);
    server.answer(readAsset(kFilm), 0.6);
    awaitEvent();
    EXPECT_THAT(events, testing::ElementsAre("failed"));
}

TEST_F(VideoPlayerTest, RefusesWhatIsNeitherAVideoFileNorAWebLink) {
    const std::string locations[] = {"videos/missing.mp4", "settings.json", "concat:" + assetPath(kFilm).string()};
    for (const std::string& location : locations) {
        player.play(location);
        game.frame();
        // Taking the list out leaves it empty for the next location, and a single frame must be
        // enough for the refusal.
        EXPECT_THAT(std::exchange(events, {}), testing::ElementsAre("failed")) << location;
    }
}

} // namespace
} // namespace rw
