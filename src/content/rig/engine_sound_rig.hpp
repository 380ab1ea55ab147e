// Gives cars their running sound: the player's, and those of the traffic. For scene builders and templates.
#pragma once

#include <vector>

#include "common/car_slot.hpp"
#include "engine/scene/object.hpp"

namespace rw {
class AeroplaneAudio;
class CarControleScriptAndroid;
class DrivenCar;
class Wheel;
namespace ui {
class Control;
}
} // namespace rw

namespace rw::content {

/// The two forms of the accelerator, which an electric motor's sound listens to.
struct Accelerators {
    Ref<ui::Control> touch, slide;
};

/// The hidden object that is to be shown while the engine runs: a layered engine or an electric motor. Empty for the
/// slots that have the single loop, and for the Ion, whose sound is the turbine.
Ref<Object> addRunningSound(Object& parent, CarControleScriptAndroid& car, CarSlot slot,
                            const Accelerators& accelerators);
/// The turbine, on the car's own object. It is enabled for the Ion; hovering enables it for others.
AeroplaneAudio& addTurbineSound(CarControleScriptAndroid& car, CarSlot slot, Ref<Object> spoiler = {});

struct TrafficEngine {
    CarSlot voice = CarSlot::Lumo;  ///< The model whose engine it has.
    std::vector<Ref<Wheel>> wheels; ///< At least two; the engine follows the second.
    float topSpeed = 150;           ///< Speed units
};

/// Both are heard while the object that they return, a child of the car, is active. It is so at first.
Object& addTrafficEngineSound(Object& car, const TrafficEngine& engine);
Object& addTrafficMotorSound(DrivenCar& car, Ref<ui::Control> accelerator = {});

} // namespace rw::content
