#pragma once

#include "vehicle/driven_car.hpp"

namespace rw {

class Body;
class Camera;

/// Follows behind a car, leaning with its drift and widening with its speed. The Camera is on a child.
class ChaseCamera : public Script {
public:
    Ref<DrivenCar> playerCarImt;
    Ref<Object> playerCar; ///< The car's body.
    Ref<Body> playerRigid;
    Ref<Object> FLTire; ///< The front left tyre; the camera aims as far ahead of the car as this lies from it.

    float TPSDistance = 6;        ///< m behind the car
    float TPSHeight = 2;          ///< m above it
    float TPSRotationDamping = 5; ///< 1/s; how fast it turns after the car
    float TPSTiltMaximum = 15;    ///< Degrees of roll
    float TPSTiltMultiplier = 2;
    float TPSYawAngle = 0;                        ///< Degrees of extra roll
    float TPSPitchAngle = 7;                      ///< Degrees downward, at rest
    float TPSOffsetX = 0, TPSOffsetY = 0.5f;      ///< m along its own axes
    float TPSMinimumFOV = 50, TPSMaximumFOV = 70; ///< Degrees at rest and at speed 150

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onFrame() override;

protected:
    virtual bool follows() const { return true; }
    /// Where it should be heading; this may set TPSRotationDamping.
    virtual Quat wantedRotation();
    /// Goes straight to its place behind the car.
    void snap();

    Vec3 playerVelocity; ///< m/s in the car's axes

private:
    void place();
    Vec3 clearOfWalls(Vec3 pivot, Vec3 wanted);

    Ref<Camera> thisCam;
    float playerSpeed = 0;        ///< Speed units, smoothed.
    float targetFieldOfView = 60; ///< Degrees
    Quat currentRotation;
    bool started_ = false;
    float reach_ = kInfinity; ///< m from above the car, as far as walls let it
};

/// The chase camera of a traffic car.
class Vantor_CameraAI final : public ChaseCamera {};

} // namespace rw
