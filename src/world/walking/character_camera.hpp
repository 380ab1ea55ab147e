#pragma once

#include <optional>

#include "engine/scene/script.hpp"

namespace rw {

class Camera;

/// Where the camera stands while it orbits a point. Metres.
struct OrbitOffsets {
    Vec3 closeOffset{0.5f, 0, 0};       ///< The shoulder point, turned by the yaw.
    Vec3 zoomOffset{0.5f, 0.3f, -2.4f}; ///< The camera while it zooms, turned by yaw and pitch,
    Vec3 normalOffset{0, 0, -2.4f};     ///< and otherwise.
};

/// Marks an object that the character's camera can orbit.
class CameraOrbitCenterInfo final : public Script {
public:
    OrbitOffsets offsets;
};

/// The camera of a character on foot. It comes in before walls.
class CameraController final : public Script {
public:
    Ref<CameraOrbitCenterInfo> currentOrbitCenter;
    Ref<Object> cameraTarget;                                     ///< Kept at least 5 m ahead.
    LayerMask mask;                                               ///< What blocks the view.
    float horizontalAimingSpeed = 270, verticalAimingSpeed = 270; ///< Degrees/s
    float maxVerticalAngle = 89, minVerticalAngle = -89;          ///< Degrees
    float normalFieldOfView = 60, zoomFieldOfView = 20;           ///< Degrees
    float zoomSmooth = 8;                                         ///< 1/s
    float mouseSensitivity = 1;
    Vec2 openingAngles; ///< Degrees of yaw from the orbit centre's, and of pitch, whenever it is switched on.

    float angleH = 0, angleV = 0; ///< Degrees; a positive pitch looks up.
    bool CarenterAni = false;     ///< It comes in before obstacles.
    bool isControllable = true;
    bool isZoom = false;

    void ChangeOrbitCenter(CameraOrbitCenterInfo& centre);
    void GetCarEnterAni() { CarenterAni = false; }

    void onEnable() override;
    void onLateFrame() override;

private:
    void ValueChange();
    void readInput();
    void turn(Vec2 axes);
    /// The axes of a finger that is dragging, other than on a stick.
    std::optional<Vec2> NonAnalogScreenMove() const;
    void blendOffsets();
    void place();

    Ref<Camera> cameraComponent;
    OrbitOffsets offsets_;
    float blend_ = 0; ///< 0..1, from the last change of orbit centre.
    Vec3 camOffset{0, 0, -2.4f};
    float maxCamDist = 3; ///< m from the shoulder point
};

/// Orbits a point as the pointer moves, and comes closer with the mouse wheel.
class cameraRotateAroundTarget final : public Script {
public:
    Ref<Object> target;               ///< The object "Camera Target", if the scene has one.
    float distance = 10;              ///< m
    float xSpeed = 250, ySpeed = 120; ///< Degrees/s
    float yMinLimit = -20, yMaxLimit = 80;
    float zoomRate = 25;
    float yOffset = 0; ///< m

    void onStart() override;
    void onFrame() override;

private:
    float x = 0, y = 0; ///< Degrees of yaw and pitch
};

} // namespace rw
