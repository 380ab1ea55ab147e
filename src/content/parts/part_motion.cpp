/*
 * Samples a panel's pose into keyed clips and gives them to an animator as named states. Baking
 * moves the real panel through its travel and then shuts it, so a panel that was open before
 * animatePanel is shut after it. The clips hold plain keys, so later changes to the panel's angles
 * or travel do not reach them.
 */
#include "content/parts/part_motion.hpp"

#include "vehicle/parts/part_toggle.hpp"

namespace rw::content {
namespace {

using Channel = AnimationClip::Channel;

/// Samples the panel's own way of opening, which for a roof is no straight line.
AnimationClipPtr bake(const PanelMotion& motion, float length, bool opening) {
    constexpr int kSteps = 48;
    const CarPanel& panel = motion.panel;
    std::vector<AnimationClip::Track> tracks;
    for (const Channel channel : {Channel::Position, Channel::Rotation, Channel::Scale})
        tracks.push_back({.channel = channel, .interpolation = Interpolation::Linear});
    for (int step = 0; step <= kSteps; ++step) {
        const float share = float(step) / kSteps;
        // Closing runs the same travel backwards: its first key, at share 0, is sampled at 1.
        const float openness = sampleKeys(motion.travel, opening ? share : 1 - share, Interpolation::Eased);
        panel.pose(openness);
        tracks[0].keys.push_back({share * length, panel.object->localPosition()});
        // Scaled from the panel's own angles; read back from the rotation, they could come out
        // wrapped, and the keys would swing the wrong way.
        tracks[1].keys.push_back({share * length, panel.openAngles * openness});
        tracks[2].keys.push_back({share * length, panel.object->localScale()});
    }
    panel.pose(0);
    // The scale track is the last one.
    if (panel.openScale == Vec3(1))
        tracks.pop_back();
    return clipOf(length, std::move(tracks));
}

} // namespace

AnimationClipPtr clipOf(float length, std::vector<AnimationClip::Track> tracks, bool loop) {
    return std::make_shared<AnimationClip>(AnimationClip{.length = length, .loop = loop, .tracks = std::move(tracks)});
}

Animator& animatePanel(const PanelMotion& motion, const PartStates& states, float openLength, float closeLength) {
    auto& animator = motion.panel.object->add<Animator>();
    animator.addState("Still", nullptr);
    animator.addState({.name = std::string(states.open),
                       .clip = bake(motion, openLength, true),
                       .speedParameter = std::string(states.reversible() ? PartToggle::kSpeed : "")});
    // Reversible states make do with the opening clip and its speed parameter.
    if (!states.reversible())
        animator.addState(std::string(states.close), bake(motion, closeLength, false));
    return animator;
}

const CarPanel& panelOf(const CarModel& model, CarPanel::Kind kind, CarPanel::Side side) {
    for (const CarPanel& panel : model.panels)
        if (panel.kind == kind && panel.side == side)
            return panel;
    throw std::invalid_argument(format("{} has no panel of kind {}", model.root->name(), int(kind)));
}

} // namespace rw::content
