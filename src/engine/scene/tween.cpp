/*
 * Runs changes over time: startTween hands a Tween to the scheduler of the owner's scene and
 * returns it for chained settings. Each advance turns the elapsed time into a pass and a progress
 * within it, eases that and gives it to the function that begin_ made when the delay ended.
 */
#include "engine/scene/tween.hpp"

#include "engine/scene/scene.hpp"
#include "engine/scene/scheduler.hpp"

namespace rw {
namespace {

using Curve = float (*)(float);

/// The "in" form of each family, in the order of Ease. The other two forms are its mirror images.
constexpr Curve kEaseInCurves[] = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
};

Tween& tweenVector(Component& owner, Ref<Object> target, Vec3 (Object::*get)() const, void (Object::*set)(Vec3),
                   Vec3 to, float duration) {
    // Without a target, the start equals `to` and the setter writes nothing.
    return tweenValue(
        owner, [=] { return target ? (*target.*get)() : to; },
        [=](Vec3 value) {
            if (target)
                (*target.*set)(value);
        },
        to, duration);
}

} // namespace

float applyEase(Ease ease, float t) {
    t = clamp01(t);
    if (ease == Ease::Linear || t == 0 || t == 1)
        return t;
    // OutCubic is 8 and InSine 1, so the index is 7: 7 / 3 = 2 picks the cubic curve and 7 % 3 = 1
    // its "out" form, which gives 0.875 at t = 0.5.
    const int index = int(ease) - int(Ease::InSine);
    const Curve in = kEaseInCurves[index / 3];
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

Tween::Tween(Component& owner, float duration, std::function<Apply()> begin)
    : owner_(owner), begin_(std::move(begin)), duration_(duration) {}

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::delay(float seconds) {
    // Time past the delay counts: with a delay of 0.1 s, a first step of 0.15 s starts the tween
    // at 0.05 s.
    elapsed_ = -seconds;
    return *this;
}

Tween& Tween::loops(int count, Loop kind) {
    loops_ = count;
    loopKind_ = kind;
    return *this;
}

Tween& Tween::realTime() {
    realTime_ = true;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::advance(float dt) {
    elapsed_ += dt;
    if (elapsed_ < 0)
        return;
    if (!apply_)
        apply_ = begin_();

    // With a duration of 0.2 s and 3 loops, 0.5 s gives 2.5 passes, so pass 2 at t = 0.5.
    const float passes = duration_ > 0 ? elapsed_ / duration_ : kInfinity;
    // A duration of 0 completes at once, even with kForever, so the infinite pass count is never
    // cast to int.
    const bool complete = duration_ <= 0 || (loops_ != kForever && passes >= float(loops_));
    const int pass = complete ? std::max(loops_, 1) - 1 : int(passes);
    const float t = complete ? 1 : passes - float(pass);
    // Set before the calls below, so that a cancel() made inside them is not overwritten.
    finished_ = complete;
    // Odd passes run backwards: two PingPong loops end on 0, the starting value.
    apply_(applyEase(ease_, loopKind_ == Loop::PingPong && pass % 2 == 1 ? 1 - t : t));
    if (complete && onComplete_)
        onComplete_();
}

Tween& startTween(Component& owner, float duration, std::function<Tween::Apply()> begin) {
    return owner.scene().scheduler().addTween(std::make_unique<Tween>(owner, duration, std::move(begin)));
}

Tween& tweenPosition(Component& owner, Object& target, Vec3 to, float duration) {
    return tweenVector(owner, target, &Object::position, &Object::setPosition, to, duration);
}

Tween& tweenLocalPosition(Component& owner, Object& target, Vec3 to, float duration) {
    return tweenVector(owner, target, &Object::localPosition, &Object::setLocalPosition, to, duration);
}

Tween& tweenLocalScale(Component& owner, Object& target, Vec3 to, float duration) {
    return tweenVector(owner, target, &Object::localScale, &Object::setLocalScale, to, duration);
}

Tween& tweenLocalRotation(Component& owner, Object& target, Vec3 toAngles, float duration) {
    return startTween(owner, duration, [object = Ref(target), toAngles]() -> Tween::Apply {
        const Vec3 from = object ? object->localEulerAngles() : toAngles;
        // The turn is fixed at the start: from 350 to 10 degrees it is 20, not -340.
        const Vec3 turn(deltaAngle(from.x, toAngles.x), deltaAngle(from.y, toAngles.y), deltaAngle(from.z, toAngles.z));
        return [=](float t) {
            if (object)
                object->setLocalEulerAngles(from + turn * t);
        };
    });
}

} // namespace rw
