// What tells an ElectricMotorSound how fast to sound, for the player's car and for one from the traffic.
#pragma once

#include "vehicle/driven_car.hpp"
#include "vehicle/sound/electric_motor_sound.hpp"

namespace rw::Quendal {

/// A speed that runs ahead of the car's while one accelerator is held, and falls behind it otherwise.
class CarSimulatorSample : public Script {
public:
    explicit CarSimulatorSample(DrivenCar& car) : imt(car) {}

    Ref<DrivenCar> imt;
    float accelerationSpeed = 1000; ///< Speed units above the car's that it makes for.
    float decelerationSpeed = 1200; ///< Likewise below.

    bool gasPedalPressing = false;
    float speed = 0; ///< Speed units

    void onPointerDownRaceButton() { gasPedalPressing = true; }
    void onPointerUpRaceButton() { gasPedalPressing = false; }

    void onFrame() override;
};

class CarSimulatorSampleAI final : public CarSimulatorSample {
public:
    using CarSimulatorSample::CarSimulatorSample;
};

/// Feeds the first electric motor below its object.
class MotorFeed : public Script {
public:
    void onStart() override { allChildren = object().getAllInTree<ElectricMotorSound>(); }

protected:
    void feed(float speed) { allChildren.at(0)->currentSpeed = speed; }

private:
    std::vector<Ref<ElectricMotorSound>> allChildren;
};

/// The faster of two simulators is heard.
class DemoController final : public MotorFeed {
public:
    Ref<CarSimulatorSample> carSimulator;  ///< Of the touch pedal.
    Ref<CarSimulatorSample> carSimulator2; ///< Of the slide pedal.

    void onFrame() override;
};

class DemoControllerAI final : public MotorFeed {
public:
    Ref<CarSimulatorSampleAI> carSimulatorAI;

    void onFrame() override { feed(carSimulatorAI->speed); }
};

} // namespace rw::Quendal
