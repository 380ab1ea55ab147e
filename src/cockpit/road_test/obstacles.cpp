/*
 * Blinks the stopped truck's lenses and reports a fault when the car under test enters one of its
 * zones.
 */
#include "cockpit/road_test/obstacles.hpp"

namespace rw {

void StopTruck::onStart() {
    constexpr float kPeriod = 0.8f; // s
    every(0, kPeriod, "allowlight2", [this] { light(false); });
    // Half a period behind the other timer: lenses go out at 0, 0.8 and 1.6 s and light at 0.4 and
    // 1.2 s.
    every(kPeriod / 2, kPeriod, "allowlight3", [this] { light(true); });
}

void StopTruck::light(bool lit) {
    for (const Ref<Object>& lens : lenses)
        lens->setActive(lit);
}

void StopTruck::onTriggerEnter(Collider& other) {
    if (underTest(other))
        report(CollName == TruckZone::Body ? RoadFault::HitStoppedTruck : RoadFault::TooCloseToStoppedTruck);
}

void StopTruck2::onTriggerEnter(Collider& other) {
    if (underTest(other) && CollName == TruckZone::Clearance)
        report(RoadFault::TooCloseToStoppedTruck);
}

} // namespace rw
