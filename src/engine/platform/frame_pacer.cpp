#include "engine/platform/frame_pacer.hpp"

#include <algorithm>
#include <thread>
#include <utility>

namespace rw {

float FramePacer::waitForFrame(int framesPerSecond) {
    constexpr float kLongestFrame = 0.1f; // s
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);

    // Counted from when the last frame was due, not from when it ran, so oversleeping does not add up.
    due_ = std::max(due_ + period, Clock::now());
    std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    return std::min(std::chrono::duration<float>(now - std::exchange(last_, now)).count(), kLongestFrame);
}

} // namespace rw
