/*
 * Runs the connection on its own thread, which polls the transport, sends pings and queues notices
 * for next(). The transport's handlers lead to receive() and end(), which run with mutex_ already
 * held and must not lock it again. A Welcome opens send() and starts the pings, and their Pongs
 * set the clock behind serverTime(). The first call to end() queues the Farewell, after which
 * nothing more is queued.
 */
#include "engine/net/link/connection.hpp"

#include <utility>

#include "engine/core/log.hpp"

namespace rw::net {
namespace {

using namespace std::chrono_literals;

constexpr double kWelcomeTimeout = 5; // s
constexpr double kPingInterval = 1;   // s
/// With this many events unread, streams are let go; at the second limit the connection is.
constexpr std::size_t kBusyQueue = 512, kFullQueue = 2048;

} // namespace

// thread_ is the last member, so it starts after the others exist and is joined before they are
// destroyed. The lambda copies its arguments because it outlives this call.
Connection::Connection(Address server, Hello hello)
    : thread_([this, server, hello](const std::stop_token& stop) { run(stop, server, hello); }) {}

void Connection::run(const std::stop_token& stop, const Address& server, const Hello& hello) {
    try {
        // Connects before taking the lock, so that callers of next() are not held up meanwhile.
        std::unique_ptr<Transport> transport = Transport::connect(server);
        const std::scoped_lock lock(mutex_);
        transport_ = std::move(transport);
    } catch (const std::exception& error) {
        logWarning("No connection to {}:{}: {}", server.host, server.port, error.what());
        const std::scoped_lock lock(mutex_);
        return end(Farewell::Unreachable);
    }

    const auto ping = [this] { transport_->send(0, encode(Ping{steadySeconds()}), Delivery::Reliable); };
    const Transport::Handlers handlers{
        [&](PeerId, std::uint32_t) { transport_->send(0, encode(hello), Delivery::Reliable); },
        [&](PeerId, ByteView bytes) { receive(bytes); },
        [&](PeerId, Farewell why) { end(why == Farewell::Lost && !welcomed_ ? Farewell::Unreachable : why); },
    };
    const double giveUpAt = steadySeconds() + kWelcomeTimeout;
    // The wait runs after the loop body has released the lock, which gives the game its turn at
    // the mutex.
    for (double nextPingAt = 0; !stop.stop_requested(); transport_->wait(10ms)) {
        const std::scoped_lock lock(mutex_);
        transport_->poll(handlers);
        const double now = steadySeconds();
        if (!welcomed_ && now > giveUpAt)
            end(Farewell::Unreachable);
        if (ended_)
            return transport_->drop(0, Farewell::Lost);
        if (welcomed_ && now >= nextPingAt) {
            nextPingAt = now + kPingInterval;
            ping();
            transport_->flush();
        }
    }
}

void Connection::receive(ByteView bytes) {
    auto [notice, malformed] = decodeNotice(bytes);
    if (malformed || events_.size() >= kFullQueue)
        end(Farewell::BadTraffic);
    if (ended_ || !notice)
        return;

    if (const Pong* pong = std::get_if<Pong>(&*notice)) {
        // The quickest answer says most about the server's clock. The record fades, so that drift is followed.
        const double now = steadySeconds(), roundTrip = now - pong->sent;
        // After ten answers a record of 40 ms has faded to about 44 ms; the initial infinity stays
        // infinite until a first answer replaces it.
        bestRoundTrip_ *= 1.01;
        if (roundTrip >= 0 && roundTrip < bestRoundTrip_) {
            bestRoundTrip_ = roundTrip;
            // Counts half the trip as the way back: sent at 10.00, received at 10.08 with server
            // time 50.00, the offset is 39.96.
            clockOffset_ = pong->serverTime + roundTrip / 2 - now;
        }
    } else if (!std::holds_alternative<Stream>(*notice) || events_.size() < kBusyQueue) {
        welcomed_ |= std::holds_alternative<Welcome>(*notice);
        events_.emplace_back(std::move(*notice));
    }
}

void Connection::end(Farewell reason) {
    if (!std::exchange(ended_, true))
        events_.emplace_back(reason);
}

void Connection::send(Request request) {
    // Must be chosen before the request is moved from.
    const Delivery delivery = std::holds_alternative<Stream>(request) ? Delivery::Latest : Delivery::Reliable;
    const Bytes bytes = encode(std::move(request));
    const std::scoped_lock lock(mutex_);
    if (!welcomed_ || ended_)
        return;
    transport_->send(0, bytes, delivery);
    transport_->flush();
}

std::optional<Connection::Event> Connection::next() {
    const std::scoped_lock lock(mutex_);
    if (events_.empty())
        return {};
    Event event = std::move(events_.front());
    events_.pop_front();
    return event;
}

double Connection::serverTime() const {
    const std::scoped_lock lock(mutex_);
    // Gives 0 until the first usable Pong.
    return std::isinf(bestRoundTrip_) ? 0 : steadySeconds() + clockOffset_;
}

} // namespace rw::net
