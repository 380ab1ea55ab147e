/*
 * Animates the driver's door as a routine that sets its openness every frame, with a sound at
 * either end. Only one swing runs at a time, as play stops the previous one first.
 */
#include "cockpit/car_door.hpp"

#include "cockpit/gear_swich.hpp"

namespace rw {
namespace {

/// At that many seconds into getting in.
float openness(float time) {
    // Shut until 0.15 s, fully open from 0.6 to 1.6 s, and shut again at 2 s.
    return smoothStep(0.15f, 0.6f, time) - smoothStep(1.6f, CarDoor::kSwingTime, time);
}

} // namespace

void CarDoor::play(Motion motion) {
    stop();
    startRoutine(swing(motion));
}

void CarDoor::stop() {
    stopAllRoutines();
    // Shuts the door only if a swing was cut short.
    if (std::exchange(swinging_, false))
        pose(0);
}

Routine CarDoor::swing(Motion motion) {
    swinging_ = true;
    PlayOpenDoorSound();
    for (float time = 0; time < kSwingTime; time += deltaTime()) {
        // Getting out runs the curve backwards: 0.2 s in, it reads the openness for 1.8 s, which
        // is half.
        pose(openness(motion == Motion::DoorIn ? time : kSwingTime - time));
        co_await nextFrame();
    }
    // The loop can end before a frame lands exactly on shut.
    pose(0);
    swinging_ = false;
    // Deferred so that the routine is over before anyone is seated, since seating calls stop.
    after(0, "PlayCloseDoorSound", &CarDoor::PlayCloseDoorSound);
}

void CarDoor::PlayCloseDoorSound() {
    source->playOnce(doorCloseSound);
    // Still false while the driver is getting out, until DriverSeat::PoutChk sets it.
    if (imt->PersonOutChk)
        imt->CarChk();
}

} // namespace rw
