/*
 * Connects to the game service and holds what the online screens share: the players to list, the
 * clearing of race marks, the terms for failures and the dialog for a lost connection. useServer
 * only stores an address, which connectToService reads, so it has to be called before the
 * connection it is meant for.
 */
#include "multiplayer/online/session.hpp"

#include "common/build_settings.hpp"
#include "common/scene_names.hpp"

namespace rw {
namespace {

struct ServerChoice {
    std::optional<net::Address> address;
};

} // namespace

void useServer(Game& game, const net::Address& address) {
    game.shared<ServerChoice>().address = address;
}

void connectToService(Game& game, std::string_view version) {
    net::Network& network = game.shared<net::Network>();
    const std::optional<net::Address>& chosen = game.shared<ServerChoice>().address;
    // If the build's address can't be parsed, a default-constructed one takes its place.
    network.server =
        chosen ? *chosen : net::Address::parse(game.shared<BuildSettings>().serverAddress).value_or(net::Address{});
    network.serveIfAbsent = !chosen;
    network.gameVersion = version;
    network.connect();
}

// The span doesn't own the players. Use it at once rather than keep it while the room may change.
std::span<const net::Player> playersOf(const net::Network& network) {
    if (const net::Room* room = network.room())
        return room->players;
    return {&network.localPlayer(), 1};
}

void clearRaceKeys(net::Network& network) {
    using namespace player_key;
    network.setProperties({{playerReady, {}}, {playerFinish, {}}, {messageFinish, {}}, {timeFinish, {}}});
}

std::string termOf(net::Farewell reason) {
    // The names stand in the order of the enumerators: value 2 gives "online.ended.wrongVersion".
    // The assertion catches a missing name, but not a wrong order.
    constexpr std::array kNames{"lost", "unreachable", "wrongVersion", "kicked", "badTraffic", "serverStopped"};
    static_assert(kNames.size() == std::size_t(net::Farewell::Count));
    return format("online.ended.{}", kNames.at(std::size_t(reason)));
}

std::string termOf(net::Refusal reason) {
    // Indexed by enumerator as well, so a new refusal needs its name at the same position.
    constexpr std::array kNames{"nameTaken", "noSuchRoom", "full", "closed", "tooManyRooms"};
    static_assert(kNames.size() == std::size_t(net::Refusal::Count));
    return format("online.refused.{}", kNames.at(std::size_t(reason)));
}

void ConnectionWatch::onCreate() {
    network().onDisconnected.subscribe(*this, [this](net::Farewell why) { report(termOf(why)); });
}

void ConnectionWatch::report(std::string term) {
    reason->setTerm(std::move(term));
    dialog->show();
}

void ConnectionWatch::ConnectAgain() {
    game().loadScene(scenes::Connect);
}

void ConnectionWatch::BackToMenu() {
    network().disconnect();
    game().loadScene(scenes::Menu);
}

} // namespace rw
