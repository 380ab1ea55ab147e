#pragma once

#include "cockpit/gear_swich.hpp"
#include "playtest/pilot.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
class Character;
}

namespace rw::playtest {

/// A robot that can work a car, automatic or manual. Robots that drive derive from it:
///
///     Play play() override {
///         co_await getReady();
///         while (distance(position(), goal) > 3) {
///             steerTowards(goal);
///             holdSpeed(30);
///             co_await nextFrame();
///         }
///         co_await stop();
///     }
class Motorist : public Pilot {
public:
    GearSwich& cockpit();
    CarControleScriptAndroid& car() { return *cockpit().imt; }
    Vec3 position() { return car().object().position(); }
    /// The middle of the rear axle, about which the car turns.
    Vec3 rearAxle();
    float wheelbase(); ///< m

    // Pieces that run to their end. Each does nothing if its aim already holds.

    /// Belt, engine, parking brake and a forward gear; then feet off the pedals.
    Play getReady();
    Play fastenBelt();
    /// Leaves the brake held.
    Play startEngine();
    Play setParkingBrake(bool applied);
    /// With the brake held, and leaves it so. On a manual car D is first gear, and P is neutral.
    Play select(Lever lever);
    /// Works clutch and gear stick; 0 is neutral and 6 reverse.
    Play shift(int gear);
    /// Brakes to a standstill, and leaves the brake held.
    Play stop();

    // On foot, in the cars whose driver can get out.

    Character& walker();
    Play getOut();
    /// In a straight line. It also ends if the walker gets into a car on the way.
    Play walkTo(Vec3 goal);
    /// Towards a goal that may move, for as long as `goal` gives one, or until the walker gets into a car.
    Play walkAfter(std::function<std::optional<Vec3>()> goal, float timeout);
    Play getIn();

    // To be called in every frame for as long as they are to hold.

    /// Turns the on-screen wheel until the front wheels average this many degrees; positive is right.
    void steer(float roadWheelAngle);
    /// Takes the arc that brings the rear axle to the point, forwards or in reverse.
    void steerTowards(Vec3 point);
    /// In speed units, in the direction of the gear. A manual car is shifted up and down.
    void holdSpeed(float speed);

    enum class Foot { Off, Accelerator, Brake };
    void setFoot(Foot foot);
    void letGoOfWheel();

private:
    void turnWheelTo(float wheelAngle);
    /// False while a shift is under way.
    bool keepGearFitting();

    Ref<GearSwich> cockpit_;
    std::optional<Rect> wheel_; ///< px; set while a finger is on it
    float fingerAngle_ = 0;     ///< Degrees clockwise from the top of the wheel.
    std::optional<Play> shifting_;
};

} // namespace rw::playtest
