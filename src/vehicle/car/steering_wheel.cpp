#include "vehicle/car/steering_wheel.hpp"

namespace rw {
namespace {

constexpr float kTiltGain = 3;
constexpr float kDeadRadius = 20; ///< px; nearer the hub a finger's angle means nothing
constexpr Vec2 kScreenUp{0, 1};

} // namespace

void SteeringWheel::link(Object& cabinWheel) {
    cabinWheel_ = cabinWheel;
    cabinWheelStraight_ = cabinWheel.localRotation();
}

void SteeringWheel::onStart() {
    UI_Element->onDown.subscribe(*this, &SteeringWheel::PressEvent);
    UI_Element->onDrag.subscribe(*this, &SteeringWheel::DragEvent);
    UI_Element->onUp.subscribe(*this, &SteeringWheel::ReleaseEvent);
}

void SteeringWheel::onFrame() {
    if (CarControlChk) {
        const Vec3 gravity = input().acceleration();
        wheelAngle = kTiltGain * (degrees(std::atan2(gravity.x, -gravity.y)) + centreAngleOffset);
    } else if (!held_) {
        wheelAngle = moveTowards(wheelAngle, 0, wheelReleasedSpeed * deltaTime());
    }

    const Quat turn = euler(0, 0, -wheelAngle);
    picture->setLocalRotation(turn);
    if (cabinWheel_)
        cabinWheel_->setLocalRotation(cabinWheelStraight_ * turn);
}

void SteeringWheel::PressEvent(const ui::Pointer& pointer) {
    held_ = true;
    // Found at every press, because a window can change its size.
    centre_ = UI_Element->object().get<ui::Box>()->screenRect().centre();
    previousAngle_ = angleBetween(kScreenUp, pointer.position - centre_);
}

void SteeringWheel::DragEvent(const ui::Pointer& pointer) {
    const Vec2 offset = pointer.position - centre_;
    const float angle = angleBetween(kScreenUp, offset);
    if (!CarControlChk && length(offset) > kDeadRadius) {
        // Away from the top is clockwise on the right half and anticlockwise on the left.
        const float turned = offset.x > 0 ? angle - previousAngle_ : previousAngle_ - angle;
        wheelAngle = std::clamp(wheelAngle + turned, -maximumSteeringAngle, maximumSteeringAngle);
    }
    previousAngle_ = angle;
}

void SteeringWheel::ReleaseEvent(const ui::Pointer& pointer) {
    DragEvent(pointer);
    held_ = false;
}

} // namespace rw
