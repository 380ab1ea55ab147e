// What the grass beside a racing track does to a car.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/script.hpp"

namespace rw {

class CarControleScriptAndroid;
class Wheel;

/// Off the surface tagged "OutStreet", a tyre grips less and the grass drags at it: a car that runs wide loses time,
/// and one that brakes or turns there slides. Back on the track, each wheel has its own grip again.
class VergeGrip final : public Script {
public:
    /// The player's car, whose wheels are those of the model that it is given; an opponent names its own wheels.
    Ref<CarControleScriptAndroid> car;
    std::array<Ref<Wheel>, 4> wheels;
    float grip = 0.5f; ///< Of the friction that a tyre has on the track
    float drag = 0.1f; ///< Rolling resistance added, force over load

    void onPhysicsStep() override;
    void onDisable() override;

    /// A wheel's setting that others write too, such as the grip that the car changes once it moves: the grass
    /// changes whatever they last left, and gives that back.
    struct Adjusted {
        float own = 0;     ///< What it would be on the track.
        float written = 0; ///< What the grass made of it.
    };

private:
    struct OnGrass {
        Adjusted forward, sideways, rolling;
    };
    /// Empty until the car has its wheels.
    std::optional<std::array<Wheel*, 4>> currentWheels() const;
    void slowOnGrass(Wheel& wheel, std::optional<OnGrass>& kept) const;
    static void giveBack(Wheel& wheel, std::optional<OnGrass>& kept);

    std::array<std::optional<OnGrass>, 4> onGrass_; ///< For each wheel.
};

} // namespace rw
