/*
 * Watches a car that waits before a stop line and tells the referee that it is there. One
 * countdown runs while it stands without a proper stop, the other while the light shows its go
 * phase. Each is wound up again when its condition lapses, so only an unbroken spell leads to a
 * fault.
 */
#include "cockpit/road_test/stop_zones.hpp"

#include "engine/render/mesh_renderer.hpp"

namespace rw {
namespace {

constexpr float kTimeToShift = 6; ///< s

float valueOf(StopZone::GoPhase go) {
    using enum StopZone::GoPhase;
    return go == Simultaneous ? phase::SimultaneousGo : go == LeftArrow ? phase::LeftArrow : phase::Green;
}

} // namespace

void StopZone::onTriggerEnter(Collider& other) {
    if (concerns(other))
        referee().CollName = SceneJuhang::kInStopZone;
}

void StopZone::onTriggerExit(Collider& other) {
    if (!concerns(other))
        return;
    referee().CollName = 0;
    // The leave to turn right on red ends with the zone, so the stop line has to be touched before
    // the car is out of it.
    if (rules_.allowsRightTurn)
        referee().Rightturn = false;
}

void StopZone::onTriggerStay(Collider& other) {
    if (!concerns(other))
        return;
    // Zones lie side by side, and leaving the neighbour has cleared this.
    referee().CollName = SceneJuhang::kInStopZone;
    watchWaiting();
    if (CollName2 != GoPhase::None)
        watchGoPhase();
}

void StopZone::watchWaiting() {
    const bool standing = car().currentSpeed <= 0;
    const bool proper = standing && (rules_.needsNeutral ? inNeutralWithBrake() : car().breakon);
    // Moving off does not take this back; only leaving the zone does.
    if (proper && rules_.allowsRightTurn)
        referee().Rightturn = true;
    mytimer6 = standing && !proper ? mytimer6 - deltaTime() : kTimeToShift;
    if (mytimer6 < 0) {
        mytimer6 = kTimeToShift;
        report(RoadFault::WaitedInGear);
    }
}

void StopZone::watchGoPhase() {
    mytimer20 = signalPhase() == valueOf(CollName2) ? mytimer20 - deltaTime() : rules_.patience;
    if (mytimer20 < 0) {
        mytimer20 = rules_.patience;
        report(RoadFault::DawdledAtGreen);
    }
}

float GamjumLinecollider1::signalPhase() const {
    return UpC->materials.front()->textureOffset.y;
}

} // namespace rw
