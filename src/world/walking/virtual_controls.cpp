/*
 * Turns touches on the screen into movement and named input for a character on foot. A press
 * decides whether to run and then counts as a drag; drags and the release both end in push(),
 * which moves the knob and feeds the input manager. Sticks and buttons enter themselves in the
 * scene's VirtualJoysticks on creation, where others ask for them by name.
 */
#include "world/walking/virtual_controls.hpp"

#include "world/walking/character.hpp"
#include "world/walking/character_input.hpp"
#include "world/walking/character_model.hpp"

namespace rw {

void VirtualAnalog::onCreate() {
    bg = object().get<ui::Box>();
    releaseColor = joystick->color;
    for (const std::string& name : {inputXAxis, inputYAxis, buttonName})
        if (!name.empty())
            scene().shared<VirtualJoysticks>().sticks[name] = this;
    ui::Control& control = *object().get<ui::Control>();
    control.onDown.subscribe(*this, &VirtualAnalog::press);
    control.onDrag.subscribe(*this, &VirtualAnalog::drag);
    control.onUp.subscribe(*this, &VirtualAnalog::release);
}

void VirtualAnalog::press(const ui::Pointer& pointer) {
    // With a delay of 0.4 s, presses at 1.0 and 1.3 s make a double tap. The first press ever has
    // no predecessor and never counts.
    pressed = doubleClickTimer && clock().time() - *doubleClickTimer < doubleClickDelay;
    if (pressed)
        joystick->color = pressColor;
    // Written at every press but not at release, so running lasts until a later single press.
    AniMove->RunChk = pressed;
    doubleClickTimer = clock().time();
    drag(pointer);
}

void VirtualAnalog::drag(const ui::Pointer& pointer) {
    id = pointer.finger;
    // Measured from the bottom right corner, the centre lies at (-0.5, 0.5) of the size, which
    // gives (0, 0); the corner itself gives (1, -1) and is then shortened to length 1.
    const Vec2 stick = 2.0f * bg->toLocal(pointer.position) / bg->size() + Vec2(1, -1);
    push(length(stick) > 1 ? normalized(stick) : stick);
}

void VirtualAnalog::release() {
    joystick->color = releaseColor;
    pressed = false;
    id.reset();
    push({});
}

void VirtualAnalog::push(Vec2 stick) {
    // The knob follows the finger's deflection before sensitivity, by at most a third of the
    // ground's size.
    joystick->object().setLocalPosition({stick * bg->size() / 3.0f, 0});
    stickPosition = stick * sensitivity;
    if (!IpManager)
        return;
    IpManager->vertical = stickPosition.y * kFullStride;
    IpManager->horizontal = stickPosition.x * 0.5f * kFullStride;
}

float VirtualAnalog::GetAxis(std::string_view name) const {
    // The dead zone is round: both axes drop to 0 together, judged after sensitivity.
    if (length(stickPosition) <= dead)
        return 0;
    if (name == inputXAxis)
        return invertX ? -stickPosition.x : stickPosition.x;
    if (name == inputYAxis)
        return invertY ? -stickPosition.y : stickPosition.y;
    return 0;
}

void VirtualButton::onCreate() {
    control_ = object().get<ui::Button>();
    control_->pressedColor = pressColor;
    scene().shared<VirtualJoysticks>().buttons[inputName] = this;
}

void VirtualButton::onFrame() {
    const bool held = Get();
    // Comparing with the last frame makes each edge last for one frame.
    pressedDown = held && !wasHeld_;
    pressedUp = !held && wasHeld_;
    wasHeld_ = held;
}

float VirtualJoysticks::axis(std::string_view name) const {
    const auto found = sticks.find(name);
    return found != sticks.end() && found->second ? found->second->GetAxis(name) : 0;
}

bool VirtualJoysticks::buttonDown(std::string_view name) const {
    const auto found = buttons.find(name);
    return found != buttons.end() && found->second && found->second->GetDown();
}

bool VirtualJoysticks::holds(int finger) const {
    // A stick without a finger has an empty id, which equals no number.
    return std::ranges::any_of(sticks,
                               [finger](const auto& entry) { return entry.second && entry.second->GetId() == finger; });
}

} // namespace rw
