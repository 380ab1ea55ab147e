// A car of the traffic. It steers for the next waypoint of a loop, pushes with a fixed torque, and brakes for what one
// ray sees. It knows nothing of lights or lanes: walls and zones along the road tell it the rest.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/physics_world.hpp"
#include "engine/physics/wheel.hpp"
#include "engine/render/material.hpp"
#include "vehicle/driven_car.hpp"
#include "world/traffic/lane_code.hpp"

namespace rw {

class MeshRenderer;

/// m². Traffic appears, and is put right after a crash, no closer to the player than this: about 114 m.
inline constexpr float kOutOfSightSquared = 13000;

class AICAR final : public DrivenCar {
public:
    enum class Driver { Traffic = 0, Player = 1, Parked = 3 };
    enum class Truck {
        None = 0,
        EightWheels = 1, ///< Two steered axles and two driven ones behind.
        SixWheels = 2,
    };
    enum class Ray { Off = 0, Long = 1, Short = 2 };

    // Kind
    Driver AICarDrive = Driver::Traffic;
    bool Bus = false;
    Truck DumpTruck = Truck::None;
    bool RingWay = false;    ///< It brakes with a fixed torque, however far off the obstacle is.
    bool bugatti = false;    ///< Its brake lamp is an object to show, not a material to swap.
    bool WheelArrow = false; ///< Its wheel meshes spin the other way.
    int LeftTurnCar = 0;     ///< Only 0 and 14 signal left.

    // Path and steering
    std::vector<Ref<Object>> path; ///< The loop, in driving order.
    std::size_t currentPathObj = 0;
    float distFromPath = 10;   ///< m within which a waypoint is reached
    float maxSteer = 15;       ///< Degrees, for a waypoint square to the side
    Ref<Object> BusNtransform; ///< The frame that a bus steers by.
    Ref<Object> MainCar;       ///< Where the player is.

    // Drive
    float maxTorque = 80;    ///< N·m on each driven wheel
    float topSpeed = 200;    ///< km/h above which the torques are left alone
    float currentSpeed = 0;  ///< Whole km/h
    float currentSpeedB = 0; ///< Speed units; only while the player drives
    Vec3 centerOfMass;
    Ref<Body> RGBDY;
    Ref<Wheel> WheelFL, WheelFR, WheelRL, WheelRR;
    Ref<Wheel> WheelFL2, WheelFR2, WheelRL2, WheelRR2; ///< On trucks.
    Ref<Object> wheelFLTrans, wheelFRTrans, wheelRLTrans, wheelRRTrans;
    Ref<Object> wheelFLTrans2, wheelFRTrans2, wheelRLTrans2, wheelRRTrans2;
    bool SlowZone = false;
    Ref<Object> Busstop; ///< The wall that holds a bus. A stop with a child of this name lends it its own.

    // Sensor
    float sensorLength = 20;           ///< m
    float frontSensorSideDistance = 0; ///< m to the right; it sweeps
    Ray stopchk = Ray::Off;
    bool isBraking = false;

    // Lamps
    Ref<Object> bugattiBrake;
    Ref<MeshRenderer> brakingMesh;
    MaterialPtr idleBrakeLight, activeBrakeLight;
    bool BrakVar = false; ///< The brake lamp is lit.
    Ref<Object> LensFL, LensFR, LensRL, LensRR;
    bool arrowlightOnOff = false; ///< It is in a signalling zone.
    bool ArrowZone = false;       ///< That zone gave the code itself, and does not ask it to ease off.
    LaneCode AICarLightColName = LaneCode::None;

    float exactSpeed() const override { return currentSpeedB; }
    float wholeSpeed() const override { return currentSpeed; }
    bool drivenByPlayer() const override { return AICarDrive == Driver::Player; }

    void AIMove();
    void Move();
    void GetSteer();
    void Sensors();
    void BrakingEffect();
    void BusCol();
    void allowlightL1() { light(LensFL, LensRL, false); }
    void allowlightL2() { light(LensFL, LensRL, true); }
    void allowlightR1() { light(LensFR, LensRR, false); }
    void allowlightR2() { light(LensFR, LensRR, true); }

    void stopBlinkers();
    void turnWheelMeshes();
    /// The four, and a truck's second driven axle.
    std::vector<Ref<Wheel>> brakedWheels() const;
    /// Steers the front axle, and a truck's second one with it; degrees, positive to the right.
    void steerFront(float left, float right);
    /// Steers for the waypoint nearest to where it now stands.
    void rejoinLoop();
    /// Whether it is too close to the player to appear or vanish unnoticed.
    bool inSight() const;

    void onEnable() override;
    void onFrame() override;
    void onDisable() override;
    void onTriggerEnter(Collider& zone) override;
    void onTriggerExit(Collider& zone) override;
    void onCollisionEnter(const Collision& collision) override;

private:
    enum class Axles { Main, All };

    bool isTruck() const { return DumpTruck != Truck::None; }
    void setTorques(Axles axles, float motor, float brake);
    void releaseBrakes(Axles axles, float share);
    void returnToStart();

    void chooseRay();
    Vec3 rayOrigin() const;

    static void light(const Ref<Object>& front, const Ref<Object>& rear, bool lit);
    void startBlinker();
    void enterSignalZone(const Collider& zone);
    void leaveZones();

    std::size_t BackUpcurrentPathObj = 0; ///< The waypoint and the pose that it had when it was enabled.
    Pose backUpPose_;
    float spinAngle = 0;      ///< Degrees
    bool arrowlight1 = false; ///< The blinker may start.
};

} // namespace rw
