/*
 * Draws a driver from rounded shapes and animates the belt across the chest. The motion picks the
 * name, the colour and the direction of the clip. The clip finds its target by the path "Strap",
 * so the shape has to keep that name.
 */
#include "content/rig/belt_figure.hpp"

#include "content/sounds/sounds.hpp"
#include "content/ui/widgets.hpp"
#include "engine/animation/animator.hpp"

namespace rw::content {
namespace {

constexpr float kPullTime = 0.45f; ///< s

AnimationClipPtr strapClip(BeltMotion motion) {
    // The scale changes along x alone: a strap 72 long shrinks to 10.8 and keeps its thickness.
    // Unfastening plays the same two ends in reverse.
    const Vec3 retracted{0.15f, 1, 1}, pulled{1};
    const bool fastening = motion == BeltMotion::Fastening;
    AnimationClip::Track track{.path = "Strap", .channel = AnimationClip::Channel::Scale};
    track.keys = {{0, fastening ? retracted : pulled}, {kPullTime, fastening ? pulled : retracted}};
    return std::make_shared<AnimationClip>(AnimationClip{.length = kPullTime, .tracks = {track}});
}

} // namespace

Object& addBeltFigure(Object& screen, BeltMotion motion) {
    const bool fastening = motion == BeltMotion::Fastening;
    const Color signal = fastening ? theme::kGood : theme::kDanger;
    Object& figure =
        addBox(screen, fastening ? "safebeltL" : "safebeltL2", Placement::at(ui::kBottomLeft, {270, 210}, {96, 108}));
    figure.add<ui::Image>(ui::Sprite::rounded(theme::kPanelRadius), theme::kPanel);
    const auto shape = [&](const char* name, Vec2 at, Vec2 size, float radius, Color color) -> Object& {
        return addImage(figure, name, Placement::at(ui::kCentre, at, size), ui::Sprite::rounded(radius), color)
            .object();
    };
    shape("Head", {0, 30}, {26, 26}, theme::kPill, theme::kMutedText);
    shape("Body", {0, -14}, {52, 54}, 16, theme::kMutedText);
    shape("Buckle", {29, -38}, {14, 14}, 4, signal);

    // From the shoulder down to the buckle.
    Object& strap = shape("Strap", {-24, 15}, {72, 9}, 3, signal);
    // With its pivot at the shoulder the strap stretches from there, not from its middle. Turned
    // by -45 degrees, it runs from (-24, 15) to about (27, -36), next to the buckle at (29, -38).
    strap.get<ui::Box>()->placement.pivot = ui::kLeftEdge;
    strap.setLocalEulerAngles({0, 0, -45});

    figure.add<Animator>().addState("Strap", strapClip(motion));
    addSound(figure, Sound::BeltClick).playOnEnable = true;
    figure.hide();
    return figure;
}

} // namespace rw::content
