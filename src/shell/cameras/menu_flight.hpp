#pragma once

#include "engine/scene/script.hpp"

namespace rw {

/// The main menu's camera, which drifts from one viewpoint to the next. It also shows the licences earned.
class cameraMoveTest final : public Script {
public:
    std::vector<Ref<Object>> ToCamera; ///< Viewpoints, in a loop.
    float LerpTime = 100;              ///< s after which a flight covers all the remaining way in one frame
    Ref<Object> FadeShowAni;           ///< Shown on each arrival.
    Ref<Object> Driverlicense1, Driverlicense2;

    std::size_t viewpoint() const { return i; }
    /// Starts over from the first viewpoint, with a second flight routine.
    void startCouR();

    void onEnable() override;
    void onFrame() override;

private:
    Routine fly();
    void StartCoInvo() { startRoutine(fly()); }
    void CamFade();

    std::size_t i = 0;
    float currentLerptime = 0; ///< s since this flight began
    bool SWvar = false;        ///< The arrival's fade is up.
};

} // namespace rw
