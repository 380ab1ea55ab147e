#pragma once

#include "engine/render/camera.hpp"
#include "engine/ui/graphics.hpp"
#include "vehicle/bike/bike_control.hpp"

namespace rw::Zorvik2 {

struct BikeUIClass {
    Ref<Object> tachometerNeedle;
    Ref<Object> barShiftGUI; ///< The nitro bar; it is scaled along x.
    Ref<ui::Text> speedText, GearText;
    Color forwardColor, reverseColor; ///< Of the gear.
};

/// The motorbike's camera, its gauges, and the handlers of its buttons.
class BikeCamera final : public Script {
public:
    Ref<Object> target;  ///< The bike's body.
    float smooth = 0.3f; ///< s in which it swings in behind
    float distance = 5;  ///< m
    float height = 1;    ///< m; of the point that it aims at, above the bike
    float Angle = 20;    ///< Degrees of pitch
    BikeUIClass BikeUI;
    LayerMask lineOfSightMask; ///< What it will not go behind.
    int Switch = 0;            ///< 0 is the chase view; the bike's viewpoints follow.

    void BikeAccelForward(float amount) { bikeScript->accelFwd = amount; }
    void BikeAccelBack(float amount) { bikeScript->accelBack = amount; }
    void BikeSteer(float amount) { bikeScript->steerAmount = amount; }
    void BikeHandBrake(bool held) { bikeScript->brake = held; }
    void BikeShift(bool held) { bikeScript->shift = held; }
    void CameraSwitch();
    void PoliceLightSwitch();
    /// Stands the bike up again.
    void RestBike();
    /// Changes to another bike, in the chase view.
    void follow(Object& bike);

    void onStart() override;
    void onLateFrame() override;

private:
    void ShowBikeUI();
    void chase();
    float AdjustLineOfSight(Vec3 point, Vec3 direction) const;

    Ref<BikeControl> bikeScript;
    Ref<Camera> camera_;
    float yVelocity = 0; ///< Degrees/s
    float restTime = 0;  ///< s until the bike may be stood up again
    int PLValue = 2;     ///< The police switch: 0 off, 1 on, 2 before it has seen any lights.
};

/// Hands the controls and the camera to one of several bikes.
class BikeSwitch final : public Script {
public:
    std::vector<Ref<Object>> Bikes;
    Ref<Object> MyCamera;

    void CurrentBikeActive(int index);
};

} // namespace rw::Zorvik2
