#pragma once

#include <chrono>

namespace rw {

/// Holds a loop to a frame rate by the wall clock.
class FramePacer {
public:
    /// Sleeps until the next frame is due and returns the seconds since the last one. A long stall, such as a scene
    /// load, counts as a short one, so that the game does not leap.
    float waitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

} // namespace rw
