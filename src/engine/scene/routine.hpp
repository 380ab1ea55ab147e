// Waiting routines:
//
//     Routine Blinker::blink() {
//         while (on) {
//             co_await wait(0.34f);
//             lamp->setActive(!lamp->activeSelf());
//         }
//     }
//
// Start one with Script::startRoutine. Pass arguments by value, since the routine outlives the call, and never write
// one as a capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace rw {

/// What a routine waits for.
struct Wait {
    enum class Kind { Seconds, RealSeconds, NextFrame, EndOfFrame, PhysicsStep };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
};

/// Scaled time; always at least until the next frame.
inline Wait wait(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
/// Goes on at time scale 0.
inline Wait waitRealTime(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
inline Wait nextFrame() {
    return {Wait::Kind::NextFrame};
}
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Until the next physics step has been simulated.
inline Wait nextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

/// Owns a coroutine that is resumed by hand and reports a value of type Signal each time it pauses.
template <class Signal>
class [[nodiscard]] Resumable {
public:
    struct promise_type {
        Signal signal{};
        std::exception_ptr error;

        Resumable get_return_object() { return Resumable(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Signal value) { return yield_value(value); }
        std::suspend_always yield_value(Signal value) {
            signal = value;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Resumable(Resumable&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Resumable& operator=(Resumable&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Resumable() {
        if (handle_)
            handle_.destroy();
    }

    /// Runs to the next pause, and throws what the coroutine throws.
    void resume() {
        handle_.resume();
        if (handle_.promise().error)
            std::rethrow_exception(handle_.promise().error);
    }
    bool done() const { return handle_.done(); }
    Signal signal() const { return handle_.promise().signal; }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Resumable(Handle handle) : handle_(handle) {}
    Handle handle_;
};

using Routine = Resumable<Wait>;

} // namespace rw
