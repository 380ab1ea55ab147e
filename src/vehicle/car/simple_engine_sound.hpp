#pragma once

#include <vector>

#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {

class AudioSource;

/// The engine of the everyday cars: one loop, whose pitch climbs an octave through each band of speed.
class SimpleEngineSound final : public CarPart {
public:
    using CarPart::CarPart;

    Ref<AudioSource> EngAudioAcces;
    std::vector<float> gearRatio; ///< The speeds at which the bands end, rising.

    void update();
};

} // namespace rw
