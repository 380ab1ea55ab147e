/*
 * Keeps the standings of an online race in one OnlineStandings record that the scripts of a scene
 * share. The host's lap count comes in by message, the local car's sensor registers itself and
 * feeds the checkpoints it enters into the progress, and the checkpoint due by that progress
 * measures the distance. On a timer, SyncData turns the progress into a score, streams it and
 * shows the place. The finish opens when the record says that the laps are done.
 */
#include "multiplayer/online/online_standings.hpp"

#include "engine/physics/collider.hpp"
#include "multiplayer/online/lobby.hpp"
#include "multiplayer/track/race_clock.hpp"

namespace rw {

LapsSelectedMP::LapsSelectedMP(net::NetworkView& view) : view(view) {
    view.answer(*this, "ChatMessage", net::NetworkView::From::Host,
                [this](net::ValueReader& values) { ChatMessage(values.next<std::string>()); });
}

void LapsSelectedMP::onCreate() {
    if (view->isMine())
        view->callAll("ChatMessage", {std::to_string(game().shared<OnlineLaps>().nLaps)});
}

void LapsSelectedMP::ChatMessage(const std::string& laps) {
    const std::optional<int> count = numberAfter("", laps);
    // Text without a number, or with one out of range, leaves LapsSelected as it was. While that
    // is unset, lapsDone stays false and the finish stays shut.
    if (!count || *count < OnlineLaps::kLeast || *count > OnlineLaps::kMost)
        return;
    scene().shared<OnlineStandings>().LapsSelected = count;
    LapRequirement->setText(std::to_string(*count));
}

void ChkTriggerMP::onEnable() {
    // The rigs of other players must not replace CarPos, by which the other scripts here recognise
    // the local car.
    if (!object().getInParents<net::NetworkView>()->isMine())
        return;
    object().setName(format("CarPos{}", std::max(network().localPlayer().number(), 0)));
    scene().shared<OnlineStandings>().CarPos = object();
}

void ChkTriggerMP::onTriggerEnter(Collider& other) {
    OnlineStandings& standings = scene().shared<OnlineStandings>();
    const std::optional<int> number = numberAfter(kCheckpointName, other.object().name());
    // Sensors of other players' rigs can touch checkpoints in this game too; only the registered
    // one may advance the progress.
    if (!number || standings.CarPos.get() != &object())
        return;
    if (standings.progress.pass(*number, standings.checkpoints))
        scene().shared<RaceClock>().reset();
}

void CheckpointMP::onStart() {
    nCheckpointNumber = numberAfter(kCheckpointName, object().name()).value_or(0);
}

void CheckpointMP::onFrame() {
    OnlineStandings& standings = scene().shared<OnlineStandings>();
    // Only the checkpoint whose number equals nChk writes, so the others don't overwrite its
    // distance.
    if (standings.CarPos && standings.progress.nChk == nCheckpointNumber)
        standings.progress.nDistP = distance(object().position(), standings.CarPos->position());
}

void ChkManagerMP::onStart() {
    scene().shared<OnlineStandings>().checkpoints = countNumbered(scene(), kCheckpointName);
    PositionDisplay->setText(std::string(kNoPlace));
}

void ChkManagerMP::onFrame() {
    const OnlineStandings& standings = scene().shared<OnlineStandings>();
    // The comparison in lapsDone is strict: with 3 laps selected, it turns true when nLapsP
    // reaches 4.
    if (standings.lapsDone())
        RaceFinishTrigger->show();
    LapCounter->setText(std::to_string(standings.progress.nLapsP));
}

SyncData::SyncData(net::NetworkView& view) : view(view) {
    view.observe({*this,
                  [this](net::Values& values) {
                      values.emplace_back(playerNumber());
                      values.emplace_back(scoreP);
                  },
                  [this](net::ValueReader& values, double) {
                      // Read in the order written above, number before score. The number gets its
                      // own statement because C++ doesn't fix the order in which arguments are
                      // evaluated.
                      const int player = values.next<int>();
                      SetsPlayerScore(values.next<double>(), player);
                  }});
}

int SyncData::playerNumber() const {
    const net::Player* owner = view->owner();
    return owner ? owner->number() : 0;
}

// Nobody speaks for another player.
void SyncData::SetsPlayerScore(double score, int player) {
    auto& scores = scene().shared<OnlineStandings>().scoresP;
    // The number sent must be that of the view's owner, and must fit the table; otherwise the
    // score is dropped.
    if (player == playerNumber() && player >= 0 && player < std::ssize(scores))
        scores[std::size_t(player)] = score;
}

void SyncData::OutputTime() {
    if (!view->isMine())
        return;
    OnlineStandings& standings = scene().shared<OnlineStandings>();
    scoreP = standings.progress.score();
    // The stream goes to the other games, so the own score is entered here before placeAmong
    // compares the table.
    SetsPlayerScore(scoreP, playerNumber());
    if (standings.progress.nLapsP == 0)
        return;
    // Once finished is set, later scores no longer move posMax here.
    if (!standings.finished)
        standings.posMax = placeAmong(standings.scoresP, scoreP);
    PositionDisplay->setText(placeText(scene(), standings.posMax));
}

void RaceFinishColliderMP::onFrame() {
    box->setEnabled(scene().shared<OnlineStandings>().lapsDone());
}

} // namespace rw
