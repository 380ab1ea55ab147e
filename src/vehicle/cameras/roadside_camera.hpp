#pragma once

#include "vehicle/driven_car.hpp"

namespace rw {

class Camera;
class RoadsideLens;

/// Waits ahead of a car, tracks it as it passes, and then moves ahead again. Its lens is a child.
class RoadsideCamera : public Script {
public:
    Ref<DrivenCar> playerCar;
    Ref<Object> playerCarT; ///< The car's body, from which the next spot is chosen.
    Ref<Object> target;     ///< What it watches.
    Ref<RoadsideLens> PlayerCamera;
    float maxDistance = 50;                 ///< m at which it moves ahead
    float minimumFOV = 20, maximumFOV = 60; ///< Degrees, far and near.

    void ChangePosition();

    void onLateFrame() override;

private:
    void fitShadows(float distance);

    float imsi = 0; ///< m; the shadow distance that it last set
};

/// Zooms for the roadside camera. The Camera is below `pivot`, a child of this object.
class RoadsideLens : public Script {
public:
    Ref<RoadsideCamera> fixedCam;
    Ref<Object> pivot;
    Ref<Camera> thisCam;
    float targetFieldOfView = 60; ///< Degrees
    bool TPSCollision = true;     ///< It is shaken by impacts.

    /// Puts it back on the roadside camera, unshaken.
    void ResetCamera();
    /// Any change of mode resets it after the frame; 0 is the only one in which it is shaken.
    void ChangeCamera(int mode) { cameraMode = mode; }
    void ToggleCamera(bool rendering) { isRendering = rendering; }
    /// A hard impact knocks it aside and zooms it in.
    void Collision(const rw::Collision& collision);

    void onFrame() override;
    void onLateFrame() override;

private:
    bool isRendering = true;
    int cameraMode = 0, lastCameraMode = 0;
};

// For the player's car,
class Vantor_FixedCamera final : public RoadsideCamera {};
class Vantor_CameraT final : public RoadsideLens {};
// and for a traffic car.
class Vantor_FixedCameraAI final : public RoadsideCamera {};
class Vantor_CameraTAI final : public RoadsideLens {};

} // namespace rw
