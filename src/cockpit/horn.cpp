/*
 * Sounds the horn from press to release, and each press also tests whether the car needs righting.
 */
#include "cockpit/horn.hpp"

#include "engine/audio/audio_source.hpp"

namespace rw {
namespace {

constexpr float kOverturned = 60; ///< Degrees from upright
constexpr float kLift = 2;        ///< m

} // namespace

void rightIfOverturned(Object& car) {
    // Only the heading is kept, so roll and pitch are gone; a lean of 59 degrees changes nothing.
    if (angleBetween(car.up(), kUp) >= kOverturned)
        car.setPose({car.position() + kUp * kLift, angleAxis(headingOf(car.forward()), kUp)});
}

void Horn::press() {
    BBangMiddle->play();
    rightIfOverturned(*cockpit().CarPack);
}

void Horn::release() {
    BBangMiddle->stop();
    BBangEnd->play();
}

} // namespace rw
