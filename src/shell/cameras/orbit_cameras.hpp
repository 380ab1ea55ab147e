// Three cameras that circle a car. Angles are degrees.
#pragma once

#include "engine/scene/script.hpp"

namespace rw {

/// One finger orbits, two zoom.
class CameraMove final : public Script {
public:
    Ref<Object> target;
    float distance = 1.5f; ///< m
    int cameraSpeed = 5;   ///< From 1 up, the camera follows without lag.
    float xSpeed = 175, ySpeed = 75;
    float pinchSpeed = 0;
    float nearest = 0, furthest = kInfinity; ///< m; a pinch stops at these
    float yMinLimit = 10, yMaxLimit = 80;
    float x = 0, y = 0; ///< Yaw and pitch.
    bool canDrag = false;
    bool isGarage = false; ///< Keeps the yaw that it was placed with.
    float newXValue = -15; ///< Otherwise this becomes its yaw.
    float yOffset = 0;     ///< m

    void onStart() override { startRoutine(settle()); }
    void onFrame() override;

private:
    Routine settle();

    float lastDist = 0; ///< px between the two fingers
};

/// On the area whose touches drag a CameraMove.
class DragCamera final : public Script {
public:
    Ref<CameraMove> cm;

    void EnableDrag(bool state) { cm->canDrag = state; }

    void onStart() override { startRoutine(findCamera()); }

private:
    Routine findCamera();
};

/// The pointer orbits, the wheel zooms.
class MouseOrbit2 final : public Script {
public:
    Ref<Object> target;
    float distance = 5; ///< m
    float xSpeed = 120, ySpeed = 120;
    float yMinLimit = -20, yMaxLimit = 80;
    float distanceMin = 0.5f, distanceMax = 15; ///< m

    void onStart() override;
    void onLateFrame() override;

private:
    float x = 0, y = 0; ///< Yaw and pitch.
};

struct CameraParameter {
    bool limitXAngle = false;
    float minXAngle = 0, maxXAngle = 0;
    bool limitYAngle = false;
    float minYAngle = 0, maxYAngle = 0;
    float orbitSensitive = 10;   ///< 1/s; how quickly the view follows the pointer
    float mouseMoveRotio = 0.3f; ///< Degrees/px
};

/// The selection view's camera. It announces when its yaw enters or leaves a sector.
class CameraOrbit final : public Script {
public:
    /// A range of yaw, borders excluded.
    struct Sector {
        float yMinAngle = 0, yMaxAngle = 0;
        bool isAlreadyFire = false;
    };

    CameraParameter freeOrbitParameter;
    Ref<Object> cameraRootTf; ///< The pivot that the camera hangs from.
    std::vector<Sector> sectors;

    void onStart() override { originalRotate = cameraRootTf->rotation(); }
    void onFrame() override;

private:
    void followPointer();
    void announceSectors();

    Vec3 targetEulerAngle, eulerAngle;
    Quat originalRotate;
};

} // namespace rw
