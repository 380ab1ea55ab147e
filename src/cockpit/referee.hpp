#pragma once

#include <functional>

#include "cockpit/gear_swich.hpp"
#include "cockpit/penalty_panel.hpp"

namespace rw {

/// Keeps the function test's score, stops time for every fault that the cockpit is told of, and ends both tests.
class Referee final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    static constexpr int kFunctionTestPassMark = 80;
    static constexpr int kRoadTestPassMark = 70;

    PenaltyPanel panel;
    Ref<AudioSource> passSound, failSound;
    /// The road test keeps its own score, and says here how to read it.
    std::function<int()> roadTestScore;

    void report(Penalty code);
    void acknowledge();
    void deduct(int points);
    void endTest();
    /// Lets a penalty's sound be heard in full behind the panel, and then holds all sound.
    void latchPenaltySound();

private:
    /// Of the test that this scene holds.
    int passMark() const;
    void recordFunctionTest();

    bool gamjumkey = false;   ///< A penalty's sound was heard playing.
    bool gamjumokchk = false; ///< The last panel has been answered.
};

} // namespace rw
