/*
 * Runs the online lobby, which shows either the list of open rooms or the room that the player has
 * entered. Buttons only send requests to the network service; its events then switch the panels
 * and rebuild the lists, so the screen follows the service's state. Room rows are kept by name and
 * reused between updates, whereas player rows are made anew whenever somebody comes or goes. A
 * host with guests is offered the play button after a short delay, and pressing it loads the race
 * for the room.
 */
#include "multiplayer/online/lobby.hpp"

#include "common/pref_keys.hpp"
#include "common/scene_names.hpp"
#include "engine/services/word_filter.hpp"

namespace rw {
namespace {

/// Hidden first, so that it takes no place in its list for the rest of the frame.
void discard(const Component& row) {
    row.object().hide();
    row.object().destroy();
}

} // namespace

void RoomItem::OnClickItem() {
    scene().findComponent<LobbyManager>()->JoinRoom(roomName->text());
}

void PlayerItem::SetPlayerInfo(const net::Player& shown) {
    // Must be set before UpdatePlayerItem is called below, which ignores changes for any other
    // actor.
    player = shown.actor;
    playerName->setText(shown.nickname);
    kickButton->setActive(network().isHost());
    hostMark->setActive(player == network().room()->host);
    UpdatePlayerItem(shown);
    network().onPropertiesChanged.subscribe(*this, &PlayerItem::UpdatePlayerItem);
}

void PlayerItem::ApplyLocalChanges() {
    backgroundImage->color = highlightColor;
    leftArrow->show();
    rightArrow->show();
    kickButton->hide();
    publishAvatar(0);
}

void PlayerItem::UpdatePlayerItem(const net::Player& changed) {
    if (changed.actor != player)
        return;
    const int index = changed.get<int>(player_key::playerAvatar).value_or(0);
    // The index comes from a player's published property, so it is checked before use: with 5
    // avatars, 7 or -1 shows the first one.
    avatar_ = index >= 0 && index < std::ssize(avatars) ? index : 0;
    playerAvatar->sprite = avatars[std::size_t(avatar_)];
}

void PlayerItem::publishAvatar(int index) {
    const int count = int(avatars.size());
    // Adding count makes the left arrow wrap: with 5 avatars, -1 becomes 4, and 5 becomes 0.
    network().setProperties({{player_key::playerAvatar, (index + count) % count}});
}

void LobbyManager::onStart() {
    // The panel that said so was up for a moment only.
    const std::string leaver = std::exchange(game().shared<RaceEnding>().leaver, {});
    const bool leftRace = prefs().getInt(pref::DisconnectChk) != 0;
    BackImage->setActive(leftRace);
    // When the lobby is only passed through, nothing below runs: no handlers are subscribed and no
    // lobby is joined.
    if (leftRace)
        return watch->BackToMenu();
    if (!network().connected())
        watch->report("online.ended.offline");
    if (!leaver.empty())
        message->setTerm("online.playerLeft", {leaver});
    listen();
    clearRaceKeys(network());
    network().joinLobby();
    network().streamRate = 30;
    every(60, 60, "ClearDic", &LobbyManager::ClearDic);
}

void LobbyManager::listen() {
    net::Network& service = network();
    // Covers a connection that becomes ready only after onStart has made its own request.
    service.onReady.subscribe(*this, [this] { network().joinLobby(); });
    service.onRoomList.subscribe(*this, &LobbyManager::showRooms);
    service.onJoinedRoom.subscribe(*this, &LobbyManager::showRoom);
    service.onLeftRoom.subscribe(*this, &LobbyManager::showLobby);
    service.onPlayerEntered.subscribe(*this, &LobbyManager::UpdatePlayerList);
    service.onPlayerLeft.subscribe(*this, &LobbyManager::UpdatePlayerList);
    service.onRefused.subscribe(*this, [this](net::Refusal reason) {
        message->setTerm(termOf(reason));
        createroomButton->show();
    });
}

void LobbyManager::showRooms() {
    const auto& open = network().rooms();
    std::erase_if(rooms, [&](const auto& entry) {
        const bool gone = !open.contains(entry.first);
        if (gone)
            discard(*entry.second);
        return gone;
    });
    for (const auto& [name, summary] : open) {
        // A name not yet in the map gets a null entry here, which is how a new room is told from
        // one that already has a row.
        Ref<RoomItem>& entry = rooms[name];
        if (!entry)
            entry = scene().instantiate(roomItemPrefab, {}, contentObject.get()).get<RoomItem>();
        entry->SetRoomName(name);
        entry->SetUserCount(format("{}/{}", summary.players, summary.maxPlayers));
    }
    noRoomsText->setActive(rooms.empty());
}

void LobbyManager::ClearDic() {
    // The map is emptied before showRooms runs, so every open room gets a fresh row.
    for (const auto& [name, entry] : std::exchange(rooms, {}))
        discard(*entry);
    showRooms();
}

void LobbyManager::CreateRoom() {
    if (roomInputField->text().empty())
        return message->setTerm("online.roomNameNeeded");
    // The hidden button marks a creation under way. It comes back after a refusal or after leaving
    // the room.
    if (!createroomButton->activeSelf())
        return;
    BadChkroomName = game().shared<WordFilter>().replaceAll(roomInputField->text());
    message->setText({});
    createroomButton->hide();
    after(2, "IVKCreateRoom", &LobbyManager::IVKCreateRoom);
}

void LobbyManager::IVKCreateRoom() {
    network().createRoom(BadChkroomName);
}

void LobbyManager::JoinRoom(std::string name) {
    // A creation still waiting out its two seconds is dropped, so that it cannot follow this
    // request to join.
    cancelCalls("IVKCreateRoom");
    message->setText({});
    network().joinRoom(std::move(name));
}

void LobbyManager::showRoom() {
    lobbyPanel->hide();
    roomPanel->show();
    roomName->setText(translate("online.roomName") + network().room()->name);
    UpdatePlayerList();
}

void LobbyManager::OnClickLeaveRoom() {
    network().leaveRoom();
    after(1, "showCreateButton", [this] { createroomButton->show(); });
}

void LobbyManager::showLobby() {
    roomPanel->hide();
    lobbyPanel->show();
    UpdatePlayerList();
    showRooms();
}

void LobbyManager::UpdatePlayerList() {
    const net::Room* room = network().room();
    const bool host = network().isHost(), hasGuests = host && room->players.size() > 1;
    // Stopped before hiding, so that an earlier offer cannot bring the button back once the guests
    // have gone.
    stopRoutines("offerPlay");
    playButton->hide();
    loadingText->hide();
    waitingHostText->setActive(!host);
    aloneText->setActive(host && !hasGuests);
    if (hasGuests)
        startRoutine(offerPlay(), "offerPlay");

    for (const Ref<PlayerItem>& row : std::exchange(playerItemsList, {}))
        discard(*row);
    // Comes after the rows are discarded, so that leaving a room also empties its list.
    if (!room)
        return;
    for (const net::Player& player : room->players) {
        const Ref<PlayerItem> row = scene().instantiate(playerItemPrefab, {}, playerItemParent.get()).get<PlayerItem>();
        row->SetPlayerInfo(player);
        // Has to follow SetPlayerInfo, which shows the kick button on every row when the local
        // player is host; this hides it on the host's own.
        if (player.actor == network().localPlayer().actor)
            row->ApplyLocalChanges();
        playerItemsList.push_back(row);
    }
}

// Whoever comes or goes meanwhile starts it afresh.
Routine LobbyManager::offerPlay() {
    co_await wait(0.1f);
    loadingText->show();
    co_await wait(1);
    playButton->show();
}

void LobbyManager::OnClickPlayButton() {
    playButton->hide();
    network().closeRoom();
    network().loadSceneForRoom(scenes::OnlineCity);
}

} // namespace rw
