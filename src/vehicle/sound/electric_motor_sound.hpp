#pragma once

#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/script.hpp"

namespace rw {

/// The hum, whine and wind of an electric car: loops whose volume and pitch follow one speed.
class ElectricMotorSound final : public Script {
public:
    /// The keys' times are speeds.
    struct Layer {
        Ref<AudioSource> source;
        std::vector<Keyframe<float>> volume, pitch;
    };

    std::vector<Layer> layers;
    float currentSpeed = 0; ///< Speed units

    void onEnable() override;
    void onLateFrame() override;
};

} // namespace rw
