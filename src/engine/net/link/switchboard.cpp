/*
 * Applies each game's requests to the rooms and tells the players concerned. received() decodes a
 * message, charges its sender for it and passes it to the handle() for its type; a false result
 * ends in drop(). Members and rooms point at each other inside two maps, whose elements stay in
 * place, so a member must go through leave() before it is erased. Changed rooms gather in
 * changedRooms_ until advanceTo() publishes them to the lobby. Nothing here locks, so all calls
 * must come from one thread, with advanceTo() keeping the clock current for the allowances and
 * timeouts.
 */
#include "engine/net/link/switchboard.hpp"

#include <utility>

#include "engine/core/log.hpp"

namespace rw::net {
namespace {

// A game sends about 35 messages and 3 kB a second. The burst covers what piles up behind a lost datagram.
constexpr double kMessagesPerSecond = 200;
constexpr double kBytesPerSecond = 24'000;
constexpr double kBurst = 3; // s

constexpr double kHelloTimeout = 10;   // s
constexpr double kRoundInterval = 0.2; // s between updates of the room list

template <class... Kinds>
bool isAnyOf(const Request& request) {
    return (std::holds_alternative<Kinds>(request) || ...);
}

/// s of the allowance. What has a long answer, or must wait in the queues of other games, is dear.
double priceOf(const std::optional<Request>& request, std::size_t bytes) {
    double price = 1 / kMessagesPerSecond;
    if (request && isAnyOf<JoinLobby, CreateRoom, JoinRoom, LoadScene>(*request))
        price = 0.25;
    else if (request && isAnyOf<SetProperties, Call>(*request))
        price = 0.05;
    // Size sets the price only where it costs more than the kind does. A plain message costs 0.005
    // s up to 120 bytes, and one of 1200 bytes costs 0.05 s.
    return std::max(price, double(bytes) / kBytesPerSecond);
}

} // namespace

void Switchboard::connected(PeerId peer, std::uint32_t version) {
    // A peer turned away here never becomes a member, so anything else that arrives from it finds
    // no entry and is ignored.
    if (version != kProtocolVersion)
        return outlet_.drop(peer, Farewell::WrongVersion);
    members_.emplace(peer, Member{.peer = peer, .connectedAt = now_});
}

void Switchboard::received(PeerId peer, ByteView bytes) {
    const auto found = members_.find(peer);
    if (found == members_.end())
        return;
    Member& from = found->second;
    auto [request, malformed] = decodeRequest(bytes);
    // A message with a number that is not finite arrives here without a request but not malformed:
    // it is charged for, then ignored.
    bool honest = !malformed && withinAllowance(from, priceOf(request, bytes.size()));
    if (honest && request) {
        // Hello comes first, and only once.
        honest = std::holds_alternative<Hello>(*request) != from.gameVersion.has_value() &&
                 std::visit([&](auto& held) { return handle(from, held); }, *request);
    }
    if (!honest)
        drop(from, Farewell::BadTraffic);
}

void Switchboard::disconnected(PeerId peer) {
    const auto found = members_.find(peer);
    if (found == members_.end())
        return;
    // The room holds a pointer to this member, so it must be taken out of the room before the
    // entry is erased.
    leave(found->second);
    members_.erase(found);
}

void Switchboard::advanceTo(double seconds) {
    now_ = seconds;
    if (now_ < nextRoundAt_)
        return;
    // Counted from now rather than from the last due time, so a long pause is followed by one
    // round and not by several.
    nextRoundAt_ = now_ + kRoundInterval;
    while (!changedRooms_.empty())
        publishRoomChanges();
    // The iterator moves on before drop() erases the member it pointed to. The timeout is checked
    // only in rounds, so it may strike a little late.
    for (auto next = members_.begin(); next != members_.end();)
        if (Member& member = next++->second; !member.gameVersion && now_ > member.connectedAt + kHelloTimeout)
            drop(member, Farewell::BadTraffic);
}

// Every message costs its sender some time, and nobody may run further into debt than one burst.
bool Switchboard::withinAllowance(Member& from, double price) const {
    // Time without messages earns no credit beyond now_. After a rest, twelve requests at 0.25 s
    // reach the limit of 3 s exactly, and a thirteenth at the same moment exceeds it.
    from.paidUpAt = std::max(from.paidUpAt, now_) + price;
    return from.paidUpAt <= now_ + kBurst;
}

bool Switchboard::handle(Member& from, Hello& request) {
    from.gameVersion = std::move(request.gameVersion);
    from.player.nickname = std::move(request.nickname);
    tell(from, Welcome{});
    // The decoder accepts texts of up to kMaxTextBytes, so the tighter limit for names is checked
    // here.
    return from.player.nickname.size() <= kMaxNameBytes;
}

bool Switchboard::handle(Member& from, Ping& request) {
    tell(from, Pong{request.sent, now_});
    return true;
}

bool Switchboard::handle(Member& from, JoinLobby&) {
    if (from.room)
        return true;
    // From now on publishRoomChanges() includes this member, until it enters a room.
    from.inLobby = true;
    RoomList list;
    for (const auto& [key, room] : rooms_)
        if (room.open && key.gameVersion == from.gameVersion)
            list.rooms.push_back(summaryOf(key));
    tell(from, std::move(list));
    return true;
}

bool Switchboard::handle(Member& from, CreateRoom& request) {
    if (request.name.size() > kMaxNameBytes || request.maxPlayers == 0 || request.maxPlayers > kMaxPlayers)
        return false;
    if (from.room)
        return true;
    // The version is set, since received() lets nothing but Hello through before it. The key
    // contains it, so two versions can each have a room of the same name.
    const RoomKey key{*from.gameVersion, request.name.empty() ? format("#{}", ++unnamedRooms_) : request.name};
    if (rooms_.contains(key))
        tell(from, Refused{Refusal::NameTaken});
    else if (rooms_.size() >= kMaxRooms)
        tell(from, Refused{Refusal::TooManyRooms});
    else
        enter(from, rooms_.emplace(key, Room{key, request.maxPlayers}).first->second);
    return true;
}

std::optional<Refusal> Switchboard::whyNotJoin(const Room& room) {
    if (!room.open)
        return Refusal::RoomClosed;
    if (room.members.size() >= room.maxPlayers)
        return Refusal::RoomFull;
    return {};
}

bool Switchboard::handle(Member& from, JoinRoom& request) {
    if (from.room)
        return true;
    // Without a name, this takes the first room in key order that can be entered. With a name, it
    // finds the room even if it is full or closed, so that the refusal can give the true reason.
    const auto found = std::ranges::find_if(rooms_, [&](const auto& entry) {
        const auto& [key, room] = entry;
        return key.gameVersion == from.gameVersion &&
               (request.name.empty() ? !whyNotJoin(room) : key.name == request.name);
    });
    if (const auto refusal = found == rooms_.end() ? Refusal::NoSuchRoom : whyNotJoin(found->second))
        tell(from, Refused{*refusal});
    else
        enter(from, found->second);
    return true;
}

bool Switchboard::handle(Member& from, LeaveRoom&) {
    if (from.room) {
        leave(from);
        tell(from, Left{});
    }
    return true;
}

bool Switchboard::handle(Member& from, CloseRoom&) {
    if (isHost(from)) {
        // Those inside stay. Only new entries are refused, and summaryOf() now reports 0 players,
        // which takes the room off the lists.
        from.room->open = false;
        changedRooms_.insert(from.room->key);
    }
    return true;
}

bool Switchboard::handle(Member& from, Kick& request) {
    if (!isHost(from) || request.actor == from.player.actor)
        return true;
    const auto& members = from.room->members;
    const auto found = std::ranges::find(members, request.actor, [](Member* member) { return member->player.actor; });
    // drop() changes the room's members, so neither found nor the member may be used after it.
    if (found != members.end())
        drop(**found, Farewell::Kicked);
    return true;
}

bool Switchboard::handle(Member& from, SetProperties& request) {
    if (request.changes.contains(kPlayerNumberKey))
        return false;
    Properties& table = from.player.properties;
    merge(table, request.changes);
    // Checked after the merge, so one request may remove some keys and add others. The server's
    // own key does not count: 17 entries including it are still allowed.
    if (table.size() - table.count(kPlayerNumberKey) > kMaxProperties)
        return false;
    // The changes go out as they came, with the empty values that stand for removal. Outside a
    // room they are just kept, and reach others inside Player on entry.
    if (from.room)
        tellRoom(*from.room, PropertiesChanged{from.player.actor, std::move(request.changes)}, &from);
    return true;
}

bool Switchboard::handle(Member& from, LoadScene& request) {
    if (!isHost(from))
        return true;
    // Spawns belong to the scene being left. Clearing them keeps them from being replayed to
    // newcomers, and gives each player the full kMaxSpawns again.
    for (Member* member : from.room->members)
        member->spawns.clear();
    from.room->scene = request;
    // Unlike most messages passed on, this one goes back to its sender as well.
    tellRoom(*from.room, std::move(request));
    return true;
}

bool Switchboard::handle(Member& from, Spawn& request) {
    if (!from.room || request.view.owner != from.player.actor)
        return true;
    if (from.spawns.size() >= kMaxSpawns)
        return false;
    // Kept for enter(), which replays it to those who come later.
    from.spawns.push_back(request);
    tellRoom(*from.room, std::move(request), &from);
    return true;
}

bool Switchboard::handle(Member& from, Call& request) {
    if (!from.room)
        return true;
    // The field changes its meaning on the way through: it arrives naming the receiver and leaves
    // naming the sender. The sender is thus set here and not taken from the message.
    const Actor receiver = std::exchange(request.peer, from.player.actor);
    for (const Member* member : from.room->members)
        if (member != &from && (receiver == kNoActor || receiver == member->player.actor))
            tell(*member, request);
    return true;
}

bool Switchboard::handle(Member& from, Stream& request) {
    if (from.room && (request.view.owner == kNoActor ? isHost(from) : request.view.owner == from.player.actor))
        tellRoom(*from.room, std::move(request), &from);
    return true;
}

void Switchboard::enter(Member& member, Room& room) {
    // The lowest number that nobody present holds: with 0 and 2 taken, it is 1. The caller has
    // made sure of a free place, so it stays below kMaxPlayers.
    int number = 0;
    while (std::ranges::any_of(room.members, [&](const Member* other) { return other->player.number() == number; }))
        ++number;
    member.player.actor = ++room.lastActor;
    member.player.properties[std::string(kPlayerNumberKey)] = number;
    member.inLobby = false;
    member.room = &room;
    // Sent before the newcomer is added, so only the others get it. The newcomer finds itself in
    // the list of Joined instead, which is built after the push_back.
    tellRoom(room, PlayerEntered{member.player});
    room.members.push_back(&member);
    changedRooms_.insert(room.key);

    // A newcomer catches up with the room as it stands.
    Joined joined{room.key.name, member.player.actor, room.members.front()->player.actor};
    for (const Member* present : room.members)
        joined.players.push_back(present->player);
    tell(member, std::move(joined));
    // The scene must come before the spawns, which belong to it.
    if (room.scene)
        tell(member, *room.scene);
    for (const Member* present : room.members)
        for (const Spawn& spawn : present->spawns)
            tell(member, spawn);
}

void Switchboard::leave(Member& member) {
    Room* room = std::exchange(member.room, nullptr);
    if (!room)
        return;
    member.spawns.clear();
    member.player.properties.erase(std::string(kPlayerNumberKey));
    const Actor actor = std::exchange(member.player.actor, kNoActor);
    std::erase(room->members, &member);
    // The copy in the set is used from here on, since room->key would be destroyed by the very
    // erase that it is passed to.
    const RoomKey& key = *changedRooms_.insert(room->key).first;
    if (room->members.empty())
        rooms_.erase(key);
    else
        tellRoom(*room, PlayerLeft{actor, room->members.front()->player.actor});
}

void Switchboard::drop(Member& member, Farewell reason) {
    // Copied first, because disconnected() destroys the member. Callers must not use their
    // reference afterwards either.
    const PeerId peer = member.peer;
    disconnected(peer);
    outlet_.drop(peer, reason);
}

RoomSummary Switchboard::summaryOf(const RoomKey& key) const {
    const auto found = rooms_.find(key);
    // A room that is gone or closed keeps the default of 0 players, which tells games to remove
    // it.
    if (found == rooms_.end() || !found->second.open)
        return {key.name};
    return {key.name, std::uint8_t(found->second.members.size()), std::uint8_t(found->second.maxPlayers)};
}

// In rounds, so that one restless peer cannot make the server write to the whole lobby at its own pace.
void Switchboard::publishRoomChanges() {
    std::map<std::string, RoomList> byVersion;
    for (std::size_t count = 0; count < kMaxRooms && !changedRooms_.empty(); ++count) {
        // The set holds a room once however often it changed, and the summary is made only now, so
        // a round sends just the latest state. With 500 changed rooms, advanceTo() needs three
        // calls: 240, 240 and 20.
        const RoomKey key = changedRooms_.extract(changedRooms_.begin()).value();
        byVersion[key.gameVersion].rooms.push_back(summaryOf(key));
    }
    for (auto& [version, list] : byVersion) {
        // Encoded once for each version, then sent as the same bytes to everyone in the lobby.
        const Bytes bytes = encode(Notice(std::move(list)));
        for (const auto& [peer, member] : members_)
            if (member.inLobby && member.gameVersion == version)
                outlet_.send(peer, bytes, Delivery::Reliable);
    }
}

void Switchboard::tell(const Member& member, Notice notice) {
    outlet_.send(member.peer, encode(std::move(notice)), Delivery::Reliable);
}

void Switchboard::tellRoom(const Room& room, Notice notice, const Member* except) {
    // Read before the notice is moved from in the next line.
    const Delivery delivery = std::holds_alternative<Stream>(notice) ? Delivery::Latest : Delivery::Reliable;
    const Bytes bytes = encode(std::move(notice));
    for (const Member* member : room.members)
        if (member != except)
            outlet_.send(member->peer, bytes, delivery);
}

} // namespace rw::net
