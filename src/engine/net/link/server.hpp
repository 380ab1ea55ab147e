#pragma once

#include <thread>

#include "engine/net/link/transport.hpp"

namespace rw::net {

/// A room server, which serves on a thread of its own for as long as it lives.
class Server {
public:
    /// Port 0 takes any free one. Throws if the address cannot be bound.
    explicit Server(const Address& address);

    std::uint16_t port() const { return port_; }

private:
    void serve(const std::stop_token& stop);

    std::unique_ptr<Transport> transport_;
    std::uint16_t port_;
    std::jthread thread_;
};

} // namespace rw::net
