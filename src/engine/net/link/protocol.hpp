// Every message between a game and the room server. docs/protocol.md describes the bytes and the rules.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/core/math.hpp"

namespace rw::net {

/// Raise it with every change to this file's messages.
inline constexpr std::uint16_t kProtocolVersion = 1;

inline constexpr std::size_t kMaxPlayers = 8;
inline constexpr std::size_t kMaxRooms = 240;
inline constexpr std::size_t kMaxNameBytes = 96;
inline constexpr std::size_t kMaxTextBytes = 200;
inline constexpr std::size_t kMaxValues = 16;     ///< In one call or stream.
inline constexpr std::size_t kMaxProperties = 16; ///< Of one player.
inline constexpr std::size_t kMaxSpawns = 4;      ///< Of one player in one scene.
inline constexpr std::size_t kMaxRequestBytes = 1200;
inline constexpr std::size_t kMaxNoticeBytes = 48 * 1024;

/// The property in which the server keeps each player's number: the lowest from 0 that was free when they entered.
inline constexpr std::string_view kPlayerNumberKey = "pNr";

/// Counts up from 1 as players enter a room, and is never used again there.
using Actor = std::uint32_t;
inline constexpr Actor kNoActor = 0;

using Value = std::variant<std::monostate, std::int32_t, float, double, std::string, Vec3, Quat>;
using Values = std::vector<Value>;
/// In a change, a key without a value is removed.
using Properties = std::map<std::string, Value, std::less<>>;

void merge(Properties& table, const Properties& changes);

/// A networked object. Those of the scene have no owner, and answer to the host.
struct ViewId {
    Actor owner = kNoActor;
    std::uint8_t serial = 0;

    auto fields() { return std::tie(owner, serial); }
    auto operator<=>(const ViewId&) const = default;
};

struct Player {
    Actor actor = kNoActor;
    std::string nickname;
    Properties properties;

    auto fields() { return std::tie(actor, nickname, properties); }

    /// Empty if the property is missing or of another type.
    template <class T>
    std::optional<T> get(std::string_view key) const {
        const auto found = properties.find(key);
        const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    }
    /// 0 up to kMaxPlayers - 1, or -1 outside a room.
    int number() const;
};

struct RoomSummary {
    std::string name;
    std::uint8_t players = 0; ///< 0: the room has left the list.
    std::uint8_t maxPlayers = 0;

    auto fields() { return std::tie(name, players, maxPlayers); }
};

enum class Refusal : std::uint8_t { NameTaken, NoSuchRoom, RoomFull, RoomClosed, TooManyRooms, Count };

/// Why a connection ended. The server sends the reasons from WrongVersion on as the transport closes.
enum class Farewell : std::uint8_t { Lost, Unreachable, WrongVersion, Kicked, BadTraffic, ServerStopped, Count };

// Sent by one player, and passed on to others.

struct LoadScene {
    std::string name;
    auto fields() { return std::tie(name); }
};
struct Spawn {
    ViewId view;
    std::string templateName;
    Vec3 position;
    Quat rotation;
    auto fields() { return std::tie(view, templateName, position, rotation); }
};
struct Call {
    ViewId view;
    /// To the server, the receiver, or kNoActor for all the others. From the server, the sender.
    Actor peer = kNoActor;
    std::string method;
    Values arguments;
    auto fields() { return std::tie(view, peer, method, arguments); }
};
/// The one message that may be lost.
struct Stream {
    ViewId view;
    double time = 0; ///< s on the server's clock
    Values values;
    auto fields() { return std::tie(view, time, values); }
};

// From a game to the server.

struct Hello {
    std::string gameVersion;
    std::string nickname;
    auto fields() { return std::tie(gameVersion, nickname); }
};
struct Ping {
    double sent = 0; ///< s on the sender's clock
    auto fields() { return std::tie(sent); }
};
struct JoinLobby {};
struct CreateRoom {
    std::string name; ///< Empty: the server names it.
    std::uint8_t maxPlayers = kMaxPlayers;
    auto fields() { return std::tie(name, maxPlayers); }
};
struct JoinRoom {
    std::string name; ///< Empty: any that is open.
    auto fields() { return std::tie(name); }
};
struct LeaveRoom {};
struct CloseRoom {};
struct Kick {
    Actor actor = kNoActor;
    auto fields() { return std::tie(actor); }
};
struct SetProperties {
    Properties changes;
    auto fields() { return std::tie(changes); }
};

// From the server to a game.

struct Welcome {};
struct Pong {
    double sent = 0;
    double serverTime = 0;
    auto fields() { return std::tie(sent, serverTime); }
};
struct Refused {
    Refusal reason{};
    auto fields() { return std::tie(reason); }
};
struct RoomList {
    std::vector<RoomSummary> rooms; ///< All of them after JoinLobby, then those that changed.
    auto fields() { return std::tie(rooms); }
};
struct Joined {
    std::string name;
    Actor self = kNoActor;
    Actor host = kNoActor;
    std::vector<Player> players;
    auto fields() { return std::tie(name, self, host, players); }
};
struct Left {};
struct PlayerEntered {
    Player player;
    auto fields() { return std::tie(player); }
};
struct PlayerLeft {
    Actor actor = kNoActor;
    Actor host = kNoActor; ///< From now on.
    auto fields() { return std::tie(actor, host); }
};
struct PropertiesChanged {
    Actor actor = kNoActor;
    Properties changes;
    auto fields() { return std::tie(actor, changes); }
};

// A message's place in its list is its number on the wire.
using Request = std::variant<Hello, Ping, JoinLobby, CreateRoom, JoinRoom, LeaveRoom, CloseRoom, Kick, SetProperties,
                             LoadScene, Spawn, Call, Stream>;
using Notice = std::variant<Welcome, Pong, Refused, RoomList, Joined, Left, PlayerEntered, PlayerLeft,
                            PropertiesChanged, LoadScene, Spawn, Call, Stream>;

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

Bytes encode(Request request);
Bytes encode(Notice notice);

template <class Message>
struct Decoded {
    std::optional<Message> message;
    /// Without a message: true for bytes that no honest peer sends, false for a number that is not finite.
    bool malformed = false;
};

Decoded<Request> decodeRequest(ByteView bytes);
Decoded<Notice> decodeNotice(ByteView bytes);

} // namespace rw::net
