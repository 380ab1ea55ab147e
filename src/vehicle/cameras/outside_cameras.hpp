// The cockpit's other outside views, and the camera of its mirrors.
#pragma once

#include <array>
#include <optional>

#include "common/mode.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/script.hpp"

namespace rw {

class Camera;

/// Stands beside the road and watches the car; when the car gets far, it jumps to the car's next side.
class CarCameraLookat final : public Script {
public:
    Ref<Object> car;
    float rotationDamping = 2; ///< 1/s; how far a jump leans from its own heading towards rotationVector
    Vec3 rotationVector;       ///< Only y counts: a heading in degrees.

    void LookatChange();

    void onEnable() override;
    void onPhysicsStep() override;
    void onLateFrame() override;

private:
    float distance = 4;  ///< m from the car after a jump
    float height = 1.4f; ///< m above it
    int numchg = 1;      ///< The side of the next jump: 1 behind, 2 left, 3 right, 4 in front.
    std::optional<Pose> cut_;
};

/// Circles the car slowly, and follows a dragging finger.
class OrbitCamera final : public Script {
public:
    Ref<Object> car;
    float turnRate = 10;     ///< Degrees/s
    float dragGain = 0.25f;  ///< Degrees/px
    float restAfterDrag = 3; ///< s before it circles again

    void drag(Vec2 pixels);

    void onEnable() override;
    void onLateFrame() override;

private:
    float radius_ = 0;  ///< m
    Vec3 centre_;       ///< m in the car's axes
    float yaw_ = 0;     ///< Degrees from the car's heading.
    float pitch_ = 0;   ///< Degrees
    float resting_ = 0; ///< s left
};

/// Looks straight down on the car, through any roof above it. It is on the Camera's object.
class TopCamera final : public Script {
public:
    Ref<Object> car;
    float heightS = 15; ///< m above the car

    void onEnable() override;
    void onPhysicsStep() override;

private:
    Mode SceneCheckv = Mode::Menu;
};

/// One camera that draws the three mirrors in turn, a mirror a frame.
class MirrorCamera final : public Script {
public:
    struct Mirror {
        TexturePtr picture;
        Ref<Object> viewpoint;
        float fieldOfView = 30; ///< Degrees
    };

    Ref<Camera> Camev; ///< Must start on one of the pictures.
    std::array<Mirror, 3> mirrors;

    void onFrame() override;
};

} // namespace rw
