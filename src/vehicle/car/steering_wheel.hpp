#pragma once

#include "engine/scene/script.hpp"
#include "engine/ui/controls.hpp"

namespace rw {

/// The on-screen steering wheel: a finger dragged round it, or the tilt of the device, becomes one angle.
class SteeringWheel : public Script {
public:
    Ref<ui::Control> UI_Element;      ///< Takes the finger.
    Ref<Object> picture;              ///< Turns with the angle.
    float maximumSteeringAngle = 200; ///< Degrees either way, for a finger.
    float centreAngleOffset = 0;      ///< Degrees added to the device's tilt.

    bool CarControlChk = false;     ///< Steering by tilt.
    float wheelAngle = 0;           ///< Degrees, positive to the right.
    float wheelReleasedSpeed = 200; ///< Degrees/s at which it runs back; the car sets it every frame

    /// Has the wheel in the car's cabin turn along, about its own z axis.
    void link(Object& cabinWheel);
    void WheelSelect() { CarControlChk = false; }
    void TiltSelect() { CarControlChk = true; }
    float GetAngle() const { return wheelAngle; }
    float GetClampedValue() const { return wheelAngle / maximumSteeringAngle; }

    void PressEvent(const ui::Pointer& pointer);
    void DragEvent(const ui::Pointer& pointer);
    void ReleaseEvent(const ui::Pointer& pointer);

    void onStart() override;
    void onFrame() override;

private:
    Ref<Object> cabinWheel_;
    Quat cabinWheelStraight_;
    Vec2 centre_;             ///< px
    float previousAngle_ = 0; ///< Degrees from the top to the finger, either way round.
    bool held_ = false;
};

} // namespace rw
