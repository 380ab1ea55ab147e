/*
 * Runs what components have put off: delayed calls, routines and tweens, in that order within
 * runFrame. Routines that wait for a physics step or the end of the frame are continued by resume
 * instead. Callbacks may add or cancel entries at any moment, so entries live on the heap, loops
 * stop at the count they began with, and cancelling calls or routines only marks them. The marked
 * ones are erased in runFrame after their loop.
 */
#include "engine/scene/scheduler.hpp"

#include "engine/scene/event.hpp"
#include "engine/scene/object.hpp"

namespace rw {
namespace {

/// Frame times do not add up exactly; without this, a wait of 30 frames would sometimes take 31.
constexpr double kTolerance = 1e-5; // s

} // namespace

void Scheduler::addCall(Component& owner, std::string_view name, float delay, std::optional<float> interval,
                        std::function<void()> callback) {
    calls_.push_back(
        std::make_unique<Call>(Call{{owner, std::string(name)}, clock_.time() + delay, interval, std::move(callback)}));
}

void Scheduler::cancelCalls(const Component& owner, NameFilter name) {
    // Not erased here, because runCalls may be holding plain pointers to these calls.
    for (const auto& call : calls_)
        call->ended |= call->matches(owner, name);
}

bool Scheduler::isCallPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls_, [&](const auto& call) { return call->matches(owner, name); });
}

// Runs the routine up to its first pause before returning. If the owner's object is inactive, the
// routine is dropped without having run.
void Scheduler::startRoutine(Component& owner, std::string_view name, Routine routine) {
    if (!owner.object().active())
        return;
    step(*routines_.emplace_back(
        std::make_unique<RunningRoutine>(RunningRoutine{{owner, std::string(name)}, std::move(routine)})));
}

void Scheduler::stopRoutines(const Component& owner, NameFilter name) {
    for (const auto& task : routines_)
        task->ended |= task->matches(owner, name);
}

Tween& Scheduler::addTween(std::unique_ptr<Tween> tween) {
    return *tweens_.emplace_back(std::move(tween));
}

void Scheduler::runFrame() {
    runCalls();
    // Routines started during the loop have already had their first stretch and wait for the next
    // frame.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i)
        if (routines_[i]->alive() && isDue(*routines_[i]))
            step(*routines_[i]);
    std::erase_if(routines_, [](const auto& task) { return !task->alive(); });
    advanceTweens();
}

void Scheduler::resume(Wait::Kind moment) {
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i)
        if (routines_[i]->alive() && routines_[i]->routine.signal().kind == moment)
            step(*routines_[i]);
}

// Calls that fall due in one frame run in the order of their times. One that they add waits for the next frame.
void Scheduler::runCalls() {
    const double now = clock_.time();
    dueCalls_.clear();
    for (const auto& call : calls_)
        if (call->time <= now + kTolerance)
            dueCalls_.push_back(call.get());
    std::ranges::stable_sort(dueCalls_, {}, &Call::time);

    for (Call* call : dueCalls_) {
        // An earlier call in this batch may have cancelled this one or destroyed its owner.
        if (!call->alive())
            continue;
        if (call->interval)
            call->time = std::max(call->time + *call->interval, now + 2 * kTolerance);
        else
            call->ended = true;
        runGuarded(*call->owner, call->callback);
    }
    std::erase_if(calls_, [](const auto& call) { return !call->alive(); });
}

bool Scheduler::isDue(const RunningRoutine& task) const {
    // A routine continued in this frame's physics step that then waits for the next frame must not
    // go on in the same frame.
    if (task.pausedInFrame == clock_.frame())
        return false;
    switch (task.routine.signal().kind) {
    case Wait::Kind::Seconds: return task.wakeTime <= clock_.time() + kTolerance;
    case Wait::Kind::RealSeconds: return task.wakeTime <= clock_.realTime() + kTolerance;
    case Wait::Kind::NextFrame: return true;
    default: return false;
    }
}

void Scheduler::step(RunningRoutine& task) {
    runGuarded(*task.owner, [&] { task.routine.resume(); });
    // A routine that ended by throwing also counts as done. Or-ing keeps the mark of a routine
    // that stopped itself while running.
    task.ended |= task.routine.done();
    const Wait wait = task.routine.signal();
    // Counted from now, on the clock that the wait asks for. For the kinds without seconds, isDue
    // does not look at it.
    task.wakeTime = (wait.kind == Wait::Kind::RealSeconds ? clock_.realTime() : clock_.time()) + wait.seconds;
    task.pausedInFrame = clock_.frame();
}

void Scheduler::advanceTweens() {
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // The reference stays valid if a callback adds tweens, since only the pointers in the
        // vector move.
        Tween& tween = *tweens_[i];
        if (tween.owner_ && !tween.finished_)
            runGuarded(*tween.owner_,
                       [&] { tween.advance(tween.realTime_ ? clock_.realDeltaTime() : clock_.deltaTime()); });
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->finished_ || !tween->owner_; });
}

} // namespace rw
