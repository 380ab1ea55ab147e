// The dark studio in which the menu scenes show a car.
#pragma once

#include "content/cars/car_model.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"

namespace rw::content {

inline constexpr float kTurntableRadius = 3.3f; ///< m
/// What the studio's cameras look at: about the middle of a car.
inline constexpr Vec3 kStudioFocus{0, 0.55f, 0};

/// Builds light, floor and wall round the origin, and returns the turntable.
Object& buildStudio(Scene& scene);

/// Where a vehicle's own space lies on the turntable: centred, on its wheels, and scaled down if it would overhang.
void standOnTurntable(Object& holder, CarSlot slot);
/// A vehicle on the turntable. The motorbike, which has no panels, gives nothing back.
std::optional<CarModel> addStudioCar(Object& parent, CarSlot slot);
/// The chosen car in its stored paint, for the scenes that have it as a backdrop.
void addChosenCar(Object& turntable);

/// A cup that turns on a plinth.
void addTrophy(Object& plinth);

/// A long lens that keeps the car in view on any screen.
Camera& addStudioCamera(Object& object);
/// A camera's pose on a sphere round the focus. `aside` turns it to the left, so that the car shows to the right.
Pose studioViewpoint(float yaw, float pitch, float distance, float aside = 0);

/// Glows in its colour, whatever the light.
MaterialPtr glowMaterial(Color color, Blend blend = Blend::Opaque);

} // namespace rw::content
