#pragma once

#include "engine/scene/script.hpp"

namespace rw {

/// What cameras, sounds and tyre effects need to know of a car, be it the player's own or one taken from the traffic.
class DrivenCar : public Script {
public:
    /// In the game's speed unit, three times m/s; never negative.
    virtual float exactSpeed() const = 0;
    /// The same as a whole number, as the speedometer shows it.
    virtual float wholeSpeed() const { return roundHalfEven(exactSpeed()); }
    /// Whether the player is at its wheel.
    virtual bool drivenByPlayer() const = 0;
};

} // namespace rw
