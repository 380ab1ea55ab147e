#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.hpp"

namespace rw {

/// Escape is also a phone's back key.
enum class Key {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Left,
    Right,
    Up,
    Down,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    Delete,
    LeftShift,
    LeftCtrl,
    Comma,
    Period,
    RightShift,
    PageUp,
    PageDown,
    Backquote,
    Count
};

/// "A", "7", "Left", "Left Shift": the names that SDL gives them.
std::string_view keyName(Key key);
std::optional<Key> keyNamed(std::string_view name);
/// What a key cap says: "Esc", "Enter", "Shift", "Ctrl", or else the key's name.
std::string_view capName(Key key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position; ///< px from the bottom left
    Vec2 delta;    ///< px since the last frame

    bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

enum class Axis {
    Horizontal, ///< Left and Right, eased to -1..1
    Vertical,   ///< Down and Up, eased to -1..1
    MouseX,     ///< A tenth of the pixels that the first finger moved this frame
    MouseY,
    MouseScroll, ///< A tenth of the wheel's notches this frame
};

/// Touches, keys and acceleration as they stand for this frame.
///
/// On a desktop the mouse is a finger. The arrow keys are a finger too, on whichever control has claimed them, and
/// they tilt a device that has no accelerometer.
class Input {
public:
    static constexpr int kMouseFinger = 100;
    static constexpr int kArrowFinger = 101;

    bool held(Key key) const { return held_[std::size_t(key)]; }
    /// Went down this frame.
    bool pressed(Key key) const { return pressed_[std::size_t(key)]; }
    bool released(Key key) const { return released_[std::size_t(key)]; }
    /// In the order they began. A lifted finger stays for one more frame.
    std::span<const Touch> touches() const { return touches_; }
    float axis(Axis axis) const;
    /// In g, in the screen's axes: (0, -1, 0) when held upright and level.
    Vec3 acceleration() const;
    /// UTF-8 typed this frame.
    const std::string& typedText() const { return typedText_; }

    /// A text field is being edited: the window offers text input, and letters, digits and Space are no keys.
    bool editingText = false;

    /// A control that the arrow keys work.
    struct ArrowTarget {
        enum class Kind { Wheel, Stick };
        Kind kind = Kind::Wheel;
        Vec2 centre;      ///< px
        float radius = 0; ///< px
    };
    /// Holds for the next frame only, so a control claims the keys in every frame in which it shows.
    void claimArrowKeys(const ArrowTarget& target) { arrowTarget_ = target; }

    // From the window. Events queue up until the next frame; a press and its release never share a frame.

    void sendKey(Key key, bool down);
    void sendTouch(int finger, TouchPhase phase, Vec2 position);
    void sendText(std::string_view text);
    void sendScroll(float notches);
    void sendAcceleration(Vec3 acceleration) { sensor_ = acceleration; }
    /// Lets go of every key and finger, as when the window loses the focus.
    void releaseAll();
    void beginFrame(float realSeconds);

private:
    struct KeyEvent {
        Key key;
        bool down;
    };
    struct TextEvent {
        std::string text;
    };
    struct ScrollEvent {
        float notches;
    };
    struct ReleaseAllEvent {};
    using Event = std::variant<KeyEvent, Touch, TextEvent, ScrollEvent, ReleaseAllEvent>;
    using Keys = std::bitset<std::size_t(Key::Count)>;

    // Each returns false if the event has to wait for the next frame.
    bool apply(const KeyEvent& event);
    bool apply(const Touch& event);
    bool apply(const TextEvent& event);
    bool apply(const ScrollEvent& event);
    bool apply(const ReleaseAllEvent& event);
    Touch* touchOf(int finger);
    Vec2 arrowDirection() const;
    void moveArrowFinger(float dt);

    std::vector<Event> queue_;
    Keys held_, pressed_, released_;
    std::vector<Touch> touches_;
    std::string typedText_;
    float scroll_ = 0;
    Vec2 arrowAxes_;
    std::optional<Vec3> sensor_;
    std::optional<ArrowTarget> arrowTarget_;
    float arrowFingerAngle_ = 0; ///< Degrees clockwise from the top of the wheel.
};

} // namespace rw
