#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/net/link/protocol.hpp"

namespace rw::net {

struct Address {
    std::string host = "127.0.0.1";
    std::uint16_t port = 7777;

    /// From "host:port".
    static std::optional<Address> parse(std::string_view text);
    bool isLoopback() const { return host == "localhost" || host.starts_with("127."); }
};

/// Seconds on a clock that only goes forwards.
double steadySeconds();

enum class Delivery { Reliable, Latest };
using PeerId = std::uint16_t;

/// Where messages go. The server's rules know the network only through this.
class Outlet {
public:
    virtual ~Outlet() = default;
    virtual void send(PeerId peer, ByteView bytes, Delivery delivery) = 0;
    /// Ends a connection and tells the peer why. No further event of that peer follows.
    virtual void drop(PeerId peer, Farewell reason) = 0;
};

/// Connections over UDP, by ENet. A peer that is silent for six seconds is lost. Not for two threads at once.
class Transport final : public Outlet {
public:
    struct Handlers {
        /// `version` is the protocol version that a client announced.
        std::function<void(PeerId, std::uint32_t version)> connected;
        std::function<void(PeerId, ByteView)> received;
        std::function<void(PeerId, Farewell)> disconnected;
    };

    /// A server's end; port 0 takes any free one. Throws if the address cannot be bound.
    static std::unique_ptr<Transport> listen(const Address& address, std::size_t maxPeers);
    /// A client's end, whose one peer is 0. It may block to look the name up, and throws if that fails.
    static std::unique_ptr<Transport> connect(const Address& address, std::uint32_t version = kProtocolVersion);
    /// Says goodbye to every peer.
    ~Transport() override;

    std::uint16_t port() const;
    /// Returns when something has arrived, or after the timeout. Safe beside another thread's calls.
    void wait(std::chrono::milliseconds timeout) const;
    /// Reports what has arrived, then sends what is waiting.
    void poll(const Handlers& handlers);
    void flush();

    void send(PeerId peer, ByteView bytes, Delivery delivery) override;
    void drop(PeerId peer, Farewell reason) override;

private:
    struct Host;
    explicit Transport(std::unique_ptr<Host> host);
    std::unique_ptr<Host> host_;
};

} // namespace rw::net
