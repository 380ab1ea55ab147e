/*
 * Runs the room server until it is told to stop. The main thread parses the options, blocks the
 * stop signals, constructs the server and then sleeps in sigwait while the server works on its own
 * thread. If construction throws, the error is logged and the exit code is 1.
 */
#include <csignal>

#include <CLI/CLI.hpp>

#include "engine/core/log.hpp"
#include "engine/net/link/server.hpp"

int main(int argc, char** argv) {
    rw::net::Address address{.host = "0.0.0.0"};
    CLI::App options("The room server for Roadworthy's online races", "roadworthy-server");
    options.failure_message(CLI::FailureMessage::help);
    options.add_option("--bind", address.host, "Address to listen on")->capture_default_str();
    options.add_option("--port", address.port, "UDP port; 0 takes any free one")->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    // Blocked before the server's thread exists, so that only the wait below ever sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    // New threads inherit this mask, and sigwait requires its signals to be blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const rw::net::Server server(address);
        // Asks the server for its port, since address.port is still 0 when any free one was
        // requested.
        rw::logInfo("Listening on {}:{}", address.host, server.port());
        int signal = 0;
        sigwait(&stopSignals, &signal);
    } catch (const std::exception& error) {
        rw::logError("Cannot listen on {}:{}: {}", address.host, address.port, error.what());
        return 1;
    }
    rw::logInfo("Stopped");
}
