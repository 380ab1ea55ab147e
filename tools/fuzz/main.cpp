// Feeds mutated messages to both decoders and to the server's rules. Run it from the sanitizer build:
//     build-sanitize/bin/fuzz-protocol 1000000
#include <cstdlib>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/net/link/switchboard.hpp"

namespace {

using namespace rw;
using namespace rw::net;

constexpr int kPeers = 12;

// Aborts instead of returning an error, so the run stops at the first broken rule with the state
// still in memory.
void require(bool holds, std::string_view what) {
    if (holds)
        return;
    logError("Broken: {}", what);
    std::abort();
}

/// Whatever it is fed, the server must say only what a game can read.
struct CheckingOutlet final : Outlet {
    std::set<PeerId> connected;
    std::vector<Bytes> said;

    // Checks at the moment of writing, while it is still known who is connected. The view does not
    // own its bytes, so they are copied for the main loop to mutate later.
    void send(PeerId peer, ByteView bytes, Delivery) override {
        require(connected.contains(peer), "the server wrote to a peer that is gone");
        require(decodeNotice(bytes).message.has_value(), "the server sent what no game can read");
        said.emplace_back(bytes.begin(), bytes.end());
    }
    // Once erased here, the peer counts as new when the main loop next picks it, and it is
    // connected again.
    void drop(PeerId peer, Farewell) override { connected.erase(peer); }
};

// Names come from a small set, so that requests from different peers meet in the same rooms. The
// first character takes three bytes in UTF-8, so lengths in bytes and in characters differ.
Bytes honestRequest(Random& random) {
    const auto actor = Actor(random.rangeInt(0, 5));
    const std::string name = format("방 {}", random.rangeInt(0, 3));
    const Values values{1, 2.0f, 3.0, name, Vec3(1), Quat(), {}};
    Request requests[] = {
        Ping{1},
        JoinLobby{},
        CreateRoom{name, 4},
        CreateRoom{},
        JoinRoom{name},
        JoinRoom{},
        LeaveRoom{},
        CloseRoom{},
        Kick{actor},
        LoadScene{name},
        SetProperties{{{format("key{}", random.rangeInt(0, 20)), random.pick(values)}}},
        Spawn{{actor, 1}, name},
        Call{{actor, 1}, actor, name, values},
        Stream{{actor, 1}, 2, values},
    };
    return encode(random.pick(requests));
}

// Works on its own copy, so the caller can go on using the message it passed.
Bytes mutated(Bytes bytes, Random& random) {
    for (int changes = random.rangeInt(1, 4); changes > 0; --changes) {
        const auto place = bytes.begin() + random.rangeInt(0, int(bytes.size()));
        // An empty message can only grow, as the other cases need a byte to change. Cutting at the
        // first byte can empty it between two changes.
        switch (bytes.empty() ? 0 : random.rangeInt(0, 5)) {
        case 0: bytes.insert(place, std::size_t(random.rangeInt(1, 9)), std::uint8_t(random.next())); break;
        case 1: bytes.erase(place, bytes.end()); break;
        case 2: *place ^= std::uint8_t(1 << random.rangeInt(0, 8)); break;
        // The largest unsigned and the largest signed byte push lengths and counts to their
        // limits.
        case 3: *place = random.chance(0.5f) ? 0xff : 0x7f; break;
        default: *place = std::uint8_t(random.next());
        }
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    const long rounds = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    // The second argument is the seed. The same seed and number of rounds repeat a run.
    Random random(argc > 2 ? std::atol(argv[2]) : 1);
    CheckingOutlet outlet;
    Switchboard board(outlet);
    // A valid notice to mutate until the server has said something.
    Bytes notice = encode(Welcome{});

    for (long round = 0; round < rounds; ++round) {
        // Each round is 10 ms of the server's time, so a million rounds cover 10,000 s.
        board.advanceTo(double(round) * 0.01);
        const auto peer = PeerId(random.rangeInt(0, kPeers));
        // The peer is entered before the board hears of it, so that a reply sent during the
        // connection passes the outlet's check.
        if (outlet.connected.insert(peer).second) {
            board.connected(peer, kProtocolVersion);
            const Bytes hello = encode(Hello{"1", "Fuzz"});
            board.received(peer, random.chance(0.1f) ? mutated(hello, random) : hello);
        }
        // Honest requests build up the rooms that the mutated one then meets.
        for (int honest = random.rangeInt(0, 3); honest > 0; --honest)
            board.received(PeerId(random.rangeInt(0, kPeers)), honestRequest(random));
        // Ids are drawn from three times the range, so many of these messages come from peers that
        // never connected.
        board.received(PeerId(random.rangeInt(0, kPeers * 3)), mutated(honestRequest(random), random));
        decodeRequest(mutated(honestRequest(random), random));

        // Picked before the list is cleared. In a round without replies the previous notice serves
        // again.
        if (!outlet.said.empty())
            notice = random.pick(outlet.said);
        outlet.said.clear();
        // Whatever the decoder accepts must still be readable after it is encoded again.
        if (const auto read = decodeNotice(mutated(notice, random)).message)
            require(decodeNotice(encode(*read)).message.has_value(), "a notice did not survive being written again");
    }

    // Loops over a copy, because the set shrinks on the way. The peer is erased after the board
    // has dealt with it, so a last message to it still passes the check.
    for (const PeerId peer : std::set(outlet.connected)) {
        board.disconnected(peer);
        outlet.connected.erase(peer);
    }
    require(board.roomCount() == 0, "a room outlived its players");
    logInfo("{} mutated inputs for each decoder, and nothing broke", rounds);
}
