/*
 * Turns both needles on each update, but rewrites the two texts only when the whole-number speed
 * has changed. The cockpit's SpeedCom holds the number last shown.
 */
#include "cockpit/speed_display.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/graphics.hpp"
#include "vehicle/car/car_controle_script_android.hpp"
#include "vehicle/extras/gauges.hpp"

namespace rw {
namespace {

constexpr float kNeedleSwing = 120; ///< Degrees to either side of straight up.
constexpr float kIdlePower = 0.1f, kFullPower = 0.8f;
constexpr float kPowerEasing = 4; ///< 1/s

void point(Object& needle, float share) {
    // A share of 0 gives 120 degrees, 0.5 gives 0 and 1 gives -120.
    needle.setLocalEulerAngles({0, 0, lerp(kNeedleSwing, -kNeedleSwing, share)});
}

} // namespace

void SpeedDisplay::turnNeedles() {
    const CarControleScriptAndroid& car = this->car();
    const float load = car.NAccelenter ? 1 : std::abs(car.MotorCo * car.MotorInputTouch);
    // With the key on, half load aims at 0.45, midway between idle and full power; with it off,
    // the needle sinks to 0.
    power_ = lerp(power_, cockpit().keyswnum ? lerp(kIdlePower, kFullPower, load) : 0, kPowerEasing * deltaTime());
    point(*powerNeedle, power_);
    point(*speedNeedle, length(car.Velocity) / SpeedoMeter::kFullScale);
}

void SpeedDisplay::update() {
    turnNeedles();
    const int speed = int(car().currentSpeed);
    // The new speed is stored as the old one is read. 54.2 and 54.9 both count as 54.
    if (speed == std::exchange(cockpit().SpeedCom, speed))
        return;
    speedtext->setText(std::to_string(speed));
    dashboard->text = speedtext->text();
}

} // namespace rw
