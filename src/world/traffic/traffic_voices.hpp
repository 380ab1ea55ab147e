// The sound of the traffic.
#pragma once

#include <vector>

#include "engine/scene/script.hpp"

namespace rw {

class AICAR;
class AudioSource;

/// Every traffic vehicle's engine loop, in a scene. Vehicles are added as they are built.
struct TrafficEngines {
    struct Engine {
        Ref<AICAR> car;
        Ref<AudioSource> sound; ///< On the vehicle, looped, silent until chosen.
    };

    explicit TrafficEngines(Scene&) {}

    std::vector<Engine> engines;
};

/// Lets only the few vehicles nearest to its object be heard, so that a town full of traffic costs the mixer a handful
/// of voices. It goes where the player does.
class TrafficVoices final : public Script {
public:
    std::size_t voices = 3;
    float reach = 45;        ///< m beyond which no vehicle is heard
    float pollEvery = 0.25f; ///< s
    float idlePitch = 1, fullPitch = 1.9f;
    float fullSpeed = 60; ///< km/h at which the pitch is highest

    void onFrame() override;
    void onDisable() override;

private:
    void choose();
    bool audible(const TrafficEngines::Engine& engine) const;
    void silence(const TrafficEngines::Engine& engine);

    std::vector<TrafficEngines::Engine> heard_;
    float untilPoll_ = 0; ///< s
};

} // namespace rw
