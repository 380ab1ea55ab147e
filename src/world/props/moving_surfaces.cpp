/*
 * Animates materials frame by frame. WaveAnimation drives slide, fade and scale from two Swells on
 * the shared clock, while the WayAni family adds up an offset that its subclasses steer by speed
 * and axis.
 */
#include "world/props/moving_surfaces.hpp"

namespace rw {

void WaveAnimation::Swell::follow(float phase, float share) {
    // The target is a triangle wave: phase 0 gives 0, phase 1 gives 1 and phase 1.5 gives 0.5. The
    // value trails inertia, which trails the wave, so the turns are rounded.
    inertia = lerp(inertia, 1 - std::abs(wrap(phase, 2) - 1), share);
    value = lerp(value, inertia, share);
}

void WaveAnimation::onStart() {
    switchRenderers();
    const auto renderer = object().get<MeshRenderer>();
    // Kept as the full colour, since onFrame overwrites the material's own with a faded one.
    color = renderer->ownMaterial(std::size_t(index)).color;
    material_ = renderer->materials[std::size_t(index)];
}

void WaveAnimation::onFrame() {
    const auto time = float(clock().time());
    const float dt = deltaTime(), lastSlide = slide.value;
    slide.follow(time * slideSpeed + offset, slideSharpness * dt);
    material_->textureOffset = {float(index) * 0.35f, 2 * lerp(slideMin, slideMax, slide.value)};
    // Needs the slide from before follow to tell rising from ebbing. A fadeSpeed of 0 leaves fade
    // at 1.
    fade = lerp(fade, slide.value > lastSlide ? 1 : 0, dt * fadeSpeed);
    material_->color = lerp(color.withAlpha(0), color, fade);
    scale.follow(time * scaleSpeed + offset, scaleSharpness * dt);
    material_->textureScale.y = lerp(scaleMin, scaleMax, scale.value);
    basePos += baseScroll * dt;
    // Scaling applies first and translation last, so basePos is in units of the pattern.
    material_->wavesBase = glm::translate(Mat4(1), basePos) * glm::mat4_cast(euler(baseRotation, 90, 90)) *
                           glm::scale(Mat4(1), 1.0f / baseScale);
    switchRenderers();
}

void WaveAnimation::switchRenderers() {
    // Every device that runs the game draws water, so they follow whatever has switched this one.
    const bool shown = object().get<MeshRenderer>()->enabled();
    for (const Ref<Object>& sibling : siblings)
        for (const Ref<MeshRenderer>& renderer : sibling->getAllInTree<MeshRenderer>(Search::All))
            renderer->setEnabled(shown);
}

void WayAni::scroll(float speed, Vec2 axis) {
    // Summing step by step lets the speed change or reverse without a jump.
    mytimerSign += speed * deltaTime();
    WalkR->ownMaterial().textureOffset = axis * mytimerSign;
}

void WayAni2::UpdateMaskInfoNew(int colorNumber) {
    constexpr std::uint32_t kColors[] = {0xffd20d, 0x912421, 0x89b90d, 0xfb7adc, 0x131313, 0x00e3ff, 0x9c9da2,
                                         0x212860, 0xff0000, 0xffffff, 0xff6100, 0x6f00ff, 0x007bff};
    // Numbers outside the table leave the colour alone.
    if (colorNumber >= 0 && colorNumber < std::ssize(kColors))
        object().get<MeshRenderer>()->ownMaterial().color = Color::hex(kColors[colorNumber]);
}

} // namespace rw
