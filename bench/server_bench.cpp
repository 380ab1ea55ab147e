// What the room server can carry. The server is the real program, in a process of its own, on loopback.
#include <csignal>
#include <filesystem>
#include <thread>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/core/log.hpp"
#include "engine/net/link/transport.hpp"
#include "memory.hpp"

namespace {

using namespace rw;
using namespace rw::net;
using namespace std::chrono_literals;

// The rooms are dealt out evenly, ten to a thread. The division is in integers, so kRooms must
// stay a multiple of kThreads or some rooms stay empty.
constexpr int kRooms = 50;
constexpr int kThreads = 5;
constexpr double kUpdateInterval = 1.0 / 30; // s
constexpr double kWarmUp = 3, kMeasured = 5; // s
/// IP, UDP and ENet headers, as if every message travelled alone.
constexpr std::size_t kOverhead = 20 + 8 + 12; // Bytes

// Each thread fills a tally of its own, so no locking is needed until the results are merged.
struct Tally {
    std::vector<double> relayTimes; ///< ms
    std::size_t bytes = 0;
};

/// A game reduced to its traffic: it enters its room and streams what a racing car streams.
class Racer {
public:
    // The phase delays the first update, so that the racers do not all send at the same moment.
    Racer(const Address& server, int room, double phase)
        : transport_(Transport::connect(server)), room_(format("Room {}", room)), nextUpdate_(steadySeconds() + phase) {
    }

    // Must be called often: it handles what has arrived, then sends at most one update. The
    // handlers capture this but serve a single poll, so a Racer may be moved between calls.
    void run(Tally& tally) {
        transport_->poll({[&](PeerId, std::uint32_t) {
                              send(Hello{"bench", "Racer"});
                          },
                          [&](PeerId, ByteView bytes) { receive(bytes, tally); }, [](PeerId, Farewell) {}});
        if (steadySeconds() < nextUpdate_)
            return;
        // Counted from the planned time, not from now, so a late call does not lower the average
        // rate.
        nextUpdate_ += kUpdateInterval;
        // Nothing is streamed before the server has assigned an actor. The message carries its
        // sending time, which the receiving Racer subtracts from its own clock. That works because
        // all racers live in this process and share one steady clock.
        if (self_ != kNoActor)
            send(Stream{{self_, 1}, steadySeconds(), {Vec3(), Quat(), 0, 0.0}}, Delivery::Latest);
    }

private:
    void send(Request request, Delivery delivery = Delivery::Reliable) {
        transport_->send(0, encode(std::move(request)), delivery);
        transport_->flush();
    }
    // Also walks through the entry to a room: Welcome is answered with CreateRoom. For all but the
    // first racer of a room the name is taken, so Refused is answered with JoinRoom. Joined then
    // brings the actor that lets run start streaming.
    void receive(ByteView bytes, Tally& tally) {
        const Notice notice = decodeNotice(bytes).message.value();
        tally.bytes += bytes.size() + kOverhead;
        if (const auto* stream = std::get_if<Stream>(&notice))
            tally.relayTimes.push_back((steadySeconds() - stream->time) * 1000);
        else if (const auto* joined = std::get_if<Joined>(&notice))
            self_ = joined->self;
        else if (std::holds_alternative<Welcome>(notice))
            send(CreateRoom{room_});
        else if (std::holds_alternative<Refused>(notice))
            send(JoinRoom{room_});
    }

    std::unique_ptr<Transport> transport_;
    std::string room_;
    Actor self_ = kNoActor;
    double nextUpdate_;
};

Tally race(const Address& server, int firstRoom, int rooms) {
    std::vector<Racer> racers;
    // Racers are dealt to the rooms in turn, with phases spread evenly over one update interval.
    // With firstRoom 20 and 10 rooms, racer 13 goes to room 23.
    for (int i = 0; i < rooms * int(kMaxPlayers); ++i)
        racers.emplace_back(server, firstRoom + i % rooms, kUpdateInterval * i / (rooms * kMaxPlayers));
    Tally tally;
    for (const double seconds : {kWarmUp, kMeasured}) {
        // Emptying the tally at the start of the second round throws away the warm-up, in which
        // the racers connect and enter their rooms. The racers themselves carry on.
        tally = {};
        // The short sleep keeps the thread from spinning. It also adds a little to the relay
        // times, as a message can wait that long to be read.
        for (const double end = steadySeconds() + seconds; steadySeconds() < end; std::this_thread::sleep_for(200us))
            for (Racer& racer : racers)
                racer.run(tally);
    }
    return tally;
}

void serverUnderLoad(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        // Listening on port 0 makes the system pick a free port. The temporary transport is gone
        // by the end of this statement, which frees the port for the server.
        const Address address{.port = Transport::listen({.port = 0}, 1)->port()};
        // The server program is expected in the same folder as this benchmark.
        std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("roadworthy-server");
        std::string bind = "--bind=" + address.host, port = format("--port={}", address.port);
        char* arguments[] = {program.data(), bind.data(), port.data(), nullptr};
        pid_t server = 0;
        // posix_spawn returns the error number itself, so anything but 0 is a failure.
        if (posix_spawn(&server, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
            return state.SkipWithError("roadworthy-server is not built");

        std::array<Tally, kThreads> tallies;
        {
            // Leaving this scope joins the threads, so the tallies are complete before they are
            // read.
            std::vector<std::jthread> threads;
            for (int i = 0; i < kThreads; ++i)
                threads.emplace_back([&, i] { tallies[i] = race(address, i * kRooms / kThreads, kRooms / kThreads); });
        }
        // Read while the server is alive, since its entry in /proc loses these figures when it
        // exits.
        state.counters["memory_MiB"] = peakMebibytes(server);
        rusage usage{};
        kill(server, SIGTERM);
        // Reaps the server and yields the processor time of that one process.
        wait4(server, nullptr, 0, &usage);

        Tally all;
        for (const Tally& tally : tallies) {
            all.relayTimes.insert(all.relayTimes.end(), tally.relayTimes.begin(), tally.relayTimes.end());
            all.bytes += tally.bytes;
        }
        // Also guards the indexing below, which needs at least one sample.
        if (all.relayTimes.empty())
            return state.SkipWithError("nothing was relayed");
        std::ranges::sort(all.relayTimes);
        constexpr double kClients = kRooms * kMaxPlayers;
        const auto seconds = [](timeval time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
        // The share of expected messages that arrived. Each client should get 5 s * 30 = 150 from
        // every other player in its room, so 1 means that nothing was lost.
        state.counters["delivered"] =
            double(all.relayTimes.size()) / (kClients * (kMaxPlayers - 1) * kMeasured / kUpdateInterval);
        state.counters["relay_median_ms"] = all.relayTimes[all.relayTimes.size() / 2];
        // The index stays below the size: 1000 samples give index 990.
        state.counters["relay_p99_ms"] = all.relayTimes[all.relayTimes.size() * 99 / 100];
        state.counters["client_kB_per_s"] = double(all.bytes) / kClients / kMeasured / 1000;
        // Processor seconds per second of load, so 4 s used over the 8 s of both rounds gives 0.5
        // cores.
        state.counters["server_cores"] = (seconds(usage.ru_utime) + seconds(usage.ru_stime)) / (kWarmUp + kMeasured);
    }
}

BENCHMARK(serverUnderLoad)->Name("Server")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
