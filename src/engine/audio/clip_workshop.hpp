#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/audio/audio_clip.hpp"

namespace rw {

/// Synthesises clips on a thread of its own, in the order they were asked for, so that no frame has to.
class ClipWorkshop {
public:
    void order(const AudioClipPtr& clip);
    /// Returns when the clip is ready. Earlier orders come first: the speech synthesiser carries state from one
    /// sentence to the next, so only a fixed order gives fixed lengths.
    void await(const AudioClipPtr& clip);

private:
    void work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<AudioClipPtr> orders_;
    std::jthread thread_; ///< Started by the first order.
};

} // namespace rw
