#include "vehicle/extras/parking_sensor.hpp"

#include "cockpit/gear_swich.hpp"
#include "common/tags.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"

namespace rw {
namespace {

bool isObstacle(const Collider& collider) {
    return collider.hasTag(tag::Untagged) || collider.hasTag(tag::AI);
}

} // namespace

void ParkingZone::onTriggerEnter(Collider& other) {
    if (!isObstacle(other))
        return;
    showMarks(false);
    if (imt2->lever() == gear_)
        Beep->play();
}

void ParkingZone::onTriggerStay(Collider&) {
    if (imt2->lever() != gear_ || !imt2->keyswnum)
        Beep->stop();
}

void ParkingZone::onTriggerExit(Collider& other) {
    if (isObstacle(other))
        clear();
}

// Also when it is switched off at speed: no exit would follow, and the warning would stay on.
void ParkingZone::clear() {
    if (Beep)
        Beep->stop();
    showMarks(true);
}

void ParkingZone::showMarks(bool shown) {
    for (const Ref<Object>* mark : {&Sensor3, &Sensor2, &Sensor1})
        if (*mark)
            (*mark)->setActive(shown);
}

} // namespace rw
