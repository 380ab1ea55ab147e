/*
 * Converts between screen pixels and canvas units, registers canvases for layout and answers a
 * box's geometry from its current frame.
 */
#include "engine/ui/canvas.hpp"

#include "engine/scene/game.hpp"
#include "engine/services/display.hpp"
#include "engine/ui/interface.hpp"

namespace rw::ui {

float Canvas::scale() const {
    // The floor of 1 px keeps the scale above zero, because size() divides by it. A 1920 by 1200
    // screen has ratios 1.5 and 1.67 to the default reference: `expand` takes 1.5, and matchHeight
    // = 1 would take 1.67.
    const Vec2 ratio = Vec2(glm::max(game().display().size, 1)) / referenceSize;
    return expand ? std::min(ratio.x, ratio.y) : std::pow(ratio.x, 1 - matchHeight) * std::pow(ratio.y, matchHeight);
}

Vec2 Canvas::size() const {
    return Vec2(game().display().size) / scale();
}

void Canvas::onCreate() {
    scene().shared<Interface>().layout_.add(*this);
}

Vec2 Box::size() const {
    return frameOf(object()).rect.size();
}

Rect Box::screenRect() const {
    return frameOf(object()).screenRect();
}

Vec2 Box::toLocal(Vec2 pixel) const {
    return frameOf(object()).toLocal(pixel);
}

Vec2 Box::toScreen(Vec2 local) const {
    return frameOf(object()).toScreen(local);
}

} // namespace rw::ui
