// What the connect screen, the lobby and the race have in common. docs/online.md tells how a game goes.
#pragma once

#include "common/player_keys.hpp"
#include "engine/net/network.hpp"
#include "engine/scene/script.hpp"
#include "engine/ui/graphics.hpp"

namespace rw {

/// In place of the build's address. The game never serves for an address that was asked for.
void useServer(Game& game, const net::Address& address);
/// Only games of one version meet.
inline constexpr std::string_view kGameVersion = "1.0";
void connectToService(Game& game, std::string_view version = kGameVersion);

/// Those of the room; outside one, the local player alone.
std::span<const net::Player> playersOf(const net::Network& network);
/// Takes the marks of the last race off the local player. Each game does so for its own.
void clearRaceKeys(net::Network& network);

/// The terms that tell a player what went wrong.
std::string termOf(net::Farewell reason);
std::string termOf(net::Refusal reason);

/// Who ended the last race by leaving it, for the lobby to say once: game.shared<RaceEnding>().
struct RaceEnding {
    std::string leaver; ///< A nickname; empty if nobody did.
};

/// A script that takes part in online play.
class NetworkScript : public Script {
protected:
    net::Network& network() const { return net::network(scene()); }
};

/// Tells the player that the connection has ended, and offers the two ways on.
class ConnectionWatch final : public NetworkScript {
public:
    Ref<Object> dialog;
    Ref<ui::Text> reason;

    void report(std::string term);
    void ConnectAgain();
    void BackToMenu();

    void onCreate() override;
};

} // namespace rw
