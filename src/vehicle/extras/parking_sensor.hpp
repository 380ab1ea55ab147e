#pragma once

#include "common/lever.hpp"
#include "engine/scene/script.hpp"

namespace rw {

class AudioSource;
class GearSwich;

/// A trigger zone on the car. While an obstacle is in it, its marks are hidden; one that enters it in the zone's own
/// gear sets off the beep.
class ParkingZone : public Script {
public:
    Ref<GearSwich> imt2;
    Ref<AudioSource> Beep;
    Ref<Object> Sensor1, Sensor2, Sensor3; ///< Distance marks; each may be empty.

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onDisable() override { clear(); }

protected:
    explicit ParkingZone(Lever gear) : gear_(gear) {}

private:
    void showMarks(bool shown);
    void clear();

    Lever gear_;
};

class ParkingSensor final : public ParkingZone {
public:
    ParkingSensor() : ParkingZone(Lever::R) {}
};

class ParkingSensorFRont final : public ParkingZone {
public:
    ParkingSensorFRont() : ParkingZone(Lever::D) {}
};

} // namespace rw
