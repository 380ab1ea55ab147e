// Checkpoints, places and the finish of a race on the track. A car's index is 0 for the player and n for "AICar<n>".
#pragma once

#include <vector>

#include "engine/scene/script.hpp"
#include "engine/ui/graphics.hpp"
#include "multiplayer/track/race_progress.hpp"

namespace rw {

/// scene.shared<Standings>(). Its lists are by car index, and empty until the race is set up.
struct Standings {
    std::vector<Ref<Object>> CarPosList; ///< Each car's sensor.
    std::vector<RaceProgress> progress;
    std::vector<double> scoreP;
    int checkpoints = 0;
    int posMax = 0;        ///< The player's place; 0 while there is none.
    bool startDis = false; ///< Some car has crossed the line.
    bool finished = false; ///< The player has ended the last lap.
};

/// A car's sensor, on a child of the car: it reports the checkpoints that it enters.
class ChkTrigger final : public Script {
public:
    int CarPosListNumber = 0; ///< The car's index.

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
};

/// Measures how far the cars that passed it last have come since.
class Checkpoint final : public Script {
public:
    void onStart() override;
    void onFrame() override;

private:
    int nCheckpointNumber = 0;
};

/// Ranks the cars, shows the player's place and lap, and arms the finish. Its frame must follow the checkpoints'.
class ChkManager final : public Script {
public:
    Ref<ui::Text> PositionDisplay, LapCounter;
    Ref<Object> RaceFinishTrigger;

    void onStart() override;
    void onFrame() override;
};

/// Ends the race for whoever enters it; by its layer that is the player.
class RaceFinish final : public Script {
public:
    Ref<Object> FinishCam;
    Ref<Object> ViewModes, PauseButton, Panel1, Panel2; ///< Hidden at the finish.
    Ref<Object> FinishPanelWin, FinishPanelLose;
    /// With the player's place.
    Event<int> onFinish;

    void onTriggerEnter(Collider& other) override;
};

} // namespace rw
