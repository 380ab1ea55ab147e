// What the rig adds to a car's body: flames, light, needles, the reversing camera and the air brake.
#pragma once

#include "content/cars/car_model.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/lighting.hpp"
#include "vehicle/car/car_setup.hpp"

namespace rw::content {

enum class Flame { Nitro, Backfire };
/// Burns at every exhaust while it is shown. It starts hidden.
Object& addFlames(Object& parent, const CarDimensions& car, Flame kind);

/// The light that the headlamps throw on the road; it starts switched off.
std::vector<Ref<Light>> addHeadlightBeams(Object& parent, const CarDimensions& car);
/// The halo of a lit signal lamp at each place. It starts hidden.
Object& addSignalGlow(Object& parent, std::initializer_list<Vec3> places);

/// A needle on the dashboard's left (-1) or right (1) dial. It points up, and turns about its z axis.
Object& addDialNeedle(Object& speedDisplay, float side);

/// The picture of a camera on the tail, as a panel on the screen. The camera only draws while the panel is shown; it
/// starts hidden.
Object& addReversingView(Object& parent, const CarDimensions& car, Object& screen);

/// Hangs the model's spoiler from a new object on its hinge, which can tilt it however far it is raised.
Object& addSpoilerMount(CarModel& model);
/// Gives that mount the two states of an air brake.
Animator& addAirBrake(Object& mount, const CarSetup::AirBrake& states);

} // namespace rw::content
