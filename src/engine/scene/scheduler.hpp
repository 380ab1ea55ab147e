#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/clock.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/tween.hpp"

namespace rw {

/// Everything in a scene that waits: delayed calls, routines and tweens. Scripts reach it through Script's methods.
class Scheduler {
public:
    /// Unset: every name.
    using NameFilter = std::optional<std::string_view>;

    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    void addCall(Component& owner, std::string_view name, float delay, std::optional<float> interval,
                 std::function<void()> callback);
    void cancelCalls(const Component& owner, NameFilter name);
    bool isCallPending(const Component& owner, std::string_view name) const;

    void startRoutine(Component& owner, std::string_view name, Routine routine);
    void stopRoutines(const Component& owner, NameFilter name);

    Tween& addTween(std::unique_ptr<Tween> tween);

    /// Delayed calls, then routines that wait on time or for the frame, then tweens.
    void runFrame();
    /// The routines that wait for this moment.
    void resume(Wait::Kind moment);

private:
    struct Task {
        Ref<Component> owner;
        std::string name;
        bool ended = false;

        bool alive() const { return !ended && owner; }
        bool matches(const Component& component, NameFilter filter) const {
            return !ended && owner.get() == &component && (!filter || name == *filter);
        }
    };
    struct Call : Task {
        double time = 0;
        std::optional<float> interval;
        std::function<void()> callback;
    };
    struct RunningRoutine : Task {
        Routine routine;
        double wakeTime = 0;
        std::uint64_t pausedInFrame = 0;
    };

    void runCalls();
    bool isDue(const RunningRoutine& task) const;
    void step(RunningRoutine& task);
    void advanceTweens();

    const Clock& clock_;
    // Held by pointer, because running one may add others.
    std::vector<std::unique_ptr<Call>> calls_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<Call*> dueCalls_;
};

} // namespace rw
