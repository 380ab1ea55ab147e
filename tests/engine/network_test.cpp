/*
 * Checks multiplayer at three depths: the server's room rules in memory, the transport over a real
 * socket, and two whole games in one room. The rule tests encode requests into the board and, as
 * its outlet, decode and store what it sends back. The transport test polls both ends by hand. The
 * game tests step their games frame by frame until a condition holds, then read the outcome from
 * the scenes.
 */
#include <thread>

#include "engine/net/link/server.hpp"
#include "engine/net/link/switchboard.hpp"
#include "engine/net/scene_views.hpp"
#include "engine/net/transform_sync.hpp"
#include "engine/scene/script.hpp"
#include "engine/test_game.hpp"

namespace rw::net {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The server's rules, with peers that are only numbers.
class SwitchboardTest : public testing::Test, public Outlet {
protected:
    static constexpr PeerId kHost = 1, kGuest = 2, kStranger = 3;

    // The room holds two, so host and guest fill it, while the stranger stays greeted but roomless
    // for tests that need an outsider. Clearing the record drops the notices of this setup, so an
    // empty one later means that the test itself caused none.
    SwitchboardTest() {
        for (const PeerId peer : {kHost, kGuest, kStranger})
            greet(peer);
        ask(kHost, CreateRoom{"Room", 2});
        ask(kGuest, JoinRoom{"Room"});
        heard.clear();
    }

    void greet(PeerId peer) {
        board.connected(peer, kProtocolVersion);
        ask(peer, Hello{"1", "Name"});
    }
    void ask(PeerId peer, Request request) { board.received(peer, encode(std::move(request))); }
    template <class T>
    T last(PeerId peer) {
        // Throws if the peer has heard nothing or if its latest notice is of another kind, so a
        // wrong answer fails the test instead of being misread.
        return std::get<T>(heard.at(peer).back());
    }

    void send(PeerId peer, ByteView bytes, Delivery) override {
        heard[peer].push_back(decodeNotice(bytes).message.value());
    }
    void drop(PeerId peer, Farewell reason) override { dropped.emplace_back(peer, reason); }

