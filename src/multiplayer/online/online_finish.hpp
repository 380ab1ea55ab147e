// The end of an online race, and the ways out of it.
#pragma once

#include "multiplayer/online/session.hpp"

namespace rw {

/// Publishes the local player's finish when the rig's finish collider enters.
class RaceFinishMP final : public NetworkScript {
public:
    Event<> onFinish;

    void onTriggerEnter(Collider& other) override;
};

/// Lists the finishers, and ends the race for everybody when anybody leaves. A finish that another player announces
/// counts only once it could be true, and each line is written here: what a player says of themselves is not shown.
class RaceManagerMP final : public NetworkScript {
public:
    Ref<Object> FinishPanel, RaceFinishCountdownUI, ReturnToLobbyButton;
    std::vector<Ref<ui::Text>> FinishText; ///< "PlayersFinishText1" and so on, each on a row of its own.
    Ref<Object> StartCam, ReturnPanel, PauseMenuUI;
    Ref<ui::Text> returnReason;
    Ref<Object> CheckpointManager, PlayersReadyManager;

    /// Ends the race here, and loads the lobby after that many seconds.
    void leaveForLobby(float delay);

    void onCreate() override;
    void onFrame() override;

private:
    /// Whether another finish came to count.
    bool judgeFinishes();
    /// In the order of their times on the shared clock, so that every game agrees, whichever news reached it first.
    std::vector<const net::Player*> finishersInOrder() const;
    void showFinishers(const std::vector<const net::Player*>& finishers);

    double raceStart_ = 0;                     ///< s on the shared clock, as this game entered the race
    std::map<net::Actor, double> finishTimes_; ///< s on the shared clock; only finishes that count
    std::map<net::Actor, double> lapsSeenAt_;  ///< s on the shared clock, when a car was seen to end its laps
    bool leaving_ = false;
};

/// The time that the others have left once somebody has finished.
class RaceFinishCountdown final : public NetworkScript {
public:
    Ref<ui::Text> text;
    Ref<RaceManagerMP> manager;

    /// With some slack, because each game counts for itself.
    bool runningOut() const { return timeLeft < 2; }

    void onFrame() override;

private:
    float timeLeft = 30; ///< s
};

/// The two ways out that the race's own menu offers.
class PauseMenuMP final : public NetworkScript {
public:
    Ref<RaceManagerMP> manager;

    void ReturnToLobby() { manager->leaveForLobby(2); }
    void Disconnect();

    std::string className() const override { return "PauseMenu"; }
};

/// Opens that menu and mutes the sound. Time goes on, as it does for the other players.
class TimeScriptMP final : public Script {
public:
    Ref<Object> PauseMenu;
    bool Paused = false;

    void ChangeState();
    void Pause() { ChangeState(); }

    void onCreate() override { clock().timeScale = 1; }
    void onFrame() override;
    void onDestroy() override;
};

/// Runs up and down 60 m, once a second.
class PointAni final : public Script {
public:
    enum class Way { Still = 0, Rising = 1, Sinking = 2 };

    Way Waynum = Way::Still;

    void onStart() override { WayMin = object().position().y; }
    void onFrame() override;

private:
    float WayMin = 0; ///< m
};

} // namespace rw
