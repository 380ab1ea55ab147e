/*
 * Carries the state of body and wheels over to the readout, the lamps and the tracks, and the
 * steering picture's angle to the wheels. The scripts never call one another. Lamps and tracks
 * read what was last set or measured on the Wheel objects.
 */
#include "world/practice/practice_car.hpp"

#include <utility>

#include "engine/physics/wheel.hpp"
#include "engine/ui/graphics.hpp"
#include "vehicle/car/car_controle_script_android.hpp"
#include "vehicle/extras/direksiyon_android.hpp"
#include "vehicle/tyres/skidmarks.hpp"

namespace rw {
namespace {

constexpr float kRollingRpm = 5;
constexpr float kTrackSpacing = 0.3f; // m
constexpr float kFaintestTrack = 0.3f;

} // namespace

float PracticeCar::exactSpeed() const {
    return body->speed() * kSpeedUnitsPerMps;
}

void PracticeCar::onFrame() {
    if (const int speed = int(wholeSpeed()); std::exchange(shownSpeed_, speed) != speed)
        readout->setText(std::to_string(speed));
}

void PracticeFittings::onStart() {
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        modelWheels[i]->setParent(wheels[i]->object().children().front(), Object::Keep::LocalPose);
        modelWheels[i]->setLocalPosition({});
    }
}

void PracticeFittings::onFrame() {
    const Wheel& rear = *wheels.back();
    const bool rollsForward = wheels.front()->rpm() > kRollingRpm;
    // Negative torque brakes while the front wheel still rolls forward and reverses after that: at
    // 40 rpm it lights the brake lamps, at 3 rpm the reversing lamps.
    brakeLamps->setActive(rear.brakeTorque > 0 || (rear.motorTorque < 0 && rollsForward));
    reverseLamps->setActive(rear.motorTorque < 0 && !rollsForward);
}

void PictureSteering::onFrame() {
    // An angle of 0 writes nothing, so another script's steering stands.
    if (const float angle = picture->EgimiAl(); angle != 0)
        for (const Ref<Wheel>& wheel : steered)
            wheel->steerAngle = -angle / ratio;
}

void TrackRecorder::onPhysicsStep() {
    const std::optional<WheelContact>& contact = object().get<Wheel>()->contact();
    if (!contact) {
        // Forgetting the last mark in the air keeps the next one from being joined to it across
        // the gap.
        last_ = Zorvik2::kNoTrail;
    } else if (distance(contact->point, lastPoint_) > kTrackSpacing) {
        const float slip = std::abs(contact->forwardSlip) + std::abs(contact->sidewaysSlip);
        lastPoint_ = contact->point;
        last_ = marks->AddSkidMark(contact->point, contact->normal, kFaintestTrack + slip, last_);
    }
}

} // namespace rw
