/*
 * Turns objects a little each frame, or by a tween that restarts itself, and fits a camera's view
 * to the screen.
 */
#include "shell/cameras/motions.hpp"

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/tween.hpp"
#include "engine/services/display.hpp"

namespace rw {

void RoatateCamera::onFrame() {
    const Vec3 turn{-input().axis(Axis::MouseY), input().axis(Axis::MouseX), 0};
    object().setEulerAngles(object().eulerAngles() + turn * senstivity);
}

void RotateYoyo::swing() {
    // Two ping-pong loops go out and back, so the next round starts from the angle where this one
    // did.
    tweenLocalRotation(*this, object(), targetAngle, duration)
        .ease(Ease::InOutSine)
        .loops(2, Tween::Loop::PingPong)
        .onComplete([this] { swing(); });
}

void TropyRot::onFrame() {
    z -= deltaTime() * speedpan;
    object().setLocalEulerAngles({x, y, z});
}

void RotateChildren::onStart() {
    for (Object* child : object().children())
        children_.push_back({child, random().range(minSpeed, maxSpeed)});
}

void RotateChildren::onFrame() {
    for (const Child& child : children_)
        child.object->rotate({0, child.speed, 0});
}

void KeepViewWidth::onLateFrame() {
    // At 4:3 the widening is 4/3, which turns 30 degrees into about 39.3. The tangent is scaled,
    // not the angle, since the view's width follows the tangent.
    const float widening = std::max(1.0f, 16.0f / 9 / display().aspect());
    object().get<Camera>()->fieldOfView = 2 * degrees(std::atan(std::tan(radians(fieldOfView / 2)) * widening));
}

} // namespace rw
