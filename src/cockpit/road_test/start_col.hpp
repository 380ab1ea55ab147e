#pragma once

#include "cockpit/road_test/checker.hpp"

namespace rw {

/// Five zones in a row, which see to the signals on leaving the test centre. Their place in the row is the referee's
/// `z`: the car starts inside the first.
class StartCol final : public Checker {
public:
    /// Named for what the next zone does.
    enum Step : int { WantLeftSignal = 0, Remind = 1, WantSignalOff = 2, WantRightSignal = 3, Cancel = 4, Done = 5 };

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onFrame() override;

private:
    void StartLightChk();
    void StartLightChk2();
};

} // namespace rw
