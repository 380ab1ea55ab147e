#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/pose_mixer.hpp"
#include "engine/scene/event.hpp"

namespace rw {

struct AnimatorState {
    struct BlendPoint {
        float value = 0;
        AnimationClipPtr clip;
    };

    std::string name;
    AnimationClipPtr clip; ///< Unset: the state leaves everything as it is.
    float speed = 1;
    /// A float parameter that multiplies the speed. Below zero the clip runs backwards, from its end.
    std::string speedParameter;
    /// In place of one clip: several, mixed in step by a float parameter.
    std::string blendParameter;
    std::vector<BlendPoint> blend;
};

struct AnimatorTransition {
    struct Condition {
        enum class Test { Triggered, True, False, Above, Below, Equals };
        std::string parameter;
        Test test = Test::Triggered;
        float value = 0;
    };

    std::string from; ///< Empty: any state.
    std::string to;
    std::vector<Condition> conditions;
    /// The share of the clip that must have played.
    std::optional<float> exitTime;
    float fade = 0.15f; ///< s
};

/// Plays named states on its object's tree, on scaled time. The first state added is the default, which starts
/// whenever its object is activated. Disabled, it holds still and leaves the objects to others.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    void addState(AnimatorState state);
    void addState(std::string name, AnimationClipPtr clip);
    void addTransition(AnimatorTransition transition);

    float speed = 1;
    bool realTime = false; ///< Goes on at time scale 0.

    /// Changes to a state; the one already playing goes on from where it is. Throws for an unknown name.
    void play(std::string_view state);
    /// Starts a state afresh at a share of its length.
    void play(std::string_view state, float normalisedTime);
    void crossFade(std::string_view state, float seconds);
    /// Back to the start of the default state, with parameters cleared and the objects as they were at first.
    void reset();
    const std::string& state() const;

    void setFloat(std::string_view parameter, float value);
    /// Approaches the value in about `dampTime` seconds.
    void setFloat(std::string_view parameter, float value, float dampTime, float dt);
    void setBool(std::string_view parameter, bool value);
    void setInt(std::string_view parameter, int value);
    /// Stays set until a transition uses it.
    void setTrigger(std::string_view parameter);
    void resetTrigger(std::string_view parameter);
    float getFloat(std::string_view parameter) const;
    bool getBool(std::string_view parameter) const;

    /// Moves the object by the clips' root motion, unless onRootMotion has a subscriber to do it.
    bool applyRootMotion = false;
    /// This frame's root motion, in world space.
    Event<const Pose&> onRootMotion;
    Event<const AnimationClip::Event&> onEvent;
    /// After the pose is applied, the moment for inverse kinematics.
    Event<> onPosed;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class AnimationSystem;

    /// A clip of a state, with its tracks bound to this tree.
    struct Motion {
        float blendValue = 0;
        AnimationClipPtr clip;
        PoseMixer::Binding binding;
    };
    struct State {
        AnimatorState settings;
        std::vector<Motion> motions; ///< By rising blend value.
    };
    /// A state that is playing. The last one is the current state; those before it are fading out.
    struct Layer {
        std::size_t state = 0;
        float time = 0; ///< Share of the state's length.
        float weight = 1;
        bool begun = false;
    };
    struct Share {
        const Motion* motion = nullptr;
        float weight = 0;
    };
    struct Parameter {
        float value = 0;
        float velocity = 0; ///< Of a damped approach.
    };

    bool idle() const { return settled_ && speed == settledSpeed_ && onPosed.empty() && onRootMotion.empty(); }
    void animate();
    std::size_t indexOf(std::string_view state) const;
    Parameter& parameter(std::string_view name);
    float speedOf(const State& state) const;
    std::array<Share, 2> sharesOf(const State& state) const;
    void enter(std::size_t state, float fade, std::optional<float> time = {});
    void restart();
    void bind(State& state);
    bool isDue(const AnimatorTransition& transition) const;
    bool followTransition();
    void fade(float dt);
    bool advance(Layer& layer, float dt);
    void applyCurves();
    void deliverRootMotion();

    std::vector<State> states_;
    std::vector<AnimatorTransition> transitions_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    std::vector<Layer> layers_;
    float fadeTime_ = 0; ///< s
    PoseMixer pose_;
    bool bound_ = false;
    bool settled_ = false; ///< Another frame would change nothing.
    float settledSpeed_ = 0;

    // Gathered during one frame.
    Vec3 rootStep_;
    float rootTurn_ = 0; ///< degrees
    std::vector<const AnimationClip::Event*> dueEvents_;
    std::vector<std::pair<Parameter*, float>> curveValues_;
};

} // namespace rw
