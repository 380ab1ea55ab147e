// The lap timer of time attack. It knows nothing of the race's checkpoints.
#pragma once

#include <array>

#include "engine/scene/script.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/graphics.hpp"

namespace rw {

/// Times laps of four segments and keeps the best. In a free run it works unseen.
class LapTimeJs final : public Script {
public:
    static constexpr int kSegments = 4;

    Ref<Object> TimeCanvas;
    Ref<ui::Text> timertext, Ptimertext, Besttimertext, Counttimertext; ///< Lap, penalty, best lap and countdown.
    /// Each is on while its wheel is off the track. The penalty runs while all are.
    std::array<Ref<ui::Toggle>, 4> Togg;

    int TrackSetp = 0;     ///< The segment entered last.
    int TrackChk = 0;      ///< Segments passed in order in this lap.
    bool CountChk = false; ///< The countdown is over.
    float mytimer10 = 6;   ///< s of the lap; during the countdown, s left plus one
    float Pmytimer = 0;    ///< s of penalty in this lap

    void onCreate() override;
    void onFrame() override;

private:
    void completeLap();
    void countDown();
    /// Hundredths of a second.
    int storedBest() const;
};

/// Where a segment begins.
class TrackSetp final : public Script {
public:
    Ref<LapTimeJs> imt;
    int TrackSetpNum = 1;

    void onTriggerEnter(Collider&) override { imt->TrackSetp = TrackSetpNum; }
};

} // namespace rw
