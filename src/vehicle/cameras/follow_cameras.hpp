#pragma once

#include "engine/scene/script.hpp"

namespace rw {

/// Eases towards a place beside an object, and towards looking at it.
class CameraFollowController final : public Script {
public:
    Ref<Object> objectToFollow;
    Vec3 offset;            ///< m in that object's axes
    float followSpeed = 10; ///< 1/s
    float lookSpeed = 10;   ///< 1/s

    void onPhysicsStep() override;
};

/// Trails the object tagged "PlayerCar", facing the way that it travels.
class CarCamera final : public Script {
public:
    float posX = 0, posY = 0, posZ = 0; ///< m that it steps along its own axes in every frame
    float rotX = 0;                     ///< Degrees that it pitches in every frame.
    float rotationThreshold = 1;        ///< m/s, below which it faces the way the car does
    float cameraStickiness = 10;
    float cameraRotationSpeed = 5;

    void onStart() override;
    void onLateFrame() override;

private:
    Ref<Object> PlayerCar;
};

} // namespace rw
