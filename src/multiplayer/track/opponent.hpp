// What an opponent has besides its driver and its drivetrain.
#pragma once

#include <vector>

#include "multiplayer/track/car_ai_control.hpp"

namespace rw {

/// The target that one opponent chases. Each time that car touches it, it jumps to the next of "Point1", "Point2"...
class AICarTrack final : public Script {
public:
    /// Its name is this and its car's.
    static constexpr std::string_view kPrefix = "Tracker";

    int CurrentPoint = 1; ///< The waypoint of the next jump.

    void onStart() override;
    void onTriggerEnter(Collider& other) override;

private:
    Routine moveOn();

    std::string AICarName;
    std::vector<Pose> points_;
};

/// Backs its car out when it is stuck, and holds it back while another car is in its trigger.
class AICarBehaviour final : public Script {
public:
    static constexpr float kCappedSpeed = 15; ///< In the controller's unit.

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    Routine armLater();
    Routine reverse();
    bool minds(const Collider& other) const;

    Ref<Fenwild::Vehicles::Car::CarController> AICarController;
    Ref<Body> AICarRigidbody;
    bool CheckReverse = false; ///< Standing still counts as being stuck.
    float NormalTorque = 0, NormalSteering = 0, NormalTopspeed = 0;
};

/// Spins and steers a visible wheel, and stands it on the ground.
class AIWheelScript final : public Script {
public:
    Ref<Wheel> myWheelCollider;

    void onPhysicsStep() override;

private:
    float spin_ = 0; ///< Degrees
};

class OpponentLamps final : public Script {
public:
    Ref<Fenwild::Vehicles::Car::CarController> controller;
    Ref<Object> brake;

    void onFrame() override;
};

} // namespace rw
