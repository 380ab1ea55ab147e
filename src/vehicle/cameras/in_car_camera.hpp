#pragma once

#include "engine/scene/script.hpp"

namespace rw {

namespace ui {
class Box;
}
class Camera;
class CarControleScriptAndroid;
class GearSwich;

/// Turns the driver's head while a finger drags, and snaps it back afterwards. It is on the in-car camera's object.
class CameraMoveTouch final : public Script {
public:
    Ref<GearSwich> imt2;
    Ref<Object> MainCar;
    Ref<Object> target;        ///< The driver's seat: the eye's mount on the car. Without it, drags do nothing.
    Ref<ui::Box> interiorRect; ///< What is drawn over the view and slides away with it; may be empty.
    float xSpeed = 175;        ///< Fifty times the degrees for a pixel.
    float DownCameraX = 0;     ///< Canvas units that the overlay slides for a degree.
    bool canDrag = false;      ///< The drag area is pressed.
    bool DownCameraV = false;  ///< Snap back in the next frame.

    void onStart() override;
    void onFrame() override;

private:
    float draggedAngle() const;
    void lookAround();
    void lookAhead();
    void slideOverlay(float yaw);

    Ref<Camera> DownCamera;
    Vec2 overlayOrigin_;
};

/// On the drag area of the in-car view.
class DragCamera2 final : public Script {
public:
    Ref<CameraMoveTouch> cm; ///< If unset, that of the object "Camera_Touch".

    void EnableDrag(bool state);

    void onStart() override { startRoutine(findCamera()); }

private:
    Routine findCamera();
};

/// Sways a camera that is fixed to the car against the car's acceleration.
class CameraOnboard final : public Script {
public:
    Ref<CarControleScriptAndroid> target;
    Ref<Object> _targetTransform;   ///< What it is fixed to.
    float maxMovementOffset = 0.2f; ///< m
    float movementIntensity = 0.125f;
    float movementSmoothing = 0.3f; ///< s
    Vec3 axisIntensity{1, 0, 1};

    void onCreate() override;
    void onLateFrame() override;

private:
    Vec3 _initialPosition; ///< m in the axes of what it is fixed to
    Vec3 _acceleration, _accelerationChangeVelocity;
    Vec3 _positionOffset, _offsetChangeVelocity;
    bool _firstFrame = true;
};

} // namespace rw
