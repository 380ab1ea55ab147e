// Skid marks, smoke and screech.
#pragma once

#include "engine/physics/wheel.hpp"
#include "engine/render/particles.hpp"

namespace rw {
class DrivenCar;
class Script;
} // namespace rw

namespace rw::content {

struct Rig;

/// Black rubber that lies on the road. Its texture runs across the mark, with clear margins.
MaterialPtr skidMaterial();
/// The scene's one mesh of marks and one smoke emitter, made on the first call. Returns the smoke.
ParticleSystem& sceneTyreEffects(Scene& scene);

/// For the wheels of a rig's model.
void addWheelSkidmarks(const Rig& rig);
/// For a wheel of the motorbike.
Script& addBikeSkidmarks(Wheel& wheel, bool back);
/// For the wheels of a traffic car that the player may take. Its Body must be on the script's object.
void addTrafficSkidmarks(DrivenCar& car, std::span<const Ref<Wheel>> wheels);

} // namespace rw::content
