// A car for exhibits to be shown on.
#pragma once

#include "content/cars/car_model.hpp"
#include "content/scenes/practice/exhibits.hpp"
#include "engine/physics/wheel.hpp"
#include "vehicle/extras/wheel_drive.hpp"
#include "world/practice/practice_car.hpp"

namespace rw::content {

struct TestCar {
    Object& object;
    PracticeCar& script;
    WheelDrive& drive;
    CarSlot slot;
    PerWheel<Ref<Wheel>> wheels;
    CarModel model;
};

/// Makes a body into the stage's vehicle, with a speedometer on the screen.
PracticeCar& addPracticeCar(const Stage& stage, Body& body);
/// A model on WheelDrive, standing on `ground`, with its engine running. It has no camera and leaves no marks.
TestCar addTestCar(const Stage& stage, CarSlot slot, const Pose& ground);
void addSkidmarks(const TestCar& car);
void addChaseCamera(const Stage& stage, const TestCar& car);

} // namespace rw::content
