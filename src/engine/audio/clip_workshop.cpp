/*
 * Makes clips on one worker thread fed by a queue. The mutex guards the queue, and the one
 * condition variable signals both new orders and finished clips, to work() and await() alike.
 */
#include "engine/audio/clip_workshop.hpp"

#include <algorithm>

namespace rw {

void ClipWorkshop::order(const AudioClipPtr& clip) {
    if (clip->ready())
        return;
    const std::lock_guard lock(mutex_);
    if (std::ranges::find(orders_, clip) != orders_.end())
        return;
    orders_.push_back(clip);
    if (!thread_.joinable())
        thread_ = std::jthread([this](std::stop_token stop) { work(stop); });
    changed_.notify_all();
}

void ClipWorkshop::await(const AudioClipPtr& clip) {
    if (clip->ready())
        return;
    order(clip);
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return clip->ready(); });
}

void ClipWorkshop::work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !orders_.empty(); }) && !stop.stop_requested()) {
        // The clip stays in the queue while it is made without the lock, so order() still finds it
        // and does not queue it twice.
        const AudioClipPtr clip = orders_.front();
        lock.unlock();
        clip->samples();
        lock.lock();
        orders_.pop_front();
        changed_.notify_all();
    }
}

} // namespace rw
