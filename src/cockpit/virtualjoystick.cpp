#include "cockpit/virtualjoystick.hpp"

namespace rw {
namespace {

// In shares of half the gate.
constexpr float kLaneEdge = 0.25f; ///< Of the neutral lane, and of the middle column.
constexpr float kReach = 0.7f;     ///< The outer columns, and the ends of every slot.

} // namespace

Vec2 virtualjoystick::placeOf(int gear) {
    return gear == kNeutral ? Vec2() : Vec2((gear - 1) / 2 - 1, gear % 2 ? 1 : -1);
}

void virtualjoystick::onStart() {
    gate_ = object().get<ui::Box>();
    ui::Control& control = *object().get<ui::Control>();
    control.onDrag.subscribe(*this, &virtualjoystick::OnDrag);
    control.onUp.subscribe(*this, &virtualjoystick::OnPointerUp);
}

void virtualjoystick::OnDrag(const ui::Pointer& pointer) {
    const Rect gate = gate_->screenRect();
    const Vec2 finger = 2.0f * (pointer.position - gate.centre()) / gate.size();
    selectGear(finger);
    InputDirection = knobFor(finger);
    joystickImg->placement.position = InputDirection * gate_->size() / 2.0f;
}

void virtualjoystick::OnPointerUp() {
    joystickImg->placement.position = placeOf(GearNum) * restOffset;
    AutoSlider->setValue(float(leverFor(GearNum)));
}

void virtualjoystick::selectGear(Vec2 finger) {
    if (std::abs(finger.y) < kLaneEdge) {
        GearNum = kNeutral;
        return;
    }
    const bool middle = std::abs(finger.x) < kLaneEdge;
    const bool inSlot = std::abs(finger.y) > kLaneEdge && (middle || std::abs(finger.x) >= kReach);
    // From one column to another, the way leads through neutral.
    if (!inSlot || placeOf(GearNum).y == sign(finger.y))
        return;
    const int column = middle ? 1 : finger.x < 0 ? 0 : 2;
    GearNum = 2 * column + (finger.y > 0 ? 1 : 2);
}

Vec2 virtualjoystick::knobFor(Vec2 finger) const {
    if (GearNum == kNeutral)
        return {std::clamp(finger.x, -kReach, kReach), 0};
    const Vec2 place = placeOf(GearNum);
    if (place.y != sign(finger.y))
        return finger;
    return {place.x * kReach, std::clamp(finger.y, -kReach, kReach)};
}

} // namespace rw
