#pragma once

#include <set>

#include "engine/net/link/transport.hpp"

namespace rw::net {

/// The room server's rules: who is in which room, who may do what, and who hears of it. It trusts no peer.
///
/// A request that its sender has no right to make is ignored, since rights change while messages are under way. One
/// that no honest game sends costs the sender its connection.
class Switchboard {
public:
    explicit Switchboard(Outlet& outlet) : outlet_(outlet) {}

    void connected(PeerId peer, std::uint32_t version);
    void received(PeerId peer, ByteView bytes);
    void disconnected(PeerId peer);
    /// Moves the server's clock on, and does what is due.
    void advanceTo(double seconds);

    std::size_t roomCount() const { return rooms_.size(); }

private:
    struct Room;
    struct Member {
        PeerId peer = 0;
        Player player;
        std::optional<std::string> gameVersion; ///< Set by its Hello.
        bool inLobby = false;
        Room* room = nullptr;
        std::vector<Spawn> spawns;
        double connectedAt = 0;
        /// When it will have earned all that it has sent so far; see withinAllowance.
        double paidUpAt = 0;
    };
    /// Games of different versions do not see each other's rooms.
    struct RoomKey {
        std::string gameVersion, name;
        auto operator<=>(const RoomKey&) const = default;
    };
    struct Room {
        RoomKey key;
        std::size_t maxPlayers = kMaxPlayers;
        bool open = true;
        Actor lastActor = kNoActor;
        std::vector<Member*> members; ///< In the order of entry; the first is the host.
        std::optional<LoadScene> scene;
    };

    // Each returns false for a request that no honest game sends.
    bool handle(Member& from, Hello& request);
    bool handle(Member& from, Ping& request);
    bool handle(Member& from, JoinLobby& request);
    bool handle(Member& from, CreateRoom& request);
    bool handle(Member& from, JoinRoom& request);
    bool handle(Member& from, LeaveRoom& request);
    bool handle(Member& from, CloseRoom& request);
    bool handle(Member& from, Kick& request);
    bool handle(Member& from, SetProperties& request);
    bool handle(Member& from, LoadScene& request);
    bool handle(Member& from, Spawn& request);
    bool handle(Member& from, Call& request);
    bool handle(Member& from, Stream& request);

    bool withinAllowance(Member& from, double price) const;
    static bool isHost(const Member& member) { return member.room && member.room->members.front() == &member; }
    static std::optional<Refusal> whyNotJoin(const Room& room);
    void enter(Member& member, Room& room);
    void leave(Member& member);
    void drop(Member& member, Farewell reason);
    RoomSummary summaryOf(const RoomKey& key) const;
    /// As many as one list holds.
    void publishRoomChanges();
    void tell(const Member& member, Notice notice);
    void tellRoom(const Room& room, Notice notice, const Member* except = nullptr);

    Outlet& outlet_;
    double now_ = 0;
    double nextRoundAt_ = 0;
    std::map<PeerId, Member> members_;
    std::map<RoomKey, Room> rooms_;
    std::set<RoomKey> changedRooms_;
    int unnamedRooms_ = 0;
};

} // namespace rw::net
