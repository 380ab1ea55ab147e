#pragma once

#include <array>

#include "cockpit/gear_swich.hpp"
#include "engine/animation/inverse_kinematics.hpp"

namespace rw {

class Character;
class InteractionCar;
class SteeringWheel;

/// Who is in the driver's seat: the walk to the car as a drive begins, getting out, and getting back in.
class DriverSeat final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    Ref<Object> CarInPerson; ///< The seated figure.
    // These three are empty where the driver cannot get out.
    Ref<Character> driver;
    Ref<InteractionCar> door;
    Ref<Object> approach; ///< Where the opening walk begins.
    Ref<Object> PauseBTn;
    bool startsSeated = false;

    void getOut();
    void getIn();
    /// The driver's door has been told to open or to shut.
    void flipDoor();

    void onStart() override;

private:
    void walkUp();
    void PersonChange();
    void PoutChk();
    void sitDown();
    void keepAttendantAside(bool aside);
};

/// Keeps a seated figure's hands on the steering wheel, as far round as they can follow it.
class SteeringHands final : public Script {
public:
    Ref<SteeringWheel> wheel;
    Pose hub;                 ///< Of the wheel when straight, in this object's space.
    float radius = 0.17f;     ///< m
    std::array<Limb, 2> arms; ///< Left, right.

    /// In this object's space. `side` is -1 for the left hand and 1 for the right.
    Vec3 wrist(float side, float wheelAngle) const;

    void onLateFrame() override;

private:
    float angle_ = 0; ///< Degrees
};

} // namespace rw
