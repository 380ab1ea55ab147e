/*
 * Takes the choice of laps and opponents, removes the surplus opponents and counts down to the go.
 * The selectors write to the shared RaceChoice, which the objects shown by Continue::Play then
 * read.
 */
#include "multiplayer/track/race_setup.hpp"

#include "engine/audio/audio_source.hpp"
#include "multiplayer/track/race_clock.hpp"
#include "multiplayer/track/race_progress.hpp"

namespace rw {

void CountSelector::choose(int wanted) {
    // The clamped number is written back through the reference, so a stored choice beyond the
    // limits is corrected too.
    const int chosen = count() = std::clamp(wanted, least(), most());
    text->setText(std::to_string(chosen));
    minus->setActive(chosen > least());
    plus->setActive(chosen < most());
    onChoose.raise(chosen);
}

// Counted before anything can take a car off the grid.
void BotSelector::onStart() {
    // The count must be known first, because the base's onStart clamps the choice to most().
    cars_ = countNumbered(scene(), kOpponentName);
    CountSelector::onStart();
}

void Continue::Play() {
    for (const Ref<Object>& object : {RaceUI, Countdown, Checkpoints, LapsSelected, BotsSelected})
        object->show();
    LapsBotsPanel->hide();
    FinishCamera->hide();
}

void Continue::Restart() {
    game().loadScene(scene().name());
}

void LapsSelectedManager::onStart() {
    LapRequirement->object().show();
    LapRequirement->setText(std::to_string(scene().shared<RaceChoice>().nLaps));
}

void BotsSelectedManager::onCreate() {
    // Goes from the highest number down, so the remaining cars stay numbered without a gap: of
    // five cars with two wanted, 5, 4 and 3 go.
    for (int number = countNumbered(scene(), kOpponentName); number > scene().shared<RaceChoice>().nBots; --number)
        scene().find(format("{}{}", kOpponentName, number))->hide();
}

Routine Countdown::CountStart() {
    scene().shared<RaceClock>().reset();
    co_await wait(0.5f);
    for (int count = 3; count > 0; --count) {
        CountDown->setText(std::to_string(count));
        CountDown->object().show();
        GetReady->play();
        onCount.raise(count);
        co_await wait(1);
        CountDown->object().hide();
    }
    GoAudio->play();
    LapTimer->show();
    CarControls->show();
    onCount.raise(0);
}

} // namespace rw
