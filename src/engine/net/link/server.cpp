#include "engine/net/link/server.hpp"

#include "engine/net/link/switchboard.hpp"

namespace rw::net {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kMaxPeers = 512;
/// A pass over all peers costs the same for one message as for fifty, so under load they are gathered this long.
constexpr auto kLeastPass = 2ms;
constexpr auto kIdleWait = 20ms;

} // namespace

Server::Server(const Address& address)
    : transport_(Transport::listen(address, kMaxPeers)), port_(transport_->port()),
      thread_([this](const std::stop_token& stop) { serve(stop); }) {}

void Server::serve(const std::stop_token& stop) {
    Switchboard board(*transport_);
    const Transport::Handlers handlers{
        [&](PeerId peer, std::uint32_t version) { board.connected(peer, version); },
        [&](PeerId peer, ByteView bytes) { board.received(peer, bytes); },
        [&](PeerId peer, Farewell) { board.disconnected(peer); },
    };
    const double start = steadySeconds();
    while (!stop.stop_requested()) {
        transport_->wait(kIdleWait);
        const auto passBegan = std::chrono::steady_clock::now();
        board.advanceTo(steadySeconds() - start);
        transport_->poll(handlers);
        std::this_thread::sleep_until(passBegan + kLeastPass);
    }
}

} // namespace rw::net
