// From the choice of laps and opponents to the start of the race.
#pragma once

#include "engine/scene/script.hpp"
#include "engine/ui/graphics.hpp"

namespace rw {

class AudioSource;

/// What the player chose: scene.shared<RaceChoice>().
struct RaceChoice {
    int nLaps = 3;
    int nBots = 1; ///< Opponents
};

/// A number between a minus and a plus button, each of which goes away at its limit.
class CountSelector : public Script {
public:
    Ref<Object> plus, minus;
    Ref<ui::Text> text;
    /// With the number shown, from the first on.
    Event<int> onChoose;

    void Up() { choose(count() + 1); }
    void Down() { choose(count() - 1); }

    void onStart() override { choose(count()); }

private:
    /// Where the choice is kept.
    virtual int& count() = 0;
    virtual int least() const = 0;
    virtual int most() const = 0;

    void choose(int wanted);
};

class LapSelector final : public CountSelector {
public:
    int MaximumLaps = 9;

private:
    int& count() override { return scene().shared<RaceChoice>().nLaps; }
    int least() const override { return 2; }
    int most() const override { return MaximumLaps; }
};

/// Offers as many opponents as the scene has when it starts.
class BotSelector final : public CountSelector {
public:
    void onStart() override;

private:
    int& count() override { return scene().shared<RaceChoice>().nBots; }
    int least() const override { return 1; }
    int most() const override { return cars_; }

    int cars_ = 0;
};

/// The buttons that start a race, and start it afresh.
class Continue final : public Script {
public:
    /// Shown by Play: their scripts need the final choice.
    Ref<Object> RaceUI, Countdown, Checkpoints, LapsSelected, BotsSelected;
    /// Hidden by Play.
    Ref<Object> LapsBotsPanel, FinishCamera;

    void Play();
    void Restart();
};

/// Shows the number of laps to be driven.
class LapsSelectedManager final : public Script {
public:
    Ref<ui::Text> LapRequirement;

    void onStart() override;
};

/// Takes the opponents that were not asked for off the grid, before the standings look for cars.
class BotsSelectedManager final : public Script {
public:
    void onCreate() override;
};

/// 3, 2, 1, go: 3.5 s from its start.
class Countdown final : public Script {
public:
    Ref<ui::Text> CountDown;
    Ref<Object> LapTimer, CarControls; ///< Shown at the go.
    Ref<AudioSource> GetReady, GoAudio;
    /// With each number, and with 0 at the go.
    Event<int> onCount;

    void onStart() override { startRoutine(CountStart()); }

private:
    Routine CountStart();
};

} // namespace rw
