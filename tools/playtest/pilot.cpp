/*
 * Steps a robot's coroutine once a frame and turns its wishes into keys and touches. takeOver must
 * come first, as it stores the driver and creates the play; act then advances it. Its end or an
 * exception leads to `finish`, which sets the status, drops the coroutine and releases whatever is
 * held. For that, hold, touch and lift keep a record of what is down.
 */
#include "playtest/pilot.hpp"

namespace rw::playtest {

Play::~Play() {
    if (handle_)
        handle_.destroy();
}

// Entering and leaving an inner piece takes no time: only waits do.
bool Play::advance(float dt) {
    // Must not be called again after it has returned false, as a finished coroutine cannot be
    // resumed.
    promise_type& state = handle_.promise();
    state.secondsToWait -= dt;
    if (state.secondsToWait > 0)
        return true;
    while (true) {
        // An inner piece's exception leaves through this call without resuming the piece that
        // awaited it, so a `try` around that `co_await` would not catch it.
        if (state.inner && state.inner->advance(dt))
            return true;
        state.inner.reset();
        handle_.resume();
        if (state.error)
            std::rethrow_exception(state.error);
        if (!state.inner)
            return !handle_.done();
    }
}

void Pilot::takeOver(Driver& driver) {
    driver_ = &driver;
    play_.emplace(play());
}

void Pilot::act(float dt) {
    frameTime_ = dt;
    // Checked before the play advances, so that it never resumes with references into a scene that
    // is gone.
    if (play_ && sceneSerial_ && sceneSerial_ != driver_->game().sceneSerial())
        return finish("failed: the scene changed");
    try {
        if (play_ && !play_->advance(dt))
            finish("done");
    } catch (const std::exception& error) {
        finish(std::string("failed: ") + error.what());
    }
}

void Pilot::finish(std::string status) {
    status_ = std::move(status);
    play_.reset();
    letGo();
}

void Pilot::letGo() {
    // hold and lift erase the entry, so each turn starts again from the beginning instead of
    // iterating over a changing container.
    while (!keys_.empty())
        hold(*keys_.begin(), false);
    while (!fingers_.empty())
        lift(fingers_.begin()->first);
}

void Pilot::hold(Key key, bool down) {
    // Passes on changes alone: pressing a held key or releasing a free one sends nothing.
    if (down ? keys_.insert(key).second : keys_.erase(key) > 0)
        driver_->key(key, down);
}

void Pilot::touch(int finger, Vec2 position) {
    const bool lands = fingers_.insert_or_assign(finger, position).second;
    driver_->touch(finger, lands ? TouchPhase::Began : TouchPhase::Moved, position);
}

void Pilot::lift(int finger) {
    if (const auto held = fingers_.extract(finger))
        driver_->touch(finger, TouchPhase::Ended, held.mapped());
}

Play Pilot::press(Key key) {
    hold(key, true);
    co_await nextFrame();
    hold(key, false);
    co_await nextFrame();
}

Play Pilot::tap(std::string_view control, float timeout) {
    constexpr int kFinger = 91;
    const auto reachable = [&] { return driver_->control(control).has_value(); };
    co_await until(reachable, timeout, control);
    // No frame passes between the end of `until` and this second lookup, so the control is still
    // there.
    touch(kFinger, driver_->control(control)->rect.centre());
    co_await nextFrame();
    lift(kFinger);
    co_await nextFrame();
}

} // namespace rw::playtest
