#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/scene.hpp"
#include "engine/ui/controls.hpp"

namespace rw::ui {

/// Controls that exist only in the frame in which they are asked for, on top of all canvases. Rectangles are pixels
/// from the top left.
class Immediate final : public SceneSystem {
public:
    explicit Immediate(Scene& scene);

    void picture(Rect area, const Sprite& sprite, Color color = kWhite);
    /// Turned clockwise about a point.
    void picture(Rect area, const Sprite& sprite, float angle, Vec2 pivot);
    void panel(Rect area, std::string_view title = {});
    void label(Rect area, std::string_view text);
    /// True in the frame of a click. `name` identifies it, to tools too. A key works it too, and shows on a cap.
    bool button(std::string_view name, Rect area, std::string_view text, const Sprite& icon = {},
                std::optional<Key> key = {});
    /// True for as long as it is held.
    bool holdButton(std::string_view name, Rect area, std::string_view text, const Sprite& icon = {});
    bool toggle(std::string_view name, Rect area, bool on, std::string_view text);
    float slider(std::string_view name, Rect area, float value, float min, float max);

    void endFrame() override;

private:
    /// Underneath, each is an ordinary element that is kept, and hidden in the frames that do not ask for it.
    struct Widget {
        Ref<Object> object;
        Ref<Box> box;
        Ref<Image> face, mark;
        Ref<Object> keyCap; ///< Made when a key is first asked for.
        Ref<Text> keyText;
        Ref<Text> text;
        Ref<Button> button;
        Ref<Slider> slider;
        bool asked = false; ///< In this frame
        bool used = false;  ///< Clicked or moved in this frame
    };

    Widget makeWidget(std::string name);
    Widget& place(Widget& widget, Rect area);
    Widget& decoration(Rect area, const Sprite& sprite, Color color, std::string_view text);
    Widget& control(std::string_view name, Rect area);
    Widget& buttonWidget(std::string_view name, Rect area, std::string_view text, const Sprite& icon);
    void showKey(Widget& widget, std::optional<Key> key);

    Ref<Canvas> canvas_;
    std::map<std::string, Widget, std::less<>> controls_;
    std::vector<Widget> decorations_; ///< Handed out in order.
    std::size_t decorationsAsked_ = 0;
    int widgetsAsked_ = 0;
};

/// The scene's layer: a script calls it from onFrame.
Immediate& immediate(Scene& scene);

} // namespace rw::ui
