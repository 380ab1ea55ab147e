/*
 * Runs one Driver as a session over standard input and output. The options fill the settings, then
 * each line that isn't blank goes to `execute` and its answer is printed. The same driver serves
 * the whole loop, so a command acts on the state that earlier ones left. An exception that gets
 * this far ends the session with exit code 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/log.hpp"
#include "multiplayer/online/session.hpp"
#include "playtest/commands.hpp"
#include "playtest/driver.hpp"

int main(int argc, char** argv) {
    using namespace rw::playtest;

    DriverSettings settings;
    // The option is parsed into this pair and copied back after parsing; starting from the
    // settings keeps their default size when --size is absent.
    std::pair size(settings.size.x, settings.size.y);
    CLI::App options("Runs Roadworthy without a window: one command a line in, one line of JSON out", "playtest");
    options.failure_message(CLI::FailureMessage::help);
    options.add_option("--data-dir", settings.dataFolder, "Folder for the preferences (default: a temporary one)");
    options.add_option("--seed", settings.seed, "Seed of the random numbers");
    options.add_option("--size", size, "Screen size")->delimiter('x')->type_name("WxH")->check(CLI::Range(64, 8192));
    options.add_flag("--realtime", settings.realTime, "Run frames by the wall clock");
    std::string server;
    options.add_option("--server", server, "Room server for online races (default: that of assets/settings.json)")
        ->type_name("HOST:PORT")
        ->check([](const std::string& text) { return rw::net::Address::parse(text) ? "" : "is not HOST:PORT"; });
    // The macro returns from main by itself after --help or a bad option, so no driver is made
    // then.
    CLI11_PARSE(options, argc, argv);
    settings.size = {size.first, size.second};

    try {
        Driver driver(std::move(settings));
        if (const auto address = rw::net::Address::parse(server))
            rw::useServer(driver.game(), *address);
        // std::endl flushes each answer, so a program on the other end of a pipe can read it
        // before it sends its next command.
        for (std::string line; std::getline(std::cin, line);)
            if (line.find_first_not_of(" \t\r") != std::string::npos)
                std::cout << execute(driver, line) << std::endl;
    } catch (const std::exception& error) {
        rw::logError("{}", error.what());
        return 1;
    }
}
