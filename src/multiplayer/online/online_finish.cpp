#include "multiplayer/online/online_finish.hpp"

#include "common/scene_names.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "multiplayer/online/online_standings.hpp"

namespace rw {
namespace {

/// s by which another game's reading of the shared clock may run ahead of ours; each is kept to within half a round
/// trip.
constexpr double kClockSlack = 1;
/// s by which the laps that a car streamed may reach us after its finish: the way here, a stream's interval, and the
/// clocks' slack. No finish counts from earlier than that before we saw the laps done.
constexpr double kStreamSlack = 2;

} // namespace

void RaceFinishMP::onTriggerEnter(Collider& other) {
    OnlineStandings& standings = scene().shared<OnlineStandings>();
    if (standings.finished || !other.object().get<RaceFinishColliderMP>())
        return;
    standings.finished = true;
    network().setProperties({{player_key::playerFinish, 1}, {player_key::timeFinish, network().time()}});
    onFinish.raise();
}

void RaceManagerMP::onCreate() {
    raceStart_ = network().time();
    network().onPlayerLeft.subscribe(*this, [this](const net::Player& player) {
        // When the time is up the host leaves by the rules, and is not to be blamed.
        if (!RaceFinishCountdownUI->get<RaceFinishCountdown>()->runningOut()) {
            returnReason->setTerm("online.playerLeft", {player.nickname});
            game().shared<RaceEnding>().leaver = player.nickname;
        }
        leaveForLobby(2);
    });
}

// Judged every frame, as a time that is ahead of our clock may come right, and the laps may be streamed after the
// news of the finish. Once a finish counts it stays, whatever its player publishes afterwards.
bool RaceManagerMP::judgeFinishes() {
    const OnlineStandings& standings = scene().shared<OnlineStandings>();
    const double now = network().time();
    bool counted = false;
    for (const net::Player& player : playersOf(network())) {
        const bool local = player.actor == network().localPlayer().actor;
        const int number = player.number();
        const auto streamedLaps = [&] {
            return standings.LapsSelected && number >= 0 && number < std::ssize(standings.scoresP) &&
                   RaceProgress::lapsDone(standings.scoresP[std::size_t(number)], *standings.LapsSelected);
        };
        const bool lapsDone = local ? standings.finished : streamedLaps();
        if (!lapsDone || finishTimes_.contains(player.actor))
            continue;
        const double seen = lapsSeenAt_.try_emplace(player.actor, now).first->second;
        const std::optional<double> time = player.get<double>(player_key::timeFinish);
        // Not before this race, such as one left over from the last, nor ahead of the clock, nor long before the car
        // had come that far.
        if (player.get<int>(player_key::playerFinish) == 1 && time && *time >= raceStart_ &&
            *time <= now + kClockSlack && (local || *time >= seen - kStreamSlack))
            counted |= finishTimes_.emplace(player.actor, *time).second;
    }
    return counted;
}

std::vector<const net::Player*> RaceManagerMP::finishersInOrder() const {
    std::vector<const net::Player*> finishers;
    for (const net::Player& player : playersOf(network()))
        if (finishTimes_.contains(player.actor))
            finishers.push_back(&player);
    std::ranges::stable_sort(finishers, {},
                             [this](const net::Player* player) { return finishTimes_.at(player->actor); });
    return finishers;
}

void RaceManagerMP::onFrame() {
    if (leaving_)
        return;
    // The panel changes only as finishes come to count: anybody's leaving ends the race.
    if (judgeFinishes())
        showFinishers(finishersInOrder());
}

void RaceManagerMP::showFinishers(const std::vector<const net::Player*>& finishers) {
    FinishPanel->show();
    for (std::size_t i = 0; i < FinishText.size(); ++i) {
        FinishText[i]->object().parent()->setActive(i < finishers.size());
        FinishText[i]->setText(
            i < finishers.size() ? format("{}   {}", placeText(scene(), int(i) + 1), finishers[i]->nickname) : "");
    }
    const bool allHome = finishers.size() == playersOf(network()).size();
    RaceFinishCountdownUI->setActive(!allHome);
    ReturnToLobbyButton->setActive(allHome);
    // Somebody who was across the line just before us may be counted after us, so our place can only go down.
    const auto own = std::ranges::find(finishers, network().localPlayer().actor, &net::Player::actor);
    if (own != finishers.end())
        scene().shared<OnlineStandings>().posMax = int(own - finishers.begin()) + 1;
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
