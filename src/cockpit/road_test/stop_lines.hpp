// The checkers of a four-way junction. Its arms are numbered 1..4 clockwise. An approach lane's code is ten times its
// arm plus its place from the left, and an exit lane's likewise.
#pragma once

#include "cockpit/road_test/checker.hpp"
#include "world/signals/traffic_lights.hpp"
#include "world/signals/walk_signals.hpp"

namespace rw {

/// Judges the light on the way in, the lane on the way out, and the zebra and turn signal in between.
class StopLine : public Checker {
public:
    int InColl = 0;  ///< An approach lane, or the number of the arm whose zebra this is; 0 is none.
    int OutColl = 0; ///< An exit lane; 0 is none.

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    virtual float signalPhase() const = 0;
    virtual bool watchesLight() const { return false; }

    void checkRightTurnOnRed(float now);
    void checkApproach(float now);
    void checkExit();
    void checkZebra(float now);
};

template <class Signal>
class StopLineAt : public StopLine {
public:
    Ref<Signal> imtS;

private:
    float signalPhase() const override { return imtS->vPos; }
    bool watchesLight() const override { return std::derived_from<Signal, TrafficLight>; }
};

struct StopLinecolliderIlban final : StopLineAt<SignLightAniILBAN> {};
struct StopLinecolliderDongSi1 final : StopLineAt<SignLightAniDONGSI1> {};
struct StopLinecolliderDongSi2 final : StopLineAt<SignLightAniDONGSI2> {};
struct StopLinecolliderIlbanWalk final : StopLineAt<SignWalk_4_2> {};
struct StopLinecolliderIlbanWalk2 final : StopLineAt<SignWalk_4_1> {};
struct StopLinecolliderDongSiWalk1 final : StopLineAt<SignWalk> {};
struct StopLinecolliderDongSiWalk2 final : StopLineAt<SignWalk_hiden_1> {};

/// Has no signal. With no codes either, it only makes the referee forget the lane.
class StopLinecolliderCrossOut final : public StopLine {
public:
    float StopLineX = phase::DontWalk; ///< Stands in for the phase.

private:
    float signalPhase() const override { return StopLineX; }
};

/// Judges speed, and the lane in which a turn ends.
class StopLinecollider1 final : public Checker {
public:
    // The values of InColl.
    static constexpr int kJunction = 0;
    static constexpr int kOpenRoad = 1;
    static constexpr int outerLaneOf(int arm) { return 110 + arm; }
    static constexpr int innerLaneOf(int arm) { return 211 + arm % 4; }

    static constexpr float kTurnSpeed = 30, kSchoolSpeed = 30, kTopSpeed = 70;

    int InColl = kJunction;

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
};

/// Judges the light under which a U-turn is made.
class UturnLinecolliderIlban_1 final : public Checker {
public:
    Ref<Object> C_Left, H_Green; ///< The light's left arrow and its green lamp.

    void onTriggerEnter(Collider& other) override;
};

} // namespace rw
