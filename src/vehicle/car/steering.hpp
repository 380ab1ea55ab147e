#pragma once

#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {

/// Steers the front wheels from the on-screen wheel, lets that wheel run back, and cancels the signal after a turn.
class Steering final : public CarPart {
public:
    using CarPart::CarPart;

    // Degrees of a front wheel for each degree of the on-screen wheel, at a standstill.
    static constexpr float kInnerRatio = 6.0f / 83;
    static constexpr float kOuterRatio = 6.0f / 99;

    /// What the steer angles are divided by at the present speed; 1 at a standstill.
    float reduction() const { return car().currentSpeed / car().speedFactorN + 1; }
    void update();

private:
    void watchForEndOfTurn();
    void cancelSignal();
    void forgetCancelling();

    bool turning_ = false;
};

} // namespace rw
