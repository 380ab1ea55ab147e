/*
 * Raises traffic faults on the car in two independent ways: Sensors casts a ray ahead of a rolling
 * car, and hit handles a collision, which may also sound a crash.
 */
#include "vehicle/car/crash_watch.hpp"

#include "common/tags.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/physics_world.hpp"
#include "vehicle/car/steering_wheel.hpp"

namespace rw {
namespace {

constexpr float kStraightAhead = 10; ///< Degrees of the on-screen wheel
constexpr float kRollingSpeed = 2;
constexpr float kAudibleSpeed = 5;

} // namespace

void CrashWatch::Sensors() {
    const CarControleScriptAndroid& car = this->car();
    // Braking or steering away counts as reacting, so neither is a fault.
    if (car.breakon || car.currentSpeed < kRollingSpeed || std::abs(car.imt3->wheelAngle) >= kStraightAhead)
        return;
    const Vec3 origin = object().position() + object().right() * frontSensorSideDistance;
    const auto ahead = physics().raycast(origin, object().forward(), sensorLength);
    if (ahead && ahead->object->hasTag(tag::AI))
        car.onFault.raise(Penalty::Tailgating);
}

void CrashWatch::hit(const Object& other) {
    const bool sounding = std::ranges::any_of(CarCrash, [](const auto& source) { return source->isPlaying(); });
    if (car().currentSpeed > kAudibleSpeed && !sounding) {
        AudioSource& crash = *random().pick(CarCrash);
        // Louder with speed: 0.5 at 30, 0.7 at 50.
        crash.volume = car().currentSpeed / 100 + 0.2f;
        crash.play();
    }
    // Independent of the sound: a slow touch is a fault too.
    if (object().hasTag(tag::MainCar) && other.hasTag(tag::AI))
        car().onFault.raise(Penalty::TrafficCrash);
}

} // namespace rw
