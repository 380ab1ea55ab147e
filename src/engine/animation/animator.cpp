// The animator's states and parameters. What it does each frame is in animator_frame.cpp.
#include "engine/animation/animator.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"

namespace rw {

/// Runs the animators of a scene in the order they were created.
class AnimationSystem final : public SceneSystem {
public:
    void enrol(Animator& animator) { animators_.emplace_back(animator); }

    void animate() override {
        std::erase(animators_, Ref<Animator>());
        // By index, because an animation event may create an animator.
        for (std::size_t i = 0; i < animators_.size(); ++i)
            if (Animator* animator = animators_[i].get(); animator && animator->running() && !animator->idle())
                runGuarded(*animator, [animator] { animator->animate(); });
    }

private:
    std::vector<Ref<Animator>> animators_;
};

Animator::Animator() = default;
Animator::~Animator() = default;

// States added before this point are bound here and later ones in addState, so both orders of
// setup work.
void Animator::onCreate() {
    scene().shared<AnimationSystem>().enrol(*this);
    bound_ = true;
    for (State& state : states_)
        bind(state);
}

// Others may have moved the objects meanwhile, so a frame must run before the animator may idle
// again.
void Animator::onEnable() {
    settled_ = false;
}

void Animator::onDisable() {
    // Now and not on activation, so that a state asked for in between is kept.
    if (!object().active())
        restart();
}

void Animator::bind(State& state) {
    for (Motion& motion : state.motions)
        motion.binding = pose_.bind(*motion.clip, object());
}

void Animator::addState(AnimatorState settings) {
    State& state = states_.emplace_back(State{std::move(settings)});
    for (const AnimatorState::BlendPoint& point : state.settings.blend)
        state.motions.push_back({point.value, point.clip});
    // sharesOf finds the two neighbours of a value by binary search, which needs rising order: 1,
    // 0, 0.5 becomes 0, 0.5, 1.
    std::ranges::sort(state.motions, {}, &Motion::blendValue);
    if (state.motions.empty() && state.settings.clip)
        state.motions.push_back({0, state.settings.clip});
    // The first state starts at once, so from here on layers_ is never empty, as crossFade and
    // isDue expect.
    if (states_.size() == 1)
        restart();
    if (bound_)
        bind(state);
}

void Animator::addState(std::string name, AnimationClipPtr clip) {
    addState({.name = std::move(name), .clip = std::move(clip)});
}

// Names are not checked here: an unknown target throws only when the transition is followed. Order
// matters, as the first due one wins.
void Animator::addTransition(AnimatorTransition transition) {
    transitions_.push_back(std::move(transition));
    settled_ = false;
}

std::size_t Animator::indexOf(std::string_view state) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].settings.name == state)
            return i;
    throw std::invalid_argument(format("the animator has no state \"{}\"", state));
}

// A named speed parameter that was never set counts as 0 and holds the state still; without a name
// the factor is 1.
float Animator::speedOf(const State& state) const {
    const AnimatorState& settings = state.settings;
    return speed * settings.speed * (settings.speedParameter.empty() ? 1 : getFloat(settings.speedParameter));
}

// With a fade the new layer starts at weight 0 after those still fading; without one it replaces
// them at weight 1. Interrupting A and B at 0.6 and 0.4 with C gives 0.6, 0.4 and 0, and fade()
// then shrinks the older two in proportion.
void Animator::enter(std::size_t state, float fade, std::optional<float> time) {
    // A state without a clip leaves everything as it is, so there is nothing to fade to.
    fadeTime_ = states_[state].motions.empty() ? 0 : fade;
    if (fadeTime_ <= 0)
        layers_.clear();
    const float start = time.value_or(speedOf(states_[state]) < 0 ? 1 : 0);
    layers_.push_back({.state = state, .time = start, .weight = layers_.empty() ? 1.0f : 0.0f});
    settled_ = false;
}

void Animator::restart() {
    if (!states_.empty())
        enter(0, 0, 0.0f);
}

void Animator::play(std::string_view state) {
    crossFade(state, 0);
}

void Animator::play(std::string_view state, float normalisedTime) {
    enter(indexOf(state), 0, normalisedTime);
}

// Only the current state is compared, so going back to one that is still fading out enters it
// anew. An unknown name throws before anything changes.
void Animator::crossFade(std::string_view state, float seconds) {
    const std::size_t index = indexOf(state);
    if (index != layers_.back().state)
        enter(index, seconds);
    settled_ = false;
}

void Animator::reset() {
    for (auto& [name, parameter] : parameters_)
        parameter = {};
    restart();
    pose_.restoreRestPose();
}

const std::string& Animator::state() const {
    static const std::string none;
    return layers_.empty() ? none : states_[layers_.back().state].settings.name;
}

// Creates a missing parameter at 0. Entries of a std::map keep their address, so the pointers
// gathered in curveValues_ stay valid when others are added.
Animator::Parameter& Animator::parameter(std::string_view name) {
    const auto known = parameters_.find(name);
    return known != parameters_.end() ? known->second : parameters_[std::string(name)];
}

// Writing the same value again does not wake a settled animator, so a script can set parameters
// every frame at little cost.
void Animator::setFloat(std::string_view name, float value) {
    Parameter& stored = parameter(name);
    settled_ = settled_ && stored.value == value;
    stored.value = value;
}

void Animator::setFloat(std::string_view name, float value, float dampTime, float dt) {
    Parameter& stored = parameter(name);
    setFloat(name, dampTime > 0 ? smoothDamp(stored.value, value, stored.velocity, dampTime, dt) : value);
}

void Animator::setBool(std::string_view name, bool value) {
    setFloat(name, value);
}

void Animator::setInt(std::string_view name, int value) {
    setFloat(name, float(value));
}

void Animator::setTrigger(std::string_view name) {
    setBool(name, true);
}

void Animator::resetTrigger(std::string_view name) {
    setBool(name, false);
}

// An unknown parameter reads as 0 without being created, so a False condition on it holds.
float Animator::getFloat(std::string_view name) const {
    const auto known = parameters_.find(name);
    return known != parameters_.end() ? known->second.value : 0;
}

bool Animator::getBool(std::string_view name) const {
    return getFloat(name) != 0;
}

} // namespace rw
