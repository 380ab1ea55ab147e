#pragma once

#include "common/lever.hpp"
#include "engine/scene/script.hpp"
#include "engine/ui/controls.hpp"

namespace rw {

/// The gear stick of the truck and bus: a knob in an H-shaped gate. It sits on the gate's object, beside its control.
///
///     1   3   5
///     |---N---|
///     2   4   R
class virtualjoystick final : public Script {
public:
    static constexpr int kNeutral = 0, kReverse = 6;

    Ref<ui::Box> joystickImg;   ///< The knob, anchored to the middle of the gate.
    Ref<ui::Slider> AutoSlider; ///< The cockpit's gear lever.
    float restOffset = 80;      ///< Canvas units between two places of the knob at rest.

    int GearNum = kNeutral; ///< 1 to 5 are the forward gears.
    Vec2 InputDirection;    ///< The knob, -1..1 across the gate.

    static Lever leverFor(int gear) { return gear == kNeutral ? Lever::N : gear == kReverse ? Lever::R : Lever::D; }
    /// Column and row of a gear, each -1, 0 or 1.
    static Vec2 placeOf(int gear);

    void OnDrag(const ui::Pointer& pointer);
    void OnPointerUp();

    void onStart() override;

private:
    void selectGear(Vec2 finger);
    Vec2 knobFor(Vec2 finger) const;

    Ref<ui::Box> gate_;
};

} // namespace rw
