#pragma once

#include <array>
#include <vector>

#include "cockpit/indicator.hpp"
#include "common/lever.hpp"
#include "engine/audio/audio_source.hpp"
#include "vehicle/car/steering_wheel.hpp"

namespace rw {

class AICAR;
class AiCarEnterCol;
class CarCameraLookat;
class ChaseCamera;
class OrbitCamera;
class SpeedoMeter;

class SteeringWheelAI final : public SteeringWheel {};

/// How the player drives an AICAR: a lever, two pedals, a wheel, signals and three views. A scene has one, which goes
/// from car to car; its object is shown while it has one.
class TrafficCockpit final : public Script {
public:
    enum class Signal { Off, Left, Right, Hazards };

    Ref<SteeringWheelAI> imt3;
    Ref<ui::Slider> slider;
    std::array<Ref<ui::Text>, 4> letters; ///< P, R, N, D
    Color selectedColor, idleColor;
    Ref<Object> PersonBtn; ///< Gets out; shown in P.
    Ref<ui::Image> AccelBTn, BrakeBTn;
    Ref<ui::Text> speedtext;
    Ref<SpeedoMeter> speedometer;
    Indicator arrow1, arrow2, arrowD; ///< Left, right, hazards.
    Ref<AudioSource> ButtonGear, ButtonGearR, ArrowSound, BBangMiddle, BBangEnd;
    std::vector<Ref<AudioSource>> CarCrash;
    Ref<ChaseCamera> UpCamera;
    Ref<OrbitCamera> orbitCamera;
    Ref<CarCameraLookat> GOLookatCamera;
    std::vector<Ref<Object>> pauseMenu;
    float speedFactorN = 60; ///< The speed at which steering is halved.
    float downForce = 12;    ///< N for each unit of speed

    void take(AiCarEnterCol& door, float topSpeed);
    /// Leaves the car with its brakes on.
    void release();
    void crash();
    Lever lever() const { return Lever(int(slider->value())); }

    // Controls
    void ValueChangeCheck();
    void accelenter();
    void accelexit();
    void brakeenter();
    void brakeexit();
    void SWCamera() { showView((SWCameraV + 1) % 3); }
    void Bangenter();
    void BangEnd();
    void AllowL() { toggleSignal(Signal::Left); }
    void AllowR() { toggleSignal(Signal::Right); }
    void AllowD() { toggleSignal(Signal::Hazards); }
    void ExitAICar();
    void pause() { setPaused(true); }
    void continuebtn() { setPaused(false); }
    void playagainbtn();
    void homebtn();
    void escapebtn() { game().quit(); }

    void onFrame() override;
    void onPhysicsStep() override;

private:
    void readKeys();
    void steer();
    void drive();
    void showLever();
    void showView(int view);
    void setPaused(bool paused);
    void toggleSignal(Signal signal);
    void setSignal(Signal signal);
    void blink(bool lit);
    float idleInput() const;

    Ref<AiCarEnterCol> door_;
    Ref<AICAR> car_;
    float carspeed = 0;        ///< Speed units below which the motor pushes.
    float MotorInputTouch = 0; ///< -1..1
    float MotorCo = 0;         ///< The share of that input that reaches the wheels.
    bool acceleratorHeld = false;
    bool breakon = false; ///< The brake pedal is down.
    int SWCameraV = 0;    ///< 0 chase, 1 orbit, 2 roadside.
    Signal signal_ = Signal::Off;
};

} // namespace rw
