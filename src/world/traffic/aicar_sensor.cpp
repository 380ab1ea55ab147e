// The one ray by which a traffic car sees.
#include "common/layers.hpp"
#include "common/tags.hpp"
#include "world/traffic/aicar.hpp"

namespace rw {
namespace {

constexpr float kLongRay = 25, kShortRay = 7.5f;            // m
constexpr float kSweepReach = 1.5f, kSweepStep = 0.5f;      // m
constexpr float kCarFast = 50, kHeavyFast = 20, kSlow = 30; // km/h
constexpr float decelerationSpeed = 8000;                   // N·m at one metre
constexpr float kLeastDistance = 0.05f;                     // m

bool stopsTraffic(const Object& object) {
    return object.hasTag(tag::AI) || object.hasTag(tag::AIStopWall) || object.hasTag(tag::MainCar) ||
           object.hasTag(tag::FreeJuhang);
}

/// A car that saw a bus stop's wall would be blind to what stands behind it.
LayerMask seenByBuses() {
    // Built on the first call and then kept, so later changes to the layer rules do not reach it.
    static const LayerMask seen = layer::rules().seenByRays | LayerMask{layer::BusStopWall};
    return seen;
}

} // namespace

void AICAR::Sensors() {
    // Goes first, as it sets the length of this frame's ray from the last frame's braking.
    chooseRay();
    // It stands still on what it has found.
    if (frontSensorSideDistance > kSweepReach - kSweepStep / 2 && !isBraking)
        frontSensorSideDistance = -kSweepReach;
    else if (!isBraking)
        frontSensorSideDistance += kSweepStep;

    const auto hit = physics().raycast(rayOrigin(), object().forward(), sensorLength,
                                       Bus ? std::optional(seenByBuses()) : std::nullopt);
    isBraking = hit && (stopsTraffic(*hit->object) || (Bus && hit->object->hasTag(tag::BusZone)));
    if (!isBraking)
        return;
    // For the rest the brake grows as the gap closes: 8000 / 25 - 150 = 170 N·m at 25 m, 1450 at 5
    // m. The least distance prevents a division by zero.
    if (isTruck())
        setTorques(Axles::All, 0, decelerationSpeed);
    else if (RingWay && !hit->object->hasTag(tag::BusZone))
        setTorques(Axles::Main, 0, decelerationSpeed + 500);
    else
        setTorques(Axles::Main, 0, decelerationSpeed / std::max(hit->distance, kLeastDistance) - 150);
}

void AICAR::chooseRay() {
    if (!isBraking && currentSpeed >= (Bus || isTruck() ? kHeavyFast : kCarFast)) {
        sensorLength = kLongRay;
        stopchk = Ray::Long;
    }
    // A car that has slowed for something 20 m ahead loses sight of it with the short ray, and so
    // rolls on until it is within 7.5 m. The long ray returns only at speed, which keeps the two
    // from alternating.
    if (isBraking && stopchk == Ray::Long && currentSpeed >= 0 && currentSpeed <= kSlow) {
        sensorLength = kShortRay;
        stopchk = Ray::Short;
    }
}

Vec3 AICAR::rayOrigin() const {
    const float frontSensorStartPoint = DumpTruck == Truck::EightWheels ? 2.8f : Bus ? 3.5f : 0;
    const float drop = DumpTruck == Truck::SixWheels ? 0.6f : Bus ? 0.8f : 0;
    // The rotation turns the offset into the car's own frame, so the sweep stays square to its
    // heading.
    return object().position() + object().rotation() * Vec3(frontSensorSideDistance, -drop, frontSensorStartPoint);
}

} // namespace rw
