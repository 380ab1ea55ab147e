/*
 * Follows each car along the checkpoints, ranks them all and ends the race for the player.
 * ChkTrigger records a checkpoint passed, Checkpoint measures the distance from it, and ChkManager
 * turns both into scores, a place and a lap. They share Standings, which ChkManager::onStart must
 * fill before a sensor reports a checkpoint.
 */
#include "multiplayer/track/standings.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/physics/collider.hpp"
#include "multiplayer/track/race_clock.hpp"
#include "multiplayer/track/race_setup.hpp"

namespace rw {

void ChkTrigger::onCreate() {
    // The parent's name gives the index: "AICar3" is 3, and any name without such a number is
    // taken for the player, 0.
    CarPosListNumber = numberAfter(kOpponentName, object().parent()->name()).value_or(0);
    object().setName(CarPosListNumber == 0 ? "CarPos0" : format("CarPosAI{:02}", CarPosListNumber));
}

void ChkTrigger::onTriggerEnter(Collider& other) {
    Standings& standings = scene().shared<Standings>();
    const std::optional<int> number = numberAfter(kCheckpointName, other.object().name());
    if (!number || !standings.progress.at(CarPosListNumber).pass(*number, standings.checkpoints))
        return;
    standings.startDis = true;
    // The player's clock starts again with each lap, as pass returns true only on the line.
    if (CarPosListNumber == 0)
        scene().shared<RaceClock>().reset();
}

void Checkpoint::onStart() {
    nCheckpointNumber = numberAfter(kCheckpointName, object().name()).value_or(0);
}

void Checkpoint::onFrame() {
    Standings& standings = scene().shared<Standings>();
    for (std::size_t car = 0; car < standings.progress.size(); ++car) {
        RaceProgress& progress = standings.progress[car];
        // Cars that have yet to cross the line are ranked by how far short of it they are.
        const bool approaching = progress.nChk == 0 && nCheckpointNumber == 1;
        // The minus sign makes nearer better: a car 10 m short of the line scores -10 and leads
        // one at -30.
        if (approaching || progress.nChk == nCheckpointNumber)
            progress.nDistP =
                (approaching ? -1 : 1) * distance(object().position(), standings.CarPosList[car]->position());
    }
}

void ChkManager::onStart() {
    // One more than the opponents, for the player at index 0.
    const std::size_t cars = scene().shared<RaceChoice>().nBots + 1;
    Standings& standings = scene().shared<Standings>();
    // Replacing the whole struct also clears posMax, startDis and finished from an earlier race.
    standings = {std::vector<Ref<Object>>(cars), std::vector<RaceProgress>(cars), std::vector<double>(cars),
                 countNumbered(scene(), kCheckpointName)};
    // A sensor numbered above the chosen opponents would make at() throw, so surplus cars must be
    // hidden by now.
    for (const Ref<ChkTrigger>& sensor : scene().findComponents<ChkTrigger>())
        standings.CarPosList.at(sensor->CarPosListNumber) = sensor->object();
    PositionDisplay->setText(std::string(kNoPlace));
}

void ChkManager::onFrame() {
    Standings& standings = scene().shared<Standings>();
    std::ranges::transform(standings.progress, standings.scoreP.begin(), &RaceProgress::score);
    if (standings.startDis) {
        const int place = placeAmong(standings.scoreP, standings.scoreP.front());
        // The text is built only when the place changes. posMax starts at 0, so the first place
        // found is shown.
        if (place != std::exchange(standings.posMax, place))
            PositionDisplay->setText(placeText(scene(), place));
    }
    const int lap = standings.progress.front().nLapsP;
    // With three laps chosen, the finish appears once the player starts a fourth.
    if (lap > scene().shared<RaceChoice>().nLaps)
        RaceFinishTrigger->show();
    LapCounter->setText(std::to_string(lap));
}

void RaceFinish::onTriggerEnter(Collider&) {
    // With its box off, the finish cannot be entered a second time.
    object().get<BoxCollider>()->setEnabled(false);
    FinishCam->show();
    for (const Ref<Object>& part : {ViewModes, PauseButton, Panel1, Panel2})
        part->hide();

    Standings& standings = scene().shared<Standings>();
    standings.finished = true;
    const int place = standings.posMax;
    FinishPanelWin->setActive(place == 1);
    FinishPanelLose->setActive(place != 1);
    onFinish.raise(place);
    // Any place but the first silences the sound and stops time; a win leaves both running.
    if (place != 1) {
        audio().listenerVolume = 0;
        clock().timeScale = 0;
    }
}

} // namespace rw
