// The list of rooms, and the room itself until its race starts.
#pragma once

#include "engine/ui/controls.hpp"
#include "multiplayer/online/session.hpp"
#include "multiplayer/track/race_setup.hpp"

namespace rw {

class LobbyManager;

/// An entry of the room list.
class RoomItem final : public Script {
public:
    Ref<ui::Text> roomName, userCount;

    void SetRoomName(std::string name) { roomName->setText(std::move(name)); }
    void SetUserCount(std::string count) { userCount->setText(std::move(count)); }
    void OnClickItem();
};

/// A row of the room's player list.
class PlayerItem final : public NetworkScript {
public:
    Ref<ui::Text> playerName;
    Ref<ui::Image> backgroundImage, playerAvatar;
    Color highlightColor;
    Ref<Object> leftArrow, rightArrow, kickButton;
    Ref<Object> hostMark;
    std::vector<ui::Sprite> avatars;

    void SetPlayerInfo(const net::Player& shown);
    /// For the local player's row, which starts at the first avatar.
    void ApplyLocalChanges();
    void OnClickLeftArrow() { publishAvatar(avatar_ - 1); }
    void OnClickRightArrow() { publishAvatar(avatar_ + 1); }
    void KickPlayer() { network().kick(player); }

private:
    void UpdatePlayerItem(const net::Player& changed);
    void publishAvatar(int index);

    net::Actor player = net::kNoActor;
    int avatar_ = 0;
};

/// The host's choice, which outlasts the lobby: game.shared<OnlineLaps>().
struct OnlineLaps {
    static constexpr int kLeast = 2, kMost = 9;
    int nLaps = kLeast;
};

class LapSelectorMP final : public CountSelector {
public:
    Ref<Object> LapsPanel; ///< For the host alone.
    int MaximumLaps = OnlineLaps::kMost;

    void onFrame() override { LapsPanel->setActive(net::network(scene()).isHost()); }

private:
    int& count() override { return game().shared<OnlineLaps>().nLaps; }
    int least() const override { return OnlineLaps::kLeast; }
    int most() const override { return MaximumLaps; }
};

class LobbyManager final : public NetworkScript {
public:
    Ref<ui::TextField> roomInputField;
    Ref<Object> lobbyPanel, roomPanel;
    Ref<Object> waitingHostText; ///< For guests.
    Ref<Object> aloneText;       ///< For a host without guests.
    Ref<Object> loadingText;     ///< For a host with guests.
    Ref<Object> noRoomsText;
    Ref<Object> createroomButton, playButton;
    Ref<Object> BackImage; ///< Covers the lobby when it is only passed through.
    Ref<ui::Text> roomName;
    Ref<ui::Text> message; ///< Why a room was refused.
    Ref<Object> contentObject, playerItemParent;
    TemplatePtr roomItemPrefab, playerItemPrefab;
    Ref<ConnectionWatch> watch;

    void CreateRoom();
    void JoinRoom(std::string name);
    void OnClickLeaveRoom();
    void OnClickPlayButton();

    void onStart() override;

private:
    void listen();
    void IVKCreateRoom();
    /// Brings the entries into line with the service's list.
    void showRooms();
    void ClearDic();
    void showRoom();
    void showLobby();
    void UpdatePlayerList();
    Routine offerPlay();

    std::string BadChkroomName; ///< The typed name, filtered.
    std::map<std::string, Ref<RoomItem>> rooms;
    std::vector<Ref<PlayerItem>> playerItemsList;
};

} // namespace rw
