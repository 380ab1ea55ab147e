#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "playtest/driver.hpp"

namespace rw::playtest {

/// A piece of a robot's play. It pauses with `co_await nextFrame()` or `co_await wait(seconds)` (real time), and runs
/// another piece to its end with `co_await piece()`. Arguments are passed by value.
class [[nodiscard]] Play {
public:
    struct promise_type {
        float secondsToWait = 0;
        std::unique_ptr<Play> inner;
        std::exception_ptr error;

        Play get_return_object() { return Play(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait wait) {
            secondsToWait = wait.seconds;
            return {};
        }
        std::suspend_always await_transform(Play&& piece) {
            inner = std::make_unique<Play>(std::move(piece));
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Play(Play&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Play();

    /// Plays up to the next pause; false once it has ended.
    bool advance(float dt);

private:
    explicit Play(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

/// A robot player. It may read anything, but acts only through touches and keys. It gives up by throwing.
class Pilot {
public:
    virtual ~Pilot() = default;

    void takeOver(Driver& driver);
    /// Before each frame.
    void act(float dt);
    /// Lifts every finger and key that it holds.
    void letGo();
    bool driving() const { return play_.has_value(); }
    const std::string& status() const { return status_; }

    // Its hands, for the pieces that it is made of.

    Driver& driver() const { return *driver_; }
    void hold(Key key, bool down);
    /// Puts a finger down, or moves it if it is.
    void touch(int finger, Vec2 position);
    void lift(int finger);
    Play press(Key key);
    /// Waits up to `timeout` seconds for the control to be within reach, then taps it.
    Play tap(std::string_view control, float timeout = 5);
    /// Gives up with "timed out waiting for <what>".
    template <class Done>
    Play until(Done done, float timeout, std::string_view what) {
        for (float waited = 0; !done(); waited += frameTime_) {
            if (waited > timeout)
                throw std::runtime_error("timed out waiting for " + std::string(what));
            co_await nextFrame();
        }
    }

protected:
    virtual Play play() = 0;
    /// For a robot that holds on to things of the current scene: it gives up if another scene takes over.
    void stayInThisScene() { sceneSerial_ = driver_->game().sceneSerial(); }

private:
    void finish(std::string status);

    Driver* driver_ = nullptr;
    std::optional<Play> play_;
    std::string status_ = "driving";
    std::optional<int> sceneSerial_;
    float frameTime_ = 0;
    std::set<Key> keys_;
    std::map<int, Vec2> fingers_;
};

/// The robot of that name, as the `pilot` command knows them. Throws for an unknown one.
std::unique_ptr<Pilot> makePilot(std::string_view name);

} // namespace rw::playtest
