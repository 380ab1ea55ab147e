/*
 * Animates a tail lamp by shrinking its texture scale and steps neon colours in a circle.
 */
#include "vehicle/parts/lighting_effects.hpp"

namespace rw {

void TailLightAni::onEnable() {
    rend = object().get<MeshRenderer>();
    offset = 1;
}

void TailLightAni::onFrame() {
    constexpr float kSweepEnd = 0.02f, kSweepStart = 0.578f;
    // At the default speed the first sweep, from 1, takes about 2.5 s, and later ones about 1.4 s.
    if (offset < kSweepEnd) {
        offset = kSweepStart;
        return;
    }
    offset -= deltaTime() * scrollSpeed;
    rend->ownMaterial().textureScale = {offset, 1};
}

void NeonColor::next() {
    // Needs at least one colour, as the remainder by zero is undefined.
    index_ = (index_ + 1) % colors.size();
    light->color = colors[index_];
    for (const MaterialPtr& material : materials)
        material->color = colors[index_];
}

} // namespace rw
