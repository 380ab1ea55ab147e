#include "cockpit/horn.hpp"

#include "engine/audio/audio_source.hpp"

namespace rw {
namespace {

constexpr float kOverturned = 60; ///< Degrees from upright
constexpr float kLift = 2;        ///< m

} // namespace

void Horn::press() {
    BBangMiddle->play();
    Object& car = *cockpit().CarPack;
    if (angleBetween(car.up(), kUp) >= kOverturned)
        car.setPose({car.position() + kUp * kLift, angleAxis(headingOf(car.forward()), kUp)});
}

void Horn::release() {
    BBangMiddle->stop();
    BBangEnd->play();
}

} // namespace rw
