// The stick and the buttons of a character on foot.
#pragma once

#include <map>
#include <string>

#include "engine/scene/script.hpp"
#include "engine/ui/controls.hpp"

namespace rw {

class AnimatorMovement;
class InputManager;

/// On a stick's ground, whose pivot is its bottom right corner. A double tap makes the character run.
class VirtualAnalog final : public Script {
public:
    Ref<InputManager> IpManager;
    Ref<AnimatorMovement> AniMove;
    Ref<ui::Image> joystick;                        ///< The knob.
    std::string inputXAxis, inputYAxis, buttonName; ///< Those that are not empty are registered.
    bool invertX = false, invertY = false;
    float dead = 0.02f;
    float sensitivity = 1;
    float doubleClickDelay = 0.4f; ///< s
    Color pressColor;

    float GetAxis(std::string_view name) const;
    bool GetButton(std::string_view name) const { return pressed && name == buttonName; }
    std::optional<int> GetId() const { return id; }

    void onCreate() override;

private:
    void press(const ui::Pointer& pointer);
    void drag(const ui::Pointer& pointer);
    void release();
    void push(Vec2 stick);

    Ref<ui::Box> bg;
    Vec2 stickPosition;
    Color releaseColor;
    bool pressed = false;                   ///< By a double tap.
    std::optional<double> doubleClickTimer; ///< s; the time of the last press
    std::optional<int> id;                  ///< The finger on it.
};

/// A button that can be asked what happened to it in this frame.
class VirtualButton final : public Script {
public:
    std::string inputName;
    Color pressColor;

    bool Get() const { return control_->held(); }
    bool GetDown() const { return pressedDown; }
    bool GetUp() const { return pressedUp; }

    void onCreate() override;
    void onFrame() override;
    void onDisable() override { pressedDown = pressedUp = wasHeld_ = false; }

private:
    Ref<ui::Button> control_;
    bool pressedDown = false, pressedUp = false, wasHeld_ = false;
};

/// A scene's sticks and buttons, by name. A later one takes the name from an earlier one.
class VirtualJoysticks {
public:
    std::map<std::string, Ref<VirtualAnalog>, std::less<>> sticks;
    std::map<std::string, Ref<VirtualButton>, std::less<>> buttons;

    /// 0 for a name that nothing has.
    float axis(std::string_view name) const;
    bool buttonDown(std::string_view name) const;
    /// Whether that finger is on a stick.
    bool holds(int finger) const;
};

} // namespace rw
