#include "engine/net/link/transport.hpp"

#include <charconv>

#include <enet/enet.h>
#include <poll.h>

#include "engine/core/log.hpp"

namespace rw::net {
namespace {

constexpr std::size_t kChannels = 2; // One for each Delivery, so that a lost message holds up no stream.
constexpr enet_uint32 kLeastPatience = 5000, kMostPatience = 6000; // ms
constexpr int kServerSocketBuffer = 2 << 20;                       // Bytes
/// Bytes that may wait for one peer. ENet would keep any amount for one that acknowledges just often enough.
constexpr std::size_t kMaxBacklog = 512 * 1024;
/// So that one machine cannot take every seat; enough for a classroom behind one router.
constexpr std::size_t kMaxPeersPerAddress = 32;

std::size_t memoryOf(const ENetPacket& packet) {
    return packet.dataLength + sizeof(ENetPacket) + sizeof(ENetOutgoingCommand);
}

ENetAddress resolve(const Address& address) {
    static const bool ready = enet_initialize() == 0;
    ENetAddress resolved{.port = address.port};
    if (!ready || enet_address_set_host(&resolved, address.host.c_str()) != 0)
        throw std::runtime_error(format("the host \"{}\" is not known", address.host));
    return resolved;
}

void configure(ENetPeer* peer) {
    enet_peer_timeout(peer, 0, kLeastPatience, kMostPatience);
    // ENet takes jitter for congestion and would thin our streams, which are small and already limited.
    peer->packetThrottleDeceleration = 0;
}

} // namespace

std::optional<Address> Address::parse(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon == 0 || colon == std::string_view::npos)
        return {};
    Address address{std::string(text.substr(0, colon))};
    const auto [end, error] = std::from_chars(text.begin() + colon + 1, text.end(), address.port);
    return error == std::errc() && end == text.end() && address.port != 0 ? std::optional(address) : std::nullopt;
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Transport::Host {
    ENetHost* enet;
    Farewell farewell;
    std::vector<std::size_t> backlog; ///< Bytes that ENet still holds, by peer.

    Host(const ENetAddress* bind, std::size_t peers, std::size_t maxMessage)
        : enet(enet_host_create(bind, peers, kChannels, 0, 0)),
          farewell(bind ? Farewell::ServerStopped : Farewell::Lost), backlog(peers) {
        if (!enet)
            throw std::system_error(errno, std::generic_category());
        // ENet reserves a packet's whole announced size at its first fragment, so both limits guard our memory. The
        // first is generous, so that a message that is merely too long arrives and costs its sender the connection.
        enet->maximumPacketSize = std::max<std::size_t>(maxMessage, 64 * 1024);
        enet->maximumWaitingData = 4 * enet->maximumPacketSize;
    }
    ~Host() {
        for (ENetPeer& peer : std::span(enet->peers, enet->peerCount))
            enet_peer_disconnect_now(&peer, enet_uint32(farewell));
        enet_host_destroy(enet);
    }
};

Transport::Transport(std::unique_ptr<Host> host) : host_(std::move(host)) {}
Transport::~Transport() = default;

std::unique_ptr<Transport> Transport::listen(const Address& address, std::size_t maxPeers) {
    const ENetAddress bind = resolve(address);
    auto host = std::make_unique<Host>(&bind, maxPeers, kMaxRequestBytes);
    enet_socket_set_option(host->enet->socket, ENET_SOCKOPT_RCVBUF, kServerSocketBuffer);
    if (!address.isLoopback())
        host->enet->duplicatePeers = kMaxPeersPerAddress;
    return std::unique_ptr<Transport>(new Transport(std::move(host)));
}

std::unique_ptr<Transport> Transport::connect(const Address& address, std::uint32_t version) {
    const ENetAddress server = resolve(address);
    auto host = std::make_unique<Host>(nullptr, 1, kMaxNoticeBytes);
    enet_host_connect(host->enet, &server, kChannels, version);
    return std::unique_ptr<Transport>(new Transport(std::move(host)));
}

std::uint16_t Transport::port() const {
    return host_->enet->address.port;
}

void Transport::wait(std::chrono::milliseconds timeout) const {
    pollfd socket{host_->enet->socket, POLLIN};
    ::poll(&socket, 1, int(timeout.count()));
}

// One pass over the socket, however much is waiting there, so that a flood cannot keep the caller in here.
void Transport::poll(const Handlers& handlers) {
    ENetEvent event;
    for (int found = enet_host_service(host_->enet, &event, 0); found > 0;
         found = enet_host_check_events(host_->enet, &event)) {
        const PeerId peer = event.peer->incomingPeerID;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            configure(event.peer);
            handlers.connected(peer, event.data);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
            handlers.received(peer, {packet->data, packet->dataLength});
        } else {
            handlers.disconnected(peer,
                                  event.data < enet_uint32(Farewell::Count) ? Farewell(event.data) : Farewell::Lost);
        }
    }
    // ENet itself looks only when it would send again, and doubles that wait each time: it may take twice as long.
    for (ENetPeer& peer : std::span(host_->enet->peers, host_->enet->peerCount))
        if (peer.state == ENET_PEER_STATE_CONNECTED && peer.lastReceiveTime != 0 &&
            std::int32_t(host_->enet->serviceTime - peer.lastReceiveTime) > std::int32_t(kMostPatience)) {
            enet_peer_reset(&peer);
            handlers.disconnected(peer.incomingPeerID, Farewell::Lost);
        }
    flush();
    for (PeerId peer = 0; peer < host_->backlog.size(); ++peer)
        if (host_->backlog[peer] > kMaxBacklog) {
            drop(peer, Farewell::Lost);
            handlers.disconnected(peer, Farewell::Lost);
        }
}

void Transport::flush() {
    enet_host_flush(host_->enet);
}

void Transport::send(PeerId peer, ByteView bytes, Delivery delivery) {
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    host_->backlog[peer] += memoryOf(*packet);
    packet->userData = &host_->backlog[peer];
    packet->freeCallback = [](ENetPacket* done) { *static_cast<std::size_t*>(done->userData) -= memoryOf(*done); };
    if (enet_peer_send(&host_->enet->peers[peer], enet_uint8(delivery), packet) != 0)
        enet_packet_destroy(packet);
}

// If the one datagram that this sends is lost, the peer finds the connection lost a few seconds later.
void Transport::drop(PeerId peer, Farewell reason) {
    enet_peer_disconnect_now(&host_->enet->peers[peer], enet_uint32(reason));
}

} // namespace rw::net
