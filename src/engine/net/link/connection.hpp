#pragma once

#include <deque>
#include <mutex>
#include <thread>

#include "engine/net/link/transport.hpp"

namespace rw::net {

/// A game's line to the server. A thread of its own keeps it alive and in time with the server's clock, also while
/// the game is busy loading; what arrives waits in a queue.
class Connection {
public:
    /// A Farewell is the last event.
    using Event = std::variant<Notice, Farewell>;

    /// Starts connecting and returns at once. A Welcome or a Farewell follows within a few seconds.
    Connection(Address server, Hello hello);

    /// Only after the Welcome.
    void send(Request request);
    std::optional<Event> next();
    /// s; the same for all peers, to within the jitter of the line.
    double serverTime() const;

private:
    void run(const std::stop_token& stop, const Address& server, const Hello& hello);
    void receive(ByteView bytes);
    void end(Farewell reason);

    mutable std::mutex mutex_; ///< Guards everything below but the thread.
    std::unique_ptr<Transport> transport_;
    std::deque<Event> events_;
    bool welcomed_ = false;
    bool ended_ = false;
    double clockOffset_ = 0;           ///< s from our clock to the server's
    double bestRoundTrip_ = kInfinity; ///< s
    std::jthread thread_;
};

} // namespace rw::net
