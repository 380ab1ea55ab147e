// The parts that addDrivingScreen puts together.
#pragma once

#include "content/screens/driving_screen.hpp"

namespace rw::content {

/// The wheel goes on `wheelLayer` and the signal switches on `hud`.
SteeringControls addSteeringControls(Object& wheelLayer, Object& hud);
PedalControls addPedals(Object& hud);
GearControls addGearControls(Object& hud);
/// The dial, its needle and the readout, at the bottom of `hud`.
void addSpeedometer(Object& hud, Instruments& instruments);
/// The fuel mount goes on `fuelLayer` and the rest on `hud`.
Instruments addInstruments(Object& fuelLayer, Object& hud);

} // namespace rw::content
