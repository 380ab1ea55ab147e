/*
 * Recomputes the opacity from the elapsed time alone; at least one key is required.
 */
#include "shell/menu/fade.hpp"

namespace rw {

void Fade::onEnable() {
    elapsed_ = 0;
    apply();
}

void Fade::onFrame() {
    elapsed_ += clock().realDeltaTime();
    apply();
}

void Fade::apply() {
    float alpha = keys.front().alpha;
    // Keys not yet begun weigh 0 and finished ones 1.
    for (std::size_t i = 1; i < keys.size(); ++i)
        alpha = lerp(alpha, keys[i].alpha, smoothStep(keys[i - 1].time, keys[i].time, elapsed_));
    image->color.a = alpha;
}

} // namespace rw
