#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/event.hpp"
#include "engine/ui/graphics.hpp"

namespace rw::ui {

/// Controls that exist only in the frame in which they are asked for, on top of all canvases. Rectangles are pixels
/// from the top left.
class Immediate {
public:
    void picture(Rect area, const Sprite& sprite, Color color = kWhite);
    /// Turned clockwise about a point.
    void picture(Rect area, const Sprite& sprite, float angle, Vec2 pivot);
    void panel(Rect area, std::string_view title = {});
    void label(Rect area, std::string_view text);
    /// True in the frame of a click. `name` identifies it, to tools too.
    bool button(std::string_view name, Rect area, std::string_view text, const Sprite& icon = {});
    /// True for as long as it is held.
    bool holdButton(std::string_view name, Rect area, std::string_view text, const Sprite& icon = {});
    bool toggle(std::string_view name, Rect area, bool on, std::string_view text);
    float slider(std::string_view name, Rect area, float value, float min, float max);
};

/// The scene's layer: a script calls it from onFrame.
Immediate& immediate(Scene& scene);

} // namespace rw::ui
