#pragma once

#include <optional>
#include <string>

#include "engine/input/input.hpp"
#include "engine/scene/event.hpp"
#include "engine/ui/graphics.hpp"

namespace rw::ui {

struct Pointer {
    int finger = 0;
    Vec2 position; ///< px from the bottom left
    Vec2 delta;    ///< px since the last frame
};

/// An element that takes fingers on its box. It keeps a finger from down to up, wherever that goes; every finger has
/// its own control. Hidden or disabled while held, it gets its onUp at once. Events run at time scale 0 too.
class Control : public Component {
public:
    /// If false it takes no input and shows dimmed, but still covers what is under it.
    bool interactable = true;
    /// Held while this key is, provided that a finger could reach it.
    std::optional<Key> shortcut;

    Event<const Pointer&> onDown;
    Event<const Pointer&> onDrag;
    Event<const Pointer&> onUp;
    /// Down and up on it, without a scroll between.
    Event<> onClick;

    bool held() const;
};

/// A control that shows when it is pressed.
class Button : public Control {};

class Toggle final : public Button {
public:
    Ref<Object> onMark;  ///< Shown while on.
    Ref<Object> offMark; ///< Shown while off.
    Event<bool> onChange;

    bool isOn() const;
    /// Raises onChange if that is a change.
    void setOn(bool on);
};

class Slider final : public Control {
public:
    enum class Direction { Rightward, Leftward, Upward, Downward };

    float min = 0, max = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::Rightward;
    Ref<Box> handle;    ///< Moved along its parent.
    Ref<Image> fillBar; ///< Filled up to the value.
    Event<float> onChange;

    float value() const;
    /// Clamps and rounds; raises onChange if that is a change, whether or not it is interactable.
    void setValue(float value);
};

class TextField final : public Control {
public:
    Ref<Text> label;
    Ref<Object> placeholder; ///< Shown while it is empty.
    int maxLength = 32;      ///< Characters
    Event<const std::string&> onChange;
    Event<const std::string&> onSubmit;

    const std::string& text() const;
    void setText(std::string text);
};

/// Lets a finger or the mouse wheel move `content` inside its box, even from a button in it.
class ScrollView final : public Control {
public:
    Ref<Box> content;
    bool horizontal = false, vertical = true;
    bool inertia = true;
    bool clamped = true; ///< Keeps the content covering the view.
    Event<> onBeginScroll;
    Event<> onEndScroll;
};

/// Makes the arrow keys a finger on its box while it shows.
class ArrowKeyTarget final : public Component {
public:
    explicit ArrowKeyTarget(Input::ArrowTarget::Kind kind);
};

} // namespace rw::ui
