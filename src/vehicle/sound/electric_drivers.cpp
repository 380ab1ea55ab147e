/*
 * Works out the speed at which an electric motor is heard: each simulator eases towards a mark
 * above or below the car's own speed, and the controller feeds the faster of two.
 */
#include "vehicle/sound/electric_drivers.hpp"

#include "engine/input/input.hpp"

namespace rw::Quendal {
namespace {

constexpr float kHighestSpeed = 400; ///< Speed units

} // namespace

void CarSimulatorSample::onFrame() {
    if (input().pressed(Key::A))
        gasPedalPressing = true;
    if (input().released(Key::A))
        gasPedalPressing = false;

    if (gasPedalPressing ? speed <= kHighestSpeed : speed >= 0)
        speed =
            lerp(speed, imt->wholeSpeed() + (gasPedalPressing ? accelerationSpeed : -decelerationSpeed), deltaTime());
}

void DemoController::onFrame() {
    // Equal speeds feed nothing, and the motor keeps its last value.
    if (carSimulator->speed != carSimulator2->speed)
        feed(std::max(carSimulator->speed, carSimulator2->speed));
}

} // namespace rw::Quendal
