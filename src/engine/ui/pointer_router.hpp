#pragma once

#include <vector>

#include "engine/ui/controls.hpp"
#include "engine/ui/layout.hpp"

namespace rw::ui {

/// Hands fingers, shortcuts and the mouse wheel to controls. Handlers may hide, destroy or make any element, so
/// nothing from the layout or the list of grips is held on to while one runs.
class PointerRouter {
public:
    PointerRouter(Input& input, Layout& layout) : input_(input), layout_(layout) {}

    void dispatch();
    /// Ends the grip on a control without a click.
    void letGo(Control& control);
    /// Whether a finger on the middle of a control of the layout's last update would work it.
    bool reachable(const Placed& placed) const;

private:
    /// A finger or a key on a control.
    struct Grip {
        Ref<Control> control;
        Pointer pointer;
        Vec2 start; ///< px
        std::optional<Key> key;
    };

    Grip* gripOf(int finger);
    Control* usableAt(Vec2 pixel);
    void dropLostGrips();
    void follow(const Touch& touch);
    void followKeys();
    void pressKey(Key key);
    void stroke(Control& control, const BoxFrame& frame, Control::KeyStroke stroke);
    void turnMouseWheel(float notches);

    void press(Control& control, const Pointer& pointer, std::optional<Key> key = {});
    void drag(const Pointer& pointer);
    void handOverToScrollView(const Pointer& pointer);
    void release(int finger, bool click);

    Input& input_;
    Layout& layout_;
    std::vector<Grip> grips_;
};

} // namespace rw::ui
