/*
 * Turns a part into a body of its own and back. Detach unparents it, passes on the car's motion
 * and may hang it on a hinge; Reattach restores the parent and pose that onStart stored. The
 * detached flag makes a repeated call do nothing, so the car's mass is taken off and given back
 * once for each detachment.
 */
#include "vehicle/damage/detachable_part.hpp"

namespace rw {

void DetachablePart::onStart() {
    initialParent = object().parent();
    initialLocalPose = {object().localPosition(), object().localRotation()};
}

void DetachablePart::Detach(bool makeJoint) {
    if (std::exchange(detached, true))
        return;
    object().setParent(nullptr);
    rb = object().add<Body>(BodySettings{.mass = mass, .linearDrag = drag, .angularDrag = angularDrag});
    // Without the car's body there is no motion to pass on and nothing to hang from, so makeJoint
    // has no effect.
    if (!parentBody)
        return;
    parentBody->setMass(parentBody->mass() - mass);
    // Taken at the part's own place, so the car's spin counts too and the part leaves as it was
    // moving.
    rb->setVelocity(parentBody->velocityAt(object().position()));
    rb->setAngularVelocity(parentBody->angularVelocity());
    if (!makeJoint || joints.empty())
        return;
    const PartJoint& joint = random().pick(joints);
    hinge = object().add<Hinge>(
        HingeSettings{parentBody, joint.hingeAnchor, joint.hingeAxis, joint.limits, joint.spring, breakForce});
}

void DetachablePart::Reattach() {
    if (!std::exchange(detached, false))
        return;
    // Destruction waits for the end of the frame; disabled, they let go at once.
    for (Component* loose : std::initializer_list<Component*>{hinge.get(), rb.get()}) {
        if (!loose)
            continue;
        loose->setEnabled(false);
        loose->destroy();
    }
    object().setParent(initialParent.get());
    object().setLocalPosition(initialLocalPose.position);
    object().setLocalRotation(initialLocalPose.rotation);
    if (parentBody)
        parentBody->setMass(parentBody->mass() + mass);
}

void DetachedPartsKeeper::onDestroy() {
    for (const Ref<DetachablePart>& part : parts)
        if (part && part->isDetached())
            part->object().destroy();
}

} // namespace rw
