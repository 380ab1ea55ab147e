#pragma once

#include <functional>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace rw {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

/// Shapes t in 0..1.
float applyEase(Ease ease, float t);

/// A change spread over scaled time. It ends with its owner. Keep a Ref<Tween> to cancel it.
///     tweenLocalPosition(*this, label, target, 0.3f).ease(Ease::OutCubic).delay(0.1f).onComplete([this] { ... });
class Tween final : public Referable {
public:
    /// Receives the eased progress.
    using Apply = std::function<void(float)>;
    enum class Loop { Restart, PingPong };
    static constexpr int kForever = -1;

    /// `begin` runs once the delay is over, so a tween starts from the value of that moment.
    Tween(Component& owner, float duration, std::function<Apply()> begin);

    /// OutQuad unless set.
    Tween& ease(Ease ease);
    Tween& delay(float seconds);
    Tween& loops(int count, Loop kind = Loop::Restart);
    /// Goes on at time scale 0.
    Tween& realTime();
    Tween& onComplete(std::function<void()> callback);
    /// Stops where it is, without completing.
    void cancel() { finished_ = true; }

private:
    friend class Scheduler;
    void advance(float dt);

    Ref<Component> owner_;
    std::function<Apply()> begin_;
    Apply apply_;
    std::function<void()> onComplete_;
    float duration_;
    float elapsed_ = 0; ///< Negative during the delay.
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    Loop loopKind_ = Loop::Restart;
    bool realTime_ = false;
    bool finished_ = false;
};

Tween& startTween(Component& owner, float duration, std::function<Tween::Apply()> begin);

/// Takes a float or a vector from what `get` returns to `to`.
template <class T, class Get, class Set>
Tween& tweenValue(Component& owner, Get get, Set set, T to, float duration) {
    return startTween(owner, duration,
                      [=]() -> Tween::Apply { return [=, from = T(get())](float t) { set(from + (to - from) * t); }; });
}

// These leave a target alone once it has been destroyed.
Tween& tweenPosition(Component& owner, Object& target, Vec3 to, float duration);
Tween& tweenLocalPosition(Component& owner, Object& target, Vec3 to, float duration);
Tween& tweenLocalScale(Component& owner, Object& target, Vec3 to, float duration);
/// Each Euler angle takes the shorter way.
Tween& tweenLocalRotation(Component& owner, Object& target, Vec3 toAngles, float duration);

} // namespace rw
