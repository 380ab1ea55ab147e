#include "multiplayer/online/online_finish.hpp"

#include "common/scene_names.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "multiplayer/online/online_standings.hpp"

namespace rw {
namespace {

/// By the clock that all share, so that every game has the same order, whichever news reached it first.
std::vector<const net::Player*> finishersInOrder(const net::Network& network) {
    std::vector<const net::Player*> finishers;
    for (const net::Player& player : playersOf(network))
        if (player.get<int>(player_key::playerFinish) == 1)
            finishers.push_back(&player);
    std::ranges::stable_sort(finishers, {}, [](const net::Player* player) {
        return player->get<double>(player_key::timeFinish).value_or(kInfinity);
    });
    return finishers;
}

} // namespace

void RaceFinishMP::onTriggerEnter(Collider& other) {
    OnlineStandings& standings = scene().shared<OnlineStandings>();
    if (standings.finished || !other.object().get<RaceFinishColliderMP>())
        return;
    standings.finished = true;
    network().onPropertiesChanged.subscribe(*this, &RaceFinishMP::publishPlace);
    network().setProperties({{player_key::playerFinish, 1}, {player_key::timeFinish, network().time()}});
    onFinish.raise();
}

// Again whenever it turns out that somebody else was across the line just before. The place never improves, so a
// rival who keeps changing their time cannot make us flood the server.
void RaceFinishMP::publishPlace() {
    const net::Player& self = network().localPlayer();
    const std::vector<const net::Player*> finishers = finishersInOrder(network());
    const auto own = std::ranges::find(finishers, &self);
    const int place = int(own - finishers.begin()) + 1;
    if (own == finishers.end() || place <= published_)
        return;
    scene().shared<OnlineStandings>().posMax = published_ = place;
    network().setProperties({{player_key::messageFinish, format("{}   {}", placeText(scene(), place), self.nickname)}});
}

void RaceManagerMP::onCreate() {
    network().onPropertiesChanged.subscribe(*this, &RaceManagerMP::showFinishers);
    network().onPlayerLeft.subscribe(*this, [this](const net::Player& player) {
        // When the time is up the host leaves by the rules, and is not to be blamed.
        if (!RaceFinishCountdownUI->get<RaceFinishCountdown>()->runningOut())
            returnReason->setTerm("online.playerLeft", {player.nickname});
        leaveForLobby(2);
    });
}

void RaceManagerMP::showFinishers() {
    const std::vector<const net::Player*> finishers = finishersInOrder(network());
    if (leaving_ || finishers.empty())
        return;
    FinishPanel->show();
    for (std::size_t i = 0; i < FinishText.size(); ++i) {
        // The message follows its flag a moment later.
        const auto line =
            i < finishers.size() ? finishers[i]->get<std::string>(player_key::messageFinish) : std::nullopt;
        FinishText[i]->object().parent()->setActive(line.has_value());
        FinishText[i]->setText(line.value_or(""));
    }
    const bool allHome = finishers.size() == playersOf(network()).size();
    RaceFinishCountdownUI->setActive(!allHome);
    ReturnToLobbyButton->setActive(allHome);
}

void RaceManagerMP::leaveForLobby(float delay) {
    if (std::exchange(leaving_, true))
        return;
    for (const Ref<Object>& object : {PlayersReadyManager, CheckpointManager, PauseMenuUI})
        object->hide();
    StartCam->show();
    ReturnPanel->show();
    // In this order, so that the others keep the result on their screens.
    network().leaveRoom();
    clearRaceKeys(network());
    after(delay, "Returning", [this] { game().loadScene(scenes::LobbyIndex); });
}

void RaceFinishCountdown::onFrame() {
    timeLeft -= deltaTime();
    text->setText(std::to_string(int(std::round(std::max(timeLeft, 0.0f)))));
    if (timeLeft < 0 && network().isHost())
        manager->leaveForLobby(0.1f);
}

void PauseMenuMP::Disconnect() {
    network().disconnect();
    game().loadScene(scenes::MenuIndex);
}

void TimeScriptMP::ChangeState() {
    Paused = !Paused;
    audio().listenerVolume = Paused ? 0 : 1;
    PauseMenu->setActive(Paused);
}

void TimeScriptMP::onFrame() {
    if (input().pressed(Key::Escape))
        ChangeState();
}

void TimeScriptMP::onDestroy() {
    audio().listenerVolume = 1;
}

void PointAni::onFrame() {
    constexpr float kTravel = 60, kSpeed = 120; // m, m/s
    if (Waynum == Way::Still)
        return;
    const float height = object().position().y - WayMin;
    if (height >= kTravel)
        Waynum = Way::Sinking;
    else if (height <= 0)
        Waynum = Way::Rising;
    object().translate(kUp * (Waynum == Way::Rising ? kSpeed : -kSpeed) * deltaTime());
}

} // namespace rw
