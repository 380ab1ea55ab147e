/*
 * Passes UDP datagrams between a client and a server on the loopback address through one socket,
 * loses some and holds the rest in a queue sorted by the time each is due. A thread started by the
 * constructor runs turn() over and over, and once it runs only that thread uses the queue, the
 * client's address and the random numbers, so there is no lock.
 */
#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <map>
#include <thread>

#include "engine/core/random.hpp"
#include "engine/net/link/transport.hpp"

namespace rw {

/// A bad line for one client to a server on this machine: each way it loses 5 % and delays by 150 ms, give or take 30.
class LossyRelay {
public:
    explicit LossyRelay(std::uint16_t serverPort) : server_(loopback(serverPort)) {
        sockaddr_in own = loopback(0);
        socklen_t size = sizeof own;
        // Port 0 lets the system pick a free port, and getsockname reads back which one it was.
        if (::bind(socket_, generic(own), size) != 0 || getsockname(socket_, generic(own), &size) != 0)
            throw std::runtime_error("the relay has no port");
        port_ = ntohs(own.sin_port);
        thread_ = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested())
                turn();
        });
    }
    ~LossyRelay() {
        // Assigning an empty jthread asks the old one to stop and joins it, so turn() no longer
        // uses the socket when it is closed.
        thread_ = {};
        close(socket_);
    }

    std::uint16_t port() const { return port_; }

private:
    struct Datagram {
        sockaddr_in to;
        std::vector<char> bytes;
    };

    static sockaddr_in loopback(std::uint16_t port) {
        return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    }
    static sockaddr* generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    void turn() {
        pollfd waiting{socket_, POLLIN, 0};
        // Waits 2 ms at most, so that due datagrams and a request to stop are noticed on a quiet
        // line too.
        if (poll(&waiting, 1, 2) > 0)
            receive();
        while (!underWay_.empty() && underWay_.begin()->first <= net::steadySeconds()) {
            Datagram due = std::move(underWay_.extract(underWay_.begin()).mapped());
            sendto(socket_, due.bytes.data(), due.bytes.size(), 0, generic(due.to), sizeof due.to);
        }
    }

    void receive() {
        char buffer[4096];
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const ssize_t length = recvfrom(socket_, buffer, sizeof buffer, 0, generic(from), &size);
        const bool fromServer = from.sin_port == server_.sin_port;
        if (!fromServer)
            client_ = from;
        // Each datagram draws its own delay, so a later one can overtake: sent at 10.00 s with
        // 0.18 it leaves after one sent at 10.02 s with 0.12.
        if (length > 0 && !random_.chance(0.05f))
            underWay_.emplace(net::steadySeconds() + random_.range(0.12f, 0.18f),
                              Datagram{fromServer ? client_ : server_, {buffer, buffer + length}});
    }

    int socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in server_, client_{};
    std::uint16_t port_ = 0;
    Random random_;
    std::multimap<double, Datagram> underWay_;
    std::jthread thread_;
};

} // namespace rw
