// Checkpoints, laps and places of an online race. Each game follows only its own car, and streams that score.
#pragma once

#include "engine/net/network_view.hpp"
#include "multiplayer/online/session.hpp"
#include "multiplayer/track/race_progress.hpp"

namespace rw {

/// scene.shared<OnlineStandings>(), so each race starts with a clean table.
struct OnlineStandings {
    Ref<Object> CarPos; ///< The local car's sensor, once there is one.
    RaceProgress progress;
    int checkpoints = 0;
    std::optional<int> LapsSelected;                ///< Once the host has said.
    std::array<double, net::kMaxPlayers> scoresP{}; ///< By player number.
    int posMax = 0;                                 ///< The local player's place; 0 before the line.
    bool finished = false;                          ///< From then on the order of finishing decides the place.

    bool lapsDone() const { return LapsSelected && *LapsSelected < progress.nLapsP; }
};

/// Passes the host's number of laps to everybody.
class LapsSelectedMP final : public Script {
public:
    explicit LapsSelectedMP(net::NetworkView& view);

    Ref<ui::Text> LapRequirement;

    void onCreate() override;

private:
    void ChatMessage(const std::string& laps);

    Ref<net::NetworkView> view;
};

/// A rig's sensor: it reports the checkpoints that the local car enters.
class ChkTriggerMP final : public NetworkScript {
public:
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
};

/// Measures how far the local car has come since it passed here.
class CheckpointMP final : public Script {
public:
    void onStart() override;
    void onFrame() override;

private:
    int nCheckpointNumber = 0;
};

/// Shows the lap, and arms the finish.
class ChkManagerMP final : public Script {
public:
    Ref<ui::Text> PositionDisplay, LapCounter;
    Ref<Object> RaceFinishTrigger;

    void onStart() override;
    void onFrame() override;
};

/// A rig's share of the standings: the owner's copy sends its score and shows its place, the others receive.
class SyncData final : public Script {
public:
    explicit SyncData(net::NetworkView& view);

    Ref<ui::Text> PositionDisplay;

    void onStart() override { every(0.2f, 0.2f, "OutputTime", &SyncData::OutputTime); }

private:
    void OutputTime();
    void SetsPlayerScore(double score, int player);
    /// The owner's; 0 offline.
    int playerNumber() const;

    Ref<net::NetworkView> view;
    double scoreP = 0;
};

/// Switches on the collider with which the local car can finish, once its laps are done.
class RaceFinishColliderMP final : public Script {
public:
    Ref<Collider> box;

    void onFrame() override;
};

} // namespace rw
