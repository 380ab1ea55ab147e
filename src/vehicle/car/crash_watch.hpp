#pragma once

#include <vector>

#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {

class AudioSource;

/// Sounds a crash, and reports the two faults against traffic: hitting a car, and driving at one.
class CrashWatch final : public CarPart {
public:
    using CarPart::CarPart;

    std::vector<Ref<AudioSource>> CarCrash;
    float frontSensorSideDistance = 0; ///< m to the right of the car's middle
    float sensorLength = 10;           ///< m

    /// Looks for traffic close ahead.
    void Sensors();
    void hit(const Object& other);
};

} // namespace rw
