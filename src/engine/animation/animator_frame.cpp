// One frame of an animator: transition, fade, time, pose, then root motion, events and inverse kinematics.
#include "engine/animation/animator.hpp"
#include "engine/scene/game.hpp"

namespace rw {
namespace {

using Test = AnimatorTransition::Condition::Test;

constexpr float kShortestClip = 1e-4f; ///< s

bool holds(const AnimatorTransition::Condition& condition, float value) {
    switch (condition.test) {
    case Test::Triggered:
    case Test::True: return value != 0;
    case Test::False: return value == 0;
    case Test::Above: return value > condition.value;
    case Test::Below: return value < condition.value;
    case Test::Equals: break;
    }
    return value == condition.value;
}

/// Seconds into a clip at a share of its length.
float clipTime(const AnimationClip& clip, float share) {
    return clip.length * (clip.loop ? wrap(share, 1) : clamp01(share));
}

/// How far a figure moves, in its own axes, and turns between two shares of a clip.
std::pair<Vec3, float> rootMotion(const AnimationClip& clip, float from, float to) {
    Vec3 step;
    float turn = 0;
    if (clip.rootPosition.empty() && clip.rootYaw.empty())
        return {step, turn};
    const auto position = [&](float t) { return sampleKeys(clip.rootPosition, t, Interpolation::Linear); };
    const auto yaw = [&](float t) { return sampleKeys(clip.rootYaw, t, Interpolation::Linear); };
    // Lap by lap, since the keys start again from zero in each.
    for (float lap = std::floor(std::min(from, to)); lap < std::max(from, to); ++lap) {
        const float start = clamp01(from - lap) * clip.length;
        const float end = clamp01(to - lap) * clip.length;
        step += euler(0, turn - yaw(start), 0) * (position(end) - position(start));
        turn += yaw(end) - yaw(start);
    }
    return {step, turn};
}

/// Whether playing from one share to another passes `at`. The starting point counts only in a state's first frame.
bool passes(float at, float from, float to, bool loop, bool includeStart) {
    if (to < from)
        return passes(-at, -from, -to, loop, includeStart);
    if (loop)
        at += std::floor(to - at);
    return at <= to && (at > from || (includeStart && at == from));
}

} // namespace

void Animator::animate() {
    const Clock& clock = game().clock();
    const float dt = realTime ? clock.realDeltaTime() : clock.deltaTime();
    bool changing = followTransition() || layers_.size() > 1 || dt == 0;
    fade(dt);

    rootStep_ = {};
    rootTurn_ = 0;
    dueEvents_.clear();
    curveValues_.clear();
    for (Layer& layer : layers_)
        changing |= advance(layer, dt);
    // Only now, so that a state which has just faded out has taken its objects all the way back to rest.
    if (!layers_.empty() && layers_.back().weight >= 1)
        layers_.erase(layers_.begin(), layers_.end() - 1);
    settled_ = !changing;
    settledSpeed_ = speed;

    applyCurves();
    pose_.apply();
    if (dt > 0)
        deliverRootMotion();
    for (const AnimationClip::Event* event : dueEvents_)
        onEvent.raise(*event);
    onPosed.raise();
}

bool Animator::isDue(const AnimatorTransition& transition) const {
    if (transition.from.empty() ? transition.to == state() : transition.from != state())
        return false;
    if (transition.exitTime) {
        const Layer& layer = layers_.back();
        const float played = speedOf(states_[layer.state]) < 0 ? 1 - layer.time : layer.time;
        if (played < *transition.exitTime)
            return false;
    }
    return std::ranges::all_of(transition.conditions, [this](const auto& condition) {
        return holds(condition, getFloat(condition.parameter));
    });
}

bool Animator::followTransition() {
    const auto due = std::ranges::find_if(transitions_, [this](const auto& transition) { return isDue(transition); });
    if (due == transitions_.end())
        return false;
    for (const auto& condition : due->conditions)
        if (condition.test == Test::Triggered)
            resetTrigger(condition.parameter);
    enter(indexOf(due->to), due->fade);
    return true;
}

void Animator::fade(float dt) {
    if (layers_.size() < 2)
        return;
    const float before = layers_.back().weight;
    const float after = moveTowards(before, 1, dt / fadeTime_);
    for (Layer& layer : layers_)
        layer.weight *= (1 - after) / (1 - before);
    layers_.back().weight = after;
}

std::array<Animator::Share, 2> Animator::sharesOf(const State& state) const {
    const std::vector<Motion>& motions = state.motions;
    if (motions.size() < 2)
        return {Share{motions.empty() ? nullptr : &motions.front(), 1}};
    const float value = getFloat(state.settings.blendParameter);
    const auto upper = std::ranges::lower_bound(motions.begin() + 1, motions.end() - 1, value, {}, &Motion::blendValue);
    const float t = inverseLerp(upper[-1].blendValue, upper->blendValue, value);
    const Share below{&upper[-1], 1 - t}, above{&*upper, t};
    return t > 0.5f ? std::array{above, below} : std::array{below, above};
}

/// Returns whether the layer's time moved.
bool Animator::advance(Layer& layer, float dt) {
    const State& state = states_[layer.state];
    const auto shares = sharesOf(state);
    // The heavier clip decides on looping and events. Blended clips keep in step by sharing one length.
    const AnimationClip* leading = shares[0].motion ? shares[0].motion->clip.get() : nullptr;
    float length = leading ? 0 : 1;
    for (const auto& [motion, weight] : shares)
        if (motion)
            length += motion->clip->length * weight;

    const float from = layer.time;
    layer.time += dt * speedOf(state) / std::max(length, kShortestClip);
    // Held at the ends, so that a change of direction shows at once however long the state has stood there.
    if (!leading || !leading->loop)
        layer.time = clamp01(layer.time);

    for (const auto& [motion, share] : shares) {
        if (!motion)
            continue;
        const AnimationClip& clip = *motion->clip;
        const float weight = share * layer.weight;
        const float time = clipTime(clip, layer.time);
        pose_.add(clip, motion->binding, time, weight);
        for (const AnimationClip::Curve& curve : clip.curves)
            curveValues_.emplace_back(&parameter(curve.parameter),
                                      sampleKeys(curve.keys, time, Interpolation::Linear) * weight);
        const auto [step, turn] = rootMotion(clip, from, layer.time);
        rootStep_ += step * weight;
        rootTurn_ += turn * weight;
    }

    if (layer.time == from)
        return false;
    if (leading && &layer == &layers_.back())
        for (const AnimationClip::Event& event : leading->events)
            if (passes(event.time / leading->length, from, layer.time, leading->loop, !layer.begun))
                dueEvents_.push_back(&event);
    layer.begun = true;
    return true;
}

void Animator::applyCurves() {
    for (const auto& [parameter, value] : curveValues_)
        parameter->value = 0;
    for (const auto& [parameter, value] : curveValues_)
        parameter->value += value;
}

void Animator::deliverRootMotion() {
    if (!applyRootMotion && onRootMotion.empty())
        return;
    const Pose motion{object().toWorldDirection(rootStep_ * object().worldScale()), euler(0, rootTurn_, 0)};
    if (!onRootMotion.empty())
        onRootMotion.raise(motion);
    else
        object().setPose({object().position() + motion.position, motion.rotation * object().rotation()});
}

} // namespace rw
