#pragma once

#include "cockpit/road_test/scene_juhang.hpp"

namespace rw {

/// The last minute of the road test: talks the player into the end box, and judges the parking. It carries on the
/// cockpit's `audiovar`.
class EndBox final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    enum Step : int { Arrived = 28, Parking = 29, Over = 30 };
    /// The lane numbers of the two boxes.
    static constexpr int kManualLane = 3, kAutomaticLane = 4;
    static constexpr int laneFor(CarSlot slot) { return isManual(slot) ? kManualLane : kAutomaticLane; }

    Ref<SceneJuhang> referee;

    void onFrame() override;

private:
    void begin();
    void explainParking();
    void judge();
    void refuseLane();
    void finish();

    float mytimer10 = 0;   ///< s left to park
    bool refused_ = false; ///< The car has not been unparked since it was told of the wrong lane.
};

} // namespace rw
