#pragma once

#include <vector>

#include "vehicle/cameras/chase_camera.hpp"

namespace rw {

class CameraMoveFirstTime;
class CarControleScriptAndroid;

/// The player's chase camera. In the road test and in free driving it waits for its opening flight.
class Vantor_Camera final : public ChaseCamera {
public:
    explicit Vantor_Camera(CarControleScriptAndroid& car);

    Ref<CameraMoveFirstTime> flight; ///< Disabled until this camera starts it.
    bool StartGo = false;            ///< The opening flight has ended.

    /// Takes over from the flight, and shows what was held back for it.
    void FirstUiHiden();

    void onStart() override;

private:
    bool opensWithFlight() const;
    bool follows() const override;
    Quat wantedRotation() override;

    Ref<CarControleScriptAndroid> car_;
};

/// The opening flight, on the chase camera's object: from the first waypoint past the others, ever faster. The last
/// waypoint is moved to where the camera stood.
class CameraMoveFirstTime final : public Script {
public:
    Ref<Vantor_Camera> imt;
    std::vector<Ref<Object>> ToCamera; ///< The waypoints, which ride on the car while it settles.
    float LerpTime = 100;              ///< s after which it would cover any distance in one frame
    Ref<Object> CameraSW;              ///< The camera button, held back until the end.
    bool StopBrake = false;            ///< The flight has ended.

    void onEnable() override;
    void onFrame() override;

private:
    void posiout();
    void UpdateMove();
    void finish();

    std::size_t i = 0;         ///< The waypoint ahead.
    float currentLerptime = 0; ///< s flown
};

} // namespace rw
