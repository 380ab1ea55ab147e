#pragma once

#include "engine/scene/script.hpp"
#include "engine/ui/graphics.hpp"

namespace rw {

/// The time of the player's present lap: scene.shared<RaceClock>().
struct RaceClock {
    int MinuteCount = 0;
    int SecondCount = 0;  ///< 0..59
    float MilliCount = 0; ///< Tenths of a second, below 10.

    void advance(float seconds);
    void reset() { *this = {}; }
};

/// Runs the race clock, and shows it, while its object is active.
class LapTimeManager final : public Script {
public:
    Ref<ui::Text> MinuteBox, SecondBox, MilliBox; ///< "01:", "07." and "3"

    void onFrame() override;
};

} // namespace rw
