/*
 * Takes a player from a typed nickname to the online lobby, and separately runs a quick match. A
 * press on connect checks and filters the name, waits two seconds and then connects. The ready
 * event publishes the stored car and loads the lobby, while a disconnection ends in fail, which
 * makes the form usable again. The quick match has no form: it subscribes its handlers before it
 * connects, and the events then drive joining and spawning.
 */
#include "multiplayer/online/connect_to_server.hpp"

#include "common/pref_keys.hpp"
#include "common/scene_names.hpp"
#include "engine/core/utf8.hpp"
#include "engine/net/scene_views.hpp"
#include "engine/services/word_filter.hpp"

namespace rw {

void ConnectToServer::onCreate() {
    usernameInput->setText(network().nickname);
    network().onReady.subscribe(*this, &ConnectToServer::publishCar);
    network().onDisconnected.subscribe(*this, [this](net::Farewell why) { fail(termOf(why)); });
}

void ConnectToServer::OnClickConnect() {
    // The pending call guards the two seconds before connecting starts, while the button still
    // accepts presses; after that the disabled button does.
    if (isCallPending("IVKOnClickConnect") || !connectButton->interactable)
        return;
    // Counts decoded characters, not bytes: three Hangul syllables take nine bytes but count as 3.
    const std::size_t length = decodeUtf8(usernameInput->text()).size();
    if (length < kShortestName || length > kLongestName)
        return fail("online.nameLength");
    BadChkName = game().shared<WordFilter>().replaceAll(usernameInput->text());
    message->setText({});
    MultiImage->show();
    after(2, "IVKOnClickConnect", &ConnectToServer::IVKOnClickConnect);
}

void ConnectToServer::TestText() {
    MultiImage->show();
    after(1, "OnClickConnect", &ConnectToServer::OnClickConnect);
}

void ConnectToServer::IVKOnClickConnect() {
    connectText->setTerm("online.connecting");
    connectButton->interactable = false;
    network().nickname = BadChkName;
    network().syncScenes = true;
    connectToService(game());
}

void ConnectToServer::publishCar() {
    const CarSlot slot = pref::storedCar(prefs());
    network().setProperties({{player_key::CarNum, number(slot)}});
    network().setProperties({{player_key::ColorNum, prefs().getInt(pref::carcolnum(slot))}});
    game().loadScene(scenes::Lobby);
}

void ConnectToServer::fail(std::string term) {
    message->setTerm(std::move(term));
    connectText->setTerm("online.connect");
    connectButton->interactable = true;
    MultiImage->hide();
}

void ConnectToServer::BackToMenu() {
    // Otherwise a connection still waiting out its delay could start after the disconnect.
    cancelAllCalls();
    network().disconnect();
    game().loadScene(scenes::Menu);
}

void MatchMaker::onStart() {
    scene().shared<net::SceneViews>().allowSpawning(prefab);
    network().onReady.subscribe(*this, [this] {
        logInfo("Connected; joining any room");
        network().joinRoom({});
    });
    network().onRefused.subscribe(*this, [this](net::Refusal reason) {
        logInfo("No room could be entered");
        // Other refusals are only logged, and no room is opened for them.
        if (reason == net::Refusal::NoSuchRoom)
            network().createRoom({});
    });
    network().onJoinedRoom.subscribe(*this, [this] {
        logInfo("Joined a room");
        scene().shared<net::SceneViews>().spawn(prefab->name, {{random().range(-6, 6), 1, 0}, {}});
    });
    logInfo("Connecting for a quick match");
    connectToService(game(), "0.1");
}

} // namespace rw
