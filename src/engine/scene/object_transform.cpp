/*
 * Changes an object's pose and keeps what depends on it in line. Setters in world space convert to
 * the parent's space and end in writeLocal, which stores the values, marks the world matrices of
 * the subtree stale and tells the listening components. The world pose is worked out again by
 * computeWorld. Moves made inside a physics step are also recorded, so that showStepMotion can
 * display a pose between two steps and finishStepMotion can restore the simulated one.
 */
#include "engine/scene/game.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"

namespace rw {
namespace {

/// A move further than this within one step is a jump, and is not shown as a journey.
constexpr float kJumpDistance = 10; // m

} // namespace

void Object::setLocalPosition(Vec3 position) {
    writeLocal(&position, nullptr);
}

void Object::setLocalRotation(Quat rotation) {
    writeLocal(nullptr, &rotation);
}

void Object::setLocalScale(Vec3 scale) {
    // Scale has no part in step motion: it shows at once and is not blended.
    if (scale == localScale_)
        return;
    localScale_ = scale;
    markWorldStale();
    announceMove(*this);
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(toParentPoint(position));
}

void Object::setRotation(Quat rotation) {
    setLocalRotation(toParentRotation(rotation));
}

void Object::setPose(const Pose& pose) {
    const Vec3 position = toParentPoint(pose.position);
    const Quat rotation = toParentRotation(pose.rotation);
    // One write for both, so listeners hear of a single move.
    writeLocal(&position, &rotation);
}

Vec3 Object::worldScale() const {
    // Multiplied axis by axis: 2 on the parent and 3 here give 6. Rotations between the two are
    // not taken into account.
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

Vec3 Object::toLocalPoint(Vec3 world) const {
    const Mat3 axes(matrix());
    // Scaled down to nothing, every point is the origin.
    return glm::determinant(axes) == 0 ? Vec3() : glm::inverse(axes) * (world - position());
}

void Object::lookAt(Vec3 point, Vec3 up) {
    if (const Vec3 direction = normalized(point - position()); direction != Vec3())
        setRotation(lookRotation(direction, up));
}

// Position and rotation are followed apart, so that a script that turns a body every frame does not hold it back.
void Object::writeLocal(const Vec3* position, const Quat* rotation) {
    const bool moves = position && *position != localPosition_;
    const bool turns = rotation && *rotation != localRotation_;
    if (!moves && !turns)
        return;

    const bool inStep = scene_.game().clock().inPhysicsStep();
    // Has to come before the fields change, because it records the old pose as the start of the
    // motion.
    if (inStep)
        scene_.noteStepMotion(*this);
    if (moves)
        localPosition_ = *position;
    if (turns)
        localRotation_ = glm::normalize(*rotation);
    // A move written outside a step becomes the end of the motion and clears the flag, so that
    // neither blending nor finishing overwrites it. A later move inside a step sets the flag
    // again.
    if (stepMotion_ && moves) {
        stepMotion_->to.position = localPosition_;
        stepMotion_->position = inStep;
    }
    if (stepMotion_ && turns) {
        stepMotion_->to.rotation = localRotation_;
        stepMotion_->rotation = inStep;
    }
    markWorldStale();
    announceMove(*this);
}

void Object::showStepMotion(float fraction) {
    const auto& [from, to, position, rotation, listed] = *stepMotion_;
    // After a jump of 12 m the object stays at the end of the step, and its rotation is not
    // blended either.
    if (distance(from.position, to.position) > kJumpDistance)
        return;
    // Written straight to the field: going through writeLocal would alter the recorded end and
    // announce a move for each drawn frame.
    if (position)
        localPosition_ = lerp(from.position, to.position, fraction);
    if (rotation)
        localRotation_ = slerp(from.rotation, to.rotation, fraction);
    markWorldStale();
}

// Puts the simulated pose back before the next step, which would otherwise start from the blended
// one. The reset also clears the listed flag, so the next write in a step records a new start.
void Object::finishStepMotion() {
    if (stepMotion_->position)
        localPosition_ = stepMotion_->to.position;
    if (stepMotion_->rotation)
        localRotation_ = stepMotion_->to.rotation;
    *stepMotion_ = {};
    markWorldStale();
}

void Object::computeWorld() const {
    worldMatrix_ = composeMatrix(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    if (parent_) {
        // The parent's matrix is asked for before its rotation field is read, since computeWorld
        // fills both and the field alone may be stale.
        worldMatrix_ = parent_->matrix() * worldMatrix_;
        worldRotation_ = parent_->worldRotation_ * worldRotation_;
    }
    worldStale_ = false;
}

// Below a stale object everything is stale already.
void Object::markWorldStale() {
    // Several moves without a read in between walk the subtree only once.
    if (std::exchange(worldStale_, true))
        return;
    for (Object* child : children_)
        child->markWorldStale();
}

void Object::announceMove(Object& source) {
    // The count covers this object and everything below it, so a subtree without listeners is
    // skipped whole.
    if (moveListenersInTree_ == 0)
        return;
    for (const auto& component : components_)
        if (component->running_ && component->hooks_ & Component::Moved)
            component->onMoved(source);
    for (Object* child : children_)
        child->announceMove(source);
}

void Object::countMoveListeners(int change) {
    // Adding one listener to a grandchild raises three counts: its own, its parent's and its
    // grandparent's.
    for (Object* object = this; object; object = object->parent_)
        object->moveListenersInTree_ += change;
}

} // namespace rw
