#pragma once

#include "engine/net/link/transport.hpp"
#include "engine/scene/event.hpp"

namespace rw::net {

class Connection;
class Server;

struct Room {
    std::string name;
    Actor host = kNoActor;
    std::vector<Player> players; ///< In the order of entry.

    /// Null if that player has left.
    const Player* find(Actor actor) const;
};

/// A game's part in online play. It outlives scenes. Requests that make no sense in the present state do nothing;
/// events are raised before the scripts' frame.
class Network {
public:
    enum class State { Offline, Connecting, Connected, Joining, InRoom, Leaving };

    Network();
    ~Network();

    // These count from the next connect().
    Address server;
    /// If the server is this machine and nothing listens there, serve from this process, on loopback only.
    bool serveIfAbsent = false;
    std::string gameVersion; ///< Only games of one version meet.
    std::string nickname;

    /// Follow the host's scene loads.
    bool syncScenes = true;
    int streamRate = 30; ///< Hz

    State state() const { return state_; }
    bool connected() const { return state_ > State::Connecting; }
    /// Null unless the state is InRoom.
    const Room* room() const { return state_ == State::InRoom ? &room_ : nullptr; }
    const Player& localPlayer() const;
    bool isHost() const { return room() && room_.host == self_.actor; }
    /// The open rooms, while in the lobby.
    const std::map<std::string, RoomSummary>& rooms() const { return rooms_; }
    /// s on the clock that all players share.
    double time() const;

    void connect();
    /// Raises no event.
    void disconnect();
    void joinLobby();
    /// With no name, the server chooses one.
    void createRoom(std::string name, std::size_t maxPlayers = kMaxPlayers);
    /// With no name, any open room.
    void joinRoom(std::string name);
    void leaveRoom();
    /// Changes the local player's properties, at once here and soon for the others. They outlast a room.
    void setProperties(const Properties& changes);

    // For the host alone.
    /// Nobody can join any more, and the room leaves the list.
    void closeRoom();
    void kick(Actor actor);
    /// Everyone loads the scene, the host too; messages that follow wait until they have.
    void loadSceneForRoom(std::string_view scene);

    /// Connected and in no room: after connecting, and after leaving one.
    Event<> onReady;
    /// A failed or a lost connection.
    Event<Farewell> onDisconnected;
    Event<Refusal> onRefused;
    /// The rooms that changed; rooms() is up to date.
    Event<const std::vector<RoomSummary>&> onRoomList;
    Event<> onJoinedRoom;
    Event<> onLeftRoom;
    Event<const Player&> onPlayerEntered;
    Event<const Player&> onPlayerLeft;
    Event<const Player&> onHostChanged;
    Event<const Player&> onPropertiesChanged;

private:
    friend class SceneViews;

    void send(Request request);
    /// Takes what has arrived, as far as it concerns this scene.
    void receive(Scene& scene);
    void startOwnServer();
    Player* member(Actor actor);

    void handle(Scene& scene, Welcome& notice);
    void handle(Scene& scene, Refused& notice);
    void handle(Scene& scene, RoomList& notice);
    void handle(Scene& scene, Joined& notice);
    void handle(Scene& scene, Left& notice);
    void handle(Scene& scene, PlayerEntered& notice);
    void handle(Scene& scene, PlayerLeft& notice);
    void handle(Scene& scene, PropertiesChanged& notice);
    void handle(Scene& scene, LoadScene& notice);

    std::unique_ptr<Server> ownServer_;
    std::unique_ptr<Connection> connection_;
    State state_ = State::Offline;
    Player self_;
    Room room_;
    std::map<std::string, RoomSummary> rooms_;
};

/// The game's network, whose events this scene receives from now on.
Network& network(Scene& scene);

} // namespace rw::net
