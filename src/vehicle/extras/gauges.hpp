#pragma once

#include "engine/scene/script.hpp"

namespace rw {

class Body;

/// Turns the needle of a speedometer.
class SpeedoMeter final : public Script {
public:
    static constexpr float minAngle = 44;       ///< Degrees at rest.
    static constexpr float maxAngle = -226.48f; ///< Degrees at full scale.
    static constexpr float kFullScale = 100;    ///< m/s

    Ref<Body> RGBDY;   ///< The car's body.
    Ref<Object> rectT; ///< The needle.

    void onFrame() override;
};

/// Keeps a shadow that lies in its object's xy plane level, at a fixed height, in line with a car.
class CarShadow final : public Script {
public:
    Ref<Object> car;
    float heightS = 0; ///< m in the world

    void onPhysicsStep() override;
};

} // namespace rw
