// What joins the proving ground's simple vehicles to the things that are shown on them.
#pragma once

#include <array>
#include <vector>

#include "vehicle/driven_car.hpp"
#include "vehicle/tyres/mark_ring.hpp"

namespace rw {

namespace ui {
class Text;
}
class Body;
class DireksiyonAndroid;
class Skidmarks_Ori;
class Wheel;

/// On the body of a vehicle that something else drives: tells its speed to cameras, sounds and the screen.
class PracticeCar final : public DrivenCar {
public:
    Ref<Body> body;
    Ref<ui::Text> readout;

    float exactSpeed() const override;
    bool drivenByPlayer() const override { return true; }

    void onFrame() override;

private:
    int shownSpeed_ = 0;
};

/// Hangs a model's wheels on the hubs that WheelDrive creates, and lights its lamps. It starts after WheelDrive.
class PracticeFittings final : public Script {
public:
    std::array<Ref<Wheel>, 4> wheels;
    std::array<Ref<Object>, 4> modelWheels;
    Ref<Object> brakeLamps, reverseLamps;

    void onStart() override;
    void onFrame() override;
};

/// Steers by the picture of a wheel whenever that is turned. It runs after WheelDrive.
class PictureSteering final : public Script {
public:
    Ref<DireksiyonAndroid> picture;
    std::vector<Ref<Wheel>> steered;
    float ratio = 8; ///< Degrees of the picture for each of the road wheels.

    void onFrame() override;
};

/// On a Wheel's object: draws its track, the darker the more it slips.
class TrackRecorder final : public Script {
public:
    Ref<Skidmarks_Ori> marks;

    void onPhysicsStep() override;

private:
    int last_ = Zorvik2::kNoTrail;
    Vec3 lastPoint_;
};

} // namespace rw