    Switchboard board{*this};
    std::map<PeerId, std::vector<Notice>> heard;
    std::vector<std::pair<PeerId, Farewell>> dropped;
};

TEST_F(SwitchboardTest, AGuestCannotActAsTheHostOrForAnother) {
    // The guest is actor 2, so these reach for the host's powers or for views that are not its
    // own. They are swallowed: nobody is told, and the guest stays connected.
    const Request overreach[] = {Kick{1},        CloseRoom{},           LoadScene{"Race"},
                                 Stream{{1, 1}}, Stream{{kNoActor, 1}}, Spawn{{1, 1}, "Car"}};
    for (const Request& request : overreach)
        ask(kGuest, request);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(dropped, IsEmpty());

    // The guest sends kNoActor, yet the host's copy carries 2.
    ask(kGuest, Call{{}, kNoActor, "Destroy"});
    EXPECT_EQ(last<Call>(kHost).peer, 2) << "the server names the sender";
    ask(kHost, Kick{2});
    EXPECT_THAT(dropped, ElementsAre(std::pair(kGuest, Farewell::Kicked)));
}

TEST_F(SwitchboardTest, RoomsRefuseForTheRightReason) {
    const auto refusal = [&](Request request) {
        ask(kStranger, std::move(request));
        return last<Refused>(kStranger).reason;
    };
    EXPECT_EQ(refusal(CreateRoom{"Room"}), Refusal::NameTaken);
    EXPECT_EQ(refusal(JoinRoom{"Other"}), Refusal::NoSuchRoom);
    EXPECT_EQ(refusal(JoinRoom{"Room"}), Refusal::RoomFull);

    ask(kStranger, JoinLobby{});
    EXPECT_EQ(last<RoomList>(kStranger).rooms.at(0).players, 2);
    ask(kHost, CloseRoom{});
    // The lobby's list is read after the clock has moved. The closed room is still in it with 0
    // players, and joining is refused as closed, not as full or missing.
    board.advanceTo(1);
    EXPECT_EQ(last<RoomList>(kStranger).rooms.at(0).players, 0);
    EXPECT_EQ(refusal(JoinRoom{"Room"}), Refusal::RoomClosed);
}

TEST_F(SwitchboardTest, TheHostRolePassesOnAndPlayerNumbersAreReused) {
    board.disconnected(kHost);
    EXPECT_EQ(last<PlayerLeft>(kGuest).host, 2);
    // This join names no room. Actor numbers go on counting, so the newcomer is 3, while number()
    // hands out the 0 that the first host left free.
    ask(kStranger, JoinRoom{});
    const Player newcomer = last<PlayerEntered>(kGuest).player;
    EXPECT_EQ(newcomer.actor, 3);
    EXPECT_EQ(newcomer.number(), 0);
}

TEST_F(SwitchboardTest, BadTrafficCostsItsSenderAlone) {
    // A newly greeted peer commits each offence, so no count carries over from the one before. The
    // board's clock stands still here, so repeated requests fall at one moment.
    const std::function<void(PeerId)> offences[] = {
        [&](PeerId peer) {
            board.received(peer, Bytes{0xee, 1, 2});
        },
        [&](PeerId peer) { board.received(peer, Bytes(kMaxRequestBytes + 1)); },
        [&](PeerId peer) {
            ask(peer, Hello{"1", "Again"});
        },
        [&](PeerId peer) { ask(peer, CreateRoom{"Line\nbreak"}); },
        [&](PeerId peer) {
            ask(peer, SetProperties{{{"pNr", 5}}});
        },
        [&](PeerId peer) {
            // The <= sends one distinct key more than the limit.
            for (std::size_t i = 0; i <= kMaxProperties; ++i)
                ask(peer, SetProperties{{{std::to_string(i), 1}}});
        },
        [&](PeerId peer) {
            for (int i = 0; i < 1000; ++i)
                ask(peer, LeaveRoom{});
        },
        // Far fewer are too many of those that others must answer or keep.
        [&](PeerId peer) {
            for (int i = 0; i < 20; ++i) {
                ask(peer, CreateRoom{"Revolving door"});
                ask(peer, LeaveRoom{});
            }
        },
        [&](PeerId peer) {
            for (int i = 0; i < 100; ++i)
                ask(peer, Call{{}, kNoActor, "Destroy"});
        },
    };
    PeerId offender = 10;
    for (const auto& offend : offences) {
        greet(++offender);
        offend(offender);
        // Taking the list out empties it for the next offender. The single entry also shows that a
        // peer whose loop goes on sending after the drop is not dropped twice.
        EXPECT_THAT(std::exchange(dropped, {}), ElementsAre(std::pair(offender, Farewell::BadTraffic)));
    }
    board.connected(9, kProtocolVersion + 1);
    EXPECT_THAT(std::exchange(dropped, {}), ElementsAre(std::pair(PeerId(9), Farewell::WrongVersion)));

    // A number that is not finite may be an honest game's accident: only the message goes.
    ask(kGuest, Stream{{2, 1}, 0, {kInfinity}});
    EXPECT_THAT(dropped, IsEmpty());
    EXPECT_FALSE(heard.contains(kHost));
}

TEST(Transport, APeerThatDoesNotKeepUpIsLetGo) {
    // Port 0 lets the system pick a free port, which the client then learns from the server.
    const auto server = Transport::listen({.port = 0}, 1), client = Transport::connect({.port = server->port()});
    bool connected = false, lost = false;
    const Transport::Handlers deaf{[](PeerId, std::uint32_t) {}, [](PeerId, ByteView) {}, [](PeerId, Farewell) {}};
    const Transport::Handlers serving{[&](PeerId, std::uint32_t) { connected = true; }, deaf.received,
                                      [&](PeerId, Farewell) { lost = true; }};
    for (int i = 0; i < 1000 && !connected; ++i) {
        client->poll(deaf);
        server->wait(std::chrono::milliseconds(5));
        server->poll(serving);
    }
    // Sends 1000 messages of 1000 bytes to peer 0, the one client. Polling the client lets it
    // acknowledge them; without that they pile up until the server gives the peer up, which ends
    // the loop early.
    const auto sendMegabyte = [&](bool acknowledged) {
        for (int i = 0; i < 1000 && !lost; ++i) {
            server->send(0, Bytes(1000), Delivery::Reliable);
            server->poll(serving);
            if (acknowledged)
                client->poll(deaf);
        }
    };
    sendMegabyte(true);
    EXPECT_FALSE(lost);
    sendMegabyte(false);
    EXPECT_TRUE(lost);
}

TEST_F(SwitchboardTest, TheLobbyHearsOfARoomHoweverManyOthersCameAndWent) {
    ask(kStranger, JoinLobby{});
    // Twice as many rooms as the limit come and go, so a closed room must give up its place and
    // must not crowd the old one out of the list.
    for (PeerId peer = 10; peer < 10 + 2 * kMaxRooms; ++peer) {
        greet(peer);
        ask(peer, CreateRoom{std::to_string(peer)});
        board.disconnected(peer);
    }
    board.advanceTo(1);
    EXPECT_EQ(last<RoomList>(kStranger).rooms.back().name, "Room");
}

struct Board : Script {
    std::vector<int> laps;
    std::optional<Farewell> farewell;
    void onCreate() override {
        network(scene()).onDisconnected.subscribe(*this, [this](Farewell why) { farewell = why; });
    }
};

SceneBuild buildTrack(Scene& scene) {
    Object& object = scene.addObject("Board");
    Board& board = object.add<Board>();
    // Both games build this scene, so view 1 means the same board in each. From::Host makes the
    // board ignore calls by the guest, even in the guest's own game.
    object.add<NetworkView>(1).answer(board, "Laps", NetworkView::From::Host,
                                      [&board](ValueReader& values) { board.laps.push_back(values.next<int>()); });
    scene.shared<SceneViews>().allowSpawning(
        scene.defineTemplate("Car", [](Object& root) { root.add<TransformSync>(*root.get<NetworkView>()); }));
    co_return;
}

/// Two games in one room of a real server.
class NetworkTest : public testing::Test {
protected:
    void SetUp() override {
        // The host goes first, because the guest needs an existing room to join. Just the game in
        // question is played; the server runs without being stepped.
        for (TestGame* world : {&host, &guest}) {
            net(*world).server.port = server->port();
            net(*world).connect();
            ASSERT_TRUE(playUntil({world}, [&] { return net(*world).connected(); }));
            net(*world).setProperties({{"CarNum", world == &host ? 3 : 7}});
            world == &host ? net(*world).createRoom("Room") : net(*world).joinRoom("Room");
            ASSERT_TRUE(playUntil({world}, [&] { return net(*world).room(); }));
        }
        // The guest is not played here, so it still has the track to load when a test begins.
        net(host).loadSceneForRoom("Track");
        ASSERT_TRUE(playUntil({&host}, [&] { return host.scene().name() == "Track"; }));
    }

