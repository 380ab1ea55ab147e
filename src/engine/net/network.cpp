/*
 * Keeps the game's side of an online session as a state machine over one Connection. Calls such as
 * joinRoom() send a request and step into a waiting state, in which a second such call does
 * nothing until the server's answer ends the wait. Answers come in through receive(), driven by
 * the scene's SceneViews, and go to the handle() overload for their type, which updates the state,
 * the room and the lobby list before it raises events. Notices about single objects go on to
 * SceneViews, and only while in a room.
 */
#include "engine/net/network.hpp"

#include "engine/core/log.hpp"
#include "engine/net/link/connection.hpp"
#include "engine/net/link/server.hpp"
#include "engine/net/scene_views.hpp"
#include "engine/scene/game.hpp"

namespace rw::net {

// The pointer leads into the vector, so it may go stale when a player enters or leaves.
const Player* Room::find(Actor actor) const {
    const auto found = std::ranges::find(players, actor, &Player::actor);
    return found == players.end() ? nullptr : &*found;
}

Network& network(Scene& scene) {
    return scene.shared<SceneViews>().network();
}

Network::Network() = default;
Network::~Network() = default;

// In a room the entry in its list wins, for that is where PropertiesChanged notices are merged.
const Player& Network::localPlayer() const {
    const Player* inRoom = room() ? room_.find(self_.actor) : nullptr;
    return inRoom ? *inRoom : self_;
}

double Network::time() const {
    return connection_ ? connection_->serverTime() : 0;
}

void Network::connect() {
    disconnect();
    if (serveIfAbsent && !ownServer_ && server.isLoopback())
        startOwnServer();
    // A fresh Player, so properties set during an earlier connection are not carried over.
    self_ = {.nickname = nickname};
    connection_ = std::make_unique<Connection>(server, Hello{gameVersion, nickname});
    state_ = State::Connecting;
}

// It stays up until the game ends, for other windows may be playing on it.
void Network::startOwnServer() {
    try {
        ownServer_ = std::make_unique<Server>(server);
        logInfo("Serving rooms for this machine on port {}", ownServer_->port());
    } catch (const std::system_error&) {
        // The port is taken, so there is a server already.
    }
}

// room_ keeps its old contents, which room() hides as soon as the state is no longer InRoom.
void Network::disconnect() {
    connection_.reset();
    state_ = State::Offline;
    rooms_.clear();
}

void Network::send(Request request) {
    if (connected())
        connection_->send(std::move(request));
}

void Network::joinLobby() {
    rooms_.clear();
    send(JoinLobby{});
}

void Network::createRoom(std::string name, std::size_t maxPlayers) {
    if (state_ != State::Connected)
        return;
    state_ = State::Joining;
    send(CreateRoom{std::move(name), std::uint8_t(maxPlayers)});
}

void Network::joinRoom(std::string name) {
    if (state_ != State::Connected)
        return;
    state_ = State::Joining;
    send(JoinRoom{std::move(name)});
}

void Network::leaveRoom() {
    if (state_ != State::InRoom)
        return;
    // From here on room() is null, so object notices still on their way are dropped before Left
    // arrives.
    state_ = State::Leaving;
    send(LeaveRoom{});
}

void Network::setProperties(const Properties& changes) {
    // Scripts publish in answer to other players' doings, who could otherwise use up our allowance with the server.
    const Properties before = self_.properties;
    merge(self_.properties, changes);
    // Setting a value that is already there sends nothing, though the event below is still raised.
    if (self_.properties != before)
        send(SetProperties{changes});
    if (Player* inRoom = member(self_.actor))
        merge(inRoom->properties, changes);
    // A copy, so that a handler which sets properties again does not change what the next one
    // sees.
    onPropertiesChanged.raise(Player(localPlayer()));
}

void Network::closeRoom() {
    send(CloseRoom{});
}

void Network::kick(Actor actor) {
    send(Kick{actor});
}

void Network::loadSceneForRoom(std::string_view scene) {
    send(LoadScene{std::string(scene)});
}

// Once a scene change is under way, the rest is left in the queue for the scripts of the next scene.
void Network::receive(Scene& scene) {
    // Both conditions are tested before each event, for a handler may have disconnected or begun a
    // scene change.
    while (connection_ && !scene.game().changingScene()) {
        std::optional<Connection::Event> event = connection_->next();
        if (!event)
            return;
        if (const Farewell* why = std::get_if<Farewell>(&*event)) {
            // Before the event, so that a handler finds the state Offline and may call connect()
            // at once.
            disconnect();
            return onDisconnected.raise(*why);
        }
        // The overload is chosen at compile time: one of Network's first, else one of SceneViews.
        // A notice that neither takes is ignored.
        const auto dispatch = [&](auto& notice) {
            if constexpr (requires { handle(scene, notice); })
                handle(scene, notice);
            else if constexpr (requires { scene.shared<SceneViews>().handle(notice); })
                if (room())
                    scene.shared<SceneViews>().handle(notice);
        };
        std::visit(dispatch, std::get<Notice>(*event));
    }
}

Player* Network::member(Actor actor) {
    return room() ? const_cast<Player*>(room_.find(actor)) : nullptr;
}

void Network::handle(Scene&, Welcome&) {
    state_ = State::Connected;
    onReady.raise();
}

void Network::handle(Scene&, Refused& notice) {
    state_ = State::Connected;
    onRefused.raise(notice.reason);
}

void Network::handle(Scene&, RoomList& notice) {
    for (const RoomSummary& summary : notice.rooms) {
        if (summary.players == 0)
            rooms_.erase(summary.name);
        else if (rooms_.size() < kMaxRooms || rooms_.contains(summary.name))
            rooms_[summary.name] = summary;
    }
    onRoomList.raise(notice.rooms);
}

void Network::handle(Scene&, Joined& notice) {
    // Must come first, since member() below finds nobody until the state is InRoom.
    state_ = State::InRoom;
    room_ = {std::move(notice.name), notice.host, std::move(notice.players)};
    rooms_.clear();
    self_.actor = notice.self;
    // Changes that crossed this notice on the way are not in it.
    if (Player* inRoom = member(self_.actor))
        merge(inRoom->properties, self_.properties);
    onJoinedRoom.raise();
}

void Network::handle(Scene&, Left&) {
    state_ = State::Connected;
    self_.actor = kNoActor;
    onLeftRoom.raise();
    onReady.raise();
}

void Network::handle(Scene&, PlayerEntered& notice) {
    if (!room() || room_.players.size() >= kMaxPlayers || member(notice.player.actor))
        return;
    room_.players.push_back(notice.player);
    onPlayerEntered.raise(notice.player);
}

void Network::handle(Scene& scene, PlayerLeft& notice) {
    if (!member(notice.actor))
        return;
    // A copy, because the entry is erased before the events that need it.
    const Player gone = *member(notice.actor);
    std::erase_if(room_.players, [&](const Player& player) { return player.actor == gone.actor; });
    // exchange() yields the old host: if host 1 leaves and the notice names 2, then 1 != 2 and the
    // host is new.
    const bool newHost = std::exchange(room_.host, notice.host) != notice.host;
    scene.shared<SceneViews>().destroyObjectsOf(gone.actor);
    if (const Player* host = member(room_.host); host && newHost)
        onHostChanged.raise(Player(*host));
    onPlayerLeft.raise(gone);
}

void Network::handle(Scene&, PropertiesChanged& notice) {
    Player* player = member(notice.actor);
    if (!player || player->properties.size() > kMaxProperties + 1)
        return;
    merge(player->properties, notice.changes);
    onPropertiesChanged.raise(Player(*player));
}

void Network::handle(Scene& scene, LoadScene& notice) {
    // The name comes from another game, so a scene that this one lacks is ignored.
    if (room() && syncScenes && scene.game().hasScene(notice.name))
        scene.game().loadScene(notice.name);
}

} // namespace rw::net
