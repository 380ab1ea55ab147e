/*
 * Two cameras that ease towards what they follow. One moves in physics steps to an offset in the
 * followed object's axes; the other moves after each frame's updates and looks along the car's
 * velocity.
 */
#include "vehicle/cameras/follow_cameras.hpp"

#include "common/tags.hpp"
#include "engine/physics/body.hpp"

namespace rw {

void CameraFollowController::onPhysicsStep() {
    const Vec3 position = object().position(), followed = objectToFollow->position();
    const Vec3 wanted = followed + objectToFollow->toWorldDirection(offset);
    object().setPose({lerp(position, wanted, followSpeed * deltaTime()),
                      slerp(object().rotation(), lookRotation(followed - position), lookSpeed * deltaTime())});
}

void CarCamera::onStart() {
    PlayerCar = scene().findByTag(tag::PlayerCar);
}

void CarCamera::onLateFrame() {
    object().translate({posX, posY, posZ});
    // Taking off the present roll keeps the horizon level.
    object().rotate({rotX, 0, -object().eulerAngles().z});

    const Vec3 velocity = PlayerCar->get<Body>()->velocity();
    // Near standstill the velocity gives no steady direction to face.
    const Vec3 direction = length(velocity) < rotationThreshold ? PlayerCar->forward() : velocity;
    object().setPose({lerp(object().position(), PlayerCar->position(), cameraStickiness * Clock::kPhysicsStep),
                      slerp(object().rotation(), lookRotation(direction), cameraRotationSpeed * Clock::kPhysicsStep)});
}

} // namespace rw
