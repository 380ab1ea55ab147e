#pragma once

#include <vector>

#include "engine/scene/script.hpp"
#include "vehicle/sound/engine_layers.hpp"

namespace rw {

class Wheel;

/// A layered engine sound that follows one wheel through an imaginary automatic gearbox. It moves nothing.
class GearedEngineSound : public Script {
public:
    /// Turns per minute of the wheel for each sound unit, in a gear of ratio 1.
    static constexpr float kWheelRpmPerUnit = 3;

    EngineLayers layers;
    std::vector<Ref<Wheel>> Fly;  ///< The car's wheels.
    std::vector<float> gearRatio; ///< Falling; the first gear comes first.
    float gearUpRPM = 620;        ///< Sound units
    float gearDownRPM = 300;      ///< Sound units

    float engineRPM = 0; ///< Sound units
    int currentGear = 0; ///< Index into gearRatio.

    void onEnable() override { layers.play(); }
    void onFrame() override;

protected:
    /// Which of Fly the engine is geared to.
    virtual int wheelIndex() const = 0;
    /// Sets engineRPM for this frame.
    virtual void runEngine() { engineRPM = std::abs(speedIn(currentGear)); }
    /// A gear was selected, be it the same one.
    virtual void onShift() {}

private:
    /// Below zero when reversing.
    float speedIn(int gear) const;
    void select(int gear);
    void AutoGears();
};

/// The engine of a traffic car.
class EngineSoundAI final : public GearedEngineSound {
    int wheelIndex() const override { return 1; }
};

} // namespace rw
