#pragma once

#include <optional>
#include <string>
#include <vector>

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
class Control : public Element {
public:
    /// A key that stands for a whole stroke of a finger, through points given as shares of the box.
    struct KeyStroke {
        Key key;
        std::vector<Vec2> path;
    };

    Control() : Element(Kind::Control) {}

    /// If false it takes no input and shows dimmed, but still covers what is under it.
    bool interactable = true;
    /// Held while this key is, provided that a finger could reach it.
    std::optional<Key> shortcut;
    std::vector<KeyStroke> keyStrokes;
    /// Takes fingers only in the ellipse inside its box.
    bool round = false;

    Event<const Pointer&> onDown;
    Event<const Pointer&> onDrag;
    Event<const Pointer&> onUp;
    /// Down and up on it, without a scroll between.
    Event<> onClick;

    bool held() const { return held_; }

    void onDisable() override;

protected:
    // What a kind of control does itself, before the event is raised.
    virtual void pressed(const Pointer& /*pointer*/) {}
    virtual void dragged(const Pointer& /*pointer*/) {}
    virtual void released() {}
    virtual void clicked() {}
    /// Otherwise a scroll view round it takes over a finger that moves.
    virtual bool usesDrags() const { return !onDrag.empty(); }

private:
    friend class PointerRouter;

    bool held_ = false;
};

/// A control that shows when it is pressed: it sinks a little, with all that is on it.
class Button : public Control {
public:
    /// The colour of the image on its own object while it is held.
    std::optional<Color> pressedColor;
};

class Toggle final : public Button {
public:
    Ref<Object> onMark;  ///< Shown while on.
    Ref<Object> offMark; ///< Shown while off.
    /// Switched off when this goes on. A toggle that has any cannot be clicked off.
    std::vector<Ref<Toggle>> alternatives;
    Event<bool> onChange;

    bool isOn() const { return on_; }
    /// Raises onChange if that is a change.
    void setOn(bool on);

    void onEnable() override { showState(); }

private:
    void clicked() override { setOn(!on_ || !alternatives.empty()); }
    void showState();

    bool on_ = false;
};

class Slider final : public Control {
public:
    enum class Direction { Rightward, Leftward, Upward, Downward };

    float min = 0, max = 1;
    bool wholeNumbers = false;
    float step = 0; ///< A finger sets only multiples of this; 0 for any value.
    Direction direction = Direction::Rightward;
    Ref<Box> handle;    ///< Moved along its parent.
    Ref<Image> fillBar; ///< Filled up to the value.
    Event<float> onChange;

    float value() const { return std::clamp(value_, min, max); }
    /// Clamps and rounds; raises onChange if that is a change, whether or not it is interactable.
    void setValue(float value);

    void onEnable() override { showValue(); }

private:
    void pressed(const Pointer& pointer) override { dragged(pointer); }
    void dragged(const Pointer& pointer) override;
    bool usesDrags() const override { return true; }
    void showValue();
    int axis() const;
    /// From a share of the range to a share of the track, and back.
    float alongTrack(float share) const;

    float value_ = 0;
};

/// Takes the keyboard from a click on it until Return, Escape or a touch elsewhere.
class TextField final : public Control {
public:
    Ref<Text> label;
    Ref<Object> placeholder; ///< Shown while it is empty.
    int maxLength = 32;      ///< Characters
    Event<const std::string&> onChange;
    Event<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    /// Cuts it to `maxLength`; raises onChange if that is a change.
    void setText(std::string text);
    bool editing() const { return editing_; }

    void onFrame() override;
    void onDisable() override;

private:
    void clicked() override { setEditing(true); }
    void setEditing(bool editing);
    bool touchedElsewhere() const;

    std::string text_;
    bool editing_ = false;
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

    /// Moves the content, in canvas units, along the axes that scroll.
    void scrollBy(Vec2 offset);
    /// Ends a glide.
    void stop() { velocity_ = {}; }
    Vec2 axes() const { return {horizontal, vertical}; }

    void onFrame() override;

private:
    void pressed(const Pointer& /*pointer*/) override { stop(); }
    void dragged(const Pointer& pointer) override;
    void released() override;
    bool usesDrags() const override { return true; }

    bool scrolling_ = false;
    Vec2 draggedThisFrame_;
    Vec2 velocity_; ///< Canvas units a second
};

/// Makes the arrow keys a finger on its box while it shows.
class ArrowKeyTarget final : public Component {
public:
    explicit ArrowKeyTarget(Input::ArrowTarget::Kind kind) : kind_(kind) {}

    void onFrame() override;

private:
    Input::ArrowTarget::Kind kind_;
};

} // namespace rw::ui
