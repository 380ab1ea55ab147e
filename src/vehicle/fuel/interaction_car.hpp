#pragma once

#include "world/walking/interactive_object.hpp"

namespace rw {

class AudioSource;
class CameraOrbitCenterInfo;
class CarDoor;
class FuelTank;
class GearSwich;

/// The two things that a character does with the player's car: the driver's way in and out, and the attendant's fill.
class InteractionCar final : public InteractiveObject {
public:
    Ref<GearSwich> imt2;    ///< The cockpit.
    bool GasWorker = false; ///< This is the filler, not the door.

    // The door
    Ref<CarDoor> frontLeftDoor;
    Ref<CameraOrbitCenterInfo> cameraCenter;
    Ref<Collider> bc; ///< The trigger by which it is found.

    // The filler
    Ref<FuelTank> tank;
    bool MoveWorker = false; ///< Fills only half the tank.
    Ref<AudioSource> fuelSound, fuelEndSound;
    Ref<Object> nozzle; ///< In the attendant's hand while he works.

    /// Has the character ride with the car.
    void carry(Character& character);

    void StartGoToInteraction(Character& character) override;
    void ReachInteraction(Character& character) override;
    void InterruptInteraction(Character& character) override;

    void onFrame() override;

private:
    void watchBelt();
    void perchk();
    void FillFuel();
    void flow();
    void ReturnAni();

    Ref<Character> attendant_;
    bool Duration = false; ///< Fuel flows.
};

/// The clips' triggers.
namespace boarding {
inline constexpr std::string_view kInUpright = "GetInVehicle", kInLow = "GetInVehicle2", kOut = "GetOutVehicle";
inline constexpr std::string_view kInNoDoor = "GetInVehicle_NoDoor", kOutNoDoor = "GetOutVehicle_NoDoor";
inline constexpr std::string_view kRefuel = "GetInVehicleR", kRefuelEnd = "GetInVehicleR_Back";
} // namespace boarding

} // namespace rw
