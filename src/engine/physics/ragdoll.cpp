/*
 * Keeps a list of bone parts and switches them all on or off together. Segments must be added
 * while the skeleton is assembled, since the local position recorded then is what recovery
 * restores. A flag makes a repeated call to go limp or recover do nothing.
 */
#include "engine/physics/ragdoll.hpp"

#include <utility>

#include "engine/scene/object.hpp"

namespace rw {
namespace {

void setSimulated(const Ragdoll::Segment& segment, bool simulated) {
    segment.body->setEnabled(simulated);
    segment.collider->setEnabled(simulated);
    if (segment.hinge)
        segment.hinge->setEnabled(simulated);
}

/// A hinge measures from the pose in which it is enabled, so the bend that the bone already has comes off its range.
void fitLimits(const Ragdoll::Segment& segment) {
    HingeSettings settings = segment.hinge->settings();
    const Quat turn = segment.body->object().localRotation();
    const float bend = deltaAngle(0, degrees(2 * std::atan2(dot(Vec3(turn.x, turn.y, turn.z), settings.axis), turn.w)));
    // A range of -10 to 90 with a bend of 30 becomes -40 to 60. A bend of 100 gives -110 to 0,
    // because zero, the pose at enabling, has to stay within the limits.
    settings.limits = {std::min(segment.range.min - bend, 0.0f), std::max(segment.range.max - bend, 0.0f)};
    segment.hinge->configure(settings);
}

} // namespace

void Ragdoll::addSegment(Body& body, Collider& collider, Ref<Hinge> hinge, HingeSettings::Limits range) {
    segments_.push_back({body, collider, hinge, range, body.object().localPosition()});
    setSimulated(segments_.back(), false);
}

void Ragdoll::goLimp(Vec3 velocity) {
    if (std::exchange(limp_, true))
        return;
    for (const Segment& segment : segments_) {
        if (segment.hinge)
            fitLimits(segment);
        setSimulated(segment, true);
        segment.body->setVelocity(velocity);
    }
}

void Ragdoll::recover() {
    if (!std::exchange(limp_, false))
        return;
    // All segments are off before the first bone is moved, so no hinge acts on half-restored
    // joints. Rotations are left as they are.
    for (const Segment& segment : segments_)
        setSimulated(segment, false);
    for (const Segment& segment : segments_)
        segment.body->object().setLocalPosition(segment.restPosition);
}

} // namespace rw
