#pragma once

#include "cockpit/road_test/checker.hpp"

namespace rw {

/// A strip down the middle of a lane, so narrow that a car leaves one before it reaches the next.
class CharoChange final : public Checker {
public:
    int CharoColl = 1; ///< The lane's number; they count up to the right.

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    /// False where there is no lane to compare with: after a junction, and in a U-turn.
    bool judged() const { return referee().CRvarOut != 0 && referee().GvarOut != SceneJuhang::kUTurning; }
    void remember();
    void judgeSignal(bool toTheRight);
    /// Was the signal left on?
    void CharoC();
    /// Were two lanes crossed at once?
    void DoubleCk();

    float mytimer62 = 4; ///< s in this lane until the one before it is forgotten
};

/// Leaving it starts the memory of lanes afresh.
class UnderTunnelFreezone final : public Checker {
public:
    void onTriggerExit(Collider& other) override;
};

} // namespace rw