    static Network& net(TestGame& world) { return network(world.scene()); }
    static Ref<Board> board(TestGame& world) { return world.scene().findComponent<Board>(); }
    static NetworkView& boardView(TestGame& world) { return *board(world)->object().get<NetworkView>(); }

    // Steps the given games until done() holds, or returns false after 20 seconds. Games left out
    // stand still. The condition is tested before the first frame, so one that already holds costs
    // none.
    static bool playUntil(std::initializer_list<TestGame*> worlds, const std::function<bool()>& done) {
        for (const double end = steadySeconds() + 20; !done();
             std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            if (steadySeconds() > end)
                return false;
            for (TestGame* world : worlds)
                world->frame();
        }
        return true;
    }

    // Optional so that a test can stop it early. Being declared before the games, it otherwise
    // outlives them.
    std::optional<Server> server{Address{.port = 0}};
    TestGame host{{.scenes = {{"Track", buildTrack}}}}, guest{{.scenes = {{"Track", buildTrack}}}};
};

TEST_F(NetworkTest, CallsWaitForTheSceneAndAreCheckedOnArrival) {
    // Laps reads an int, so the text is thrown away on arrival and just the 3 is noted. Both calls
    // go out before the guest has a board and must wait for it.
    boardView(host).callAll("Laps", {"three"});
    boardView(host).callAll("Laps", {3});
    ASSERT_TRUE(playUntil({&guest}, [&] { return board(guest) && !board(guest)->laps.empty(); }));

    boardView(guest).callAll("Laps", {99});
    // Sent after the guest's call, so once the host sees this property the call has arrived too,
    // and an unchanged lap list means it was turned down.
    net(guest).setProperties({{"Done", 1}});
    ASSERT_TRUE(playUntil({&host}, [&] { return net(host).room()->players.back().get<int>("Done").has_value(); }));
    EXPECT_THAT(board(host)->laps, ElementsAre(3));
    EXPECT_THAT(board(guest)->laps, ElementsAre(3));
}

TEST_F(NetworkTest, ASpawnedObjectFollowsItsOwnerAndLeavesWithThem) {
    Object& own = host.scene().shared<SceneViews>().spawn("Car", {{1, 0, 0}});
    ASSERT_TRUE(playUntil({&host, &guest}, [&] { return bool(guest.scene().find("Car(Clone)")); }));
    const Ref<Object> copy = guest.scene().find("Car(Clone)");
    EXPECT_TRUE(own.get<NetworkView>()->isMine());
    EXPECT_FALSE(copy->get<NetworkView>()->isMine());
    EXPECT_EQ(copy->get<NetworkView>()->owner()->get<int>("CarNum"), 3);

    own.setPosition({4, 0, 0});
    EXPECT_TRUE(playUntil({&host, &guest}, [&] { return distance(copy->position(), own.position()) < 0.01f; }));
    net(host).disconnect();
    EXPECT_TRUE(playUntil({&guest}, [&] { return !copy && net(guest).isHost(); }));
}

TEST_F(NetworkTest, PlayersHearThatTheServerHasStopped) {
    server.reset();
    ASSERT_TRUE(playUntil({&host}, [&] { return board(host)->farewell.has_value(); }));
    EXPECT_EQ(board(host)->farewell, Farewell::ServerStopped);
    // With the connection gone, the view counts as the game's own.
    EXPECT_TRUE(boardView(host).isMine());
}

} // namespace
} // namespace rw::net
