/*
 * Runs two jobs through one interaction, chosen by GasWorker: a driver getting in and out, or the
 * attendant refuelling. For refuelling, ReachInteraction starts separate timers for the nozzle,
 * the flow and the end of his animation; onFrame then raises the level while Duration is set. For
 * boarding, the character is attached to the car and the camera orbits a point of the car until
 * InterruptInteraction reverses that. FuelTank sets MoveWorker before the job starts, and the fill
 * limit depends on it.
 */
#include "vehicle/fuel/interaction_car.hpp"

#include "cockpit/car_door.hpp"
#include "cockpit/driver_seat.hpp"
#include "cockpit/interface_hiding.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "vehicle/fuel/fuel_tank.hpp"
#include "vehicle/fuel/progress_bars.hpp"
#include "world/walking/character.hpp"
#include "world/walking/character_camera.hpp"
#include "world/walking/character_interaction.hpp"

namespace rw {
namespace {

constexpr float kOpenDoorSeatTime = 1.7f; // s
constexpr int kFastestBoarding = 2;       // Speed units

constexpr float kNozzleDelay = 1.4f, kFillDelay = 2.3f;    // s
constexpr float kFillRate = 0.11f;                         // Tanks a second
constexpr float kHalfJobTime = 7.5f, kWholeJobTime = 13;   // s, from empty
constexpr float kTimeSavedPerTank = 10, kGoHomeDelay = 10; // s

bool sitsUpright(CarSlot slot) {
    using enum CarSlot;
    return isOneOf(slot, {Vesper, Meridian, Bruiser, Pulse, Maverick});
}

} // namespace

void InteractionCar::onFrame() {
    if (!GasWorker)
        watchBelt();
    else if (Duration)
        flow();
}

void InteractionCar::watchBelt() {
    // Boarding opens only at a speed of 2 or less, but a fastened belt closes it at any speed.
    if (!imt2->safebeltsw && imt2->SpeedCom > kFastestBoarding)
        return;
    bc->setEnabled(!imt2->safebeltsw);
    interactionStartCollider->setEnabled(!imt2->safebeltsw);
}

void InteractionCar::StartGoToInteraction(Character& character) {
    InteractiveObject::StartGoToInteraction(character);
    // A trip home still pending from the last job must not fall into this one.
    cancelCalls("ReturnGasWorker");
    // The first match wins: a car with DoorChk set gets the doorless entry even if its seat is
    // upright.
    animatorTriggerStart = GasWorker                      ? boarding::kRefuel
                           : imt2->DoorChk                ? boarding::kInNoDoor
                           : sitsUpright(imt2->SaveData2) ? boarding::kInUpright
                                                          : boarding::kInLow;
}

void InteractionCar::ReachInteraction(Character& character) {
    if (GasWorker) {
        attendant_ = character;
        after(kNozzleDelay, "showNozzle", [this] { nozzle->show(); });
        // Half a job from a level of 0.2 lasts 7.5 - 2 = 5.5 s. The flow starts at 2.3 s and needs
        // about 2.7 s for the missing 0.3, so it ends at about 5 s, just before he leaves.
        after((MoveWorker ? kHalfJobTime : kWholeJobTime) - kTimeSavedPerTank * tank->level(), "ReturnAni",
              &InteractionCar::ReturnAni);
        after(kFillDelay, "FillFuel", &InteractionCar::FillFuel);
        return;
    }
    if (imt2->DoorChk)
        after(kOpenDoorSeatTime, "perchk", &InteractionCar::perchk);
    else
        frontLeftDoor->play(CarDoor::Motion::DoorIn);
    character.cameraController->ChangeOrbitCenter(*cameraCenter);
    carry(character);
}

void InteractionCar::carry(Character& character) {
    character.originalParent->setParent(&interactionStartCollider->object());
}

void InteractionCar::perchk() {
    // This may run from a timer, so the state is looked at again now.
    if (imt2->PersonOutChk)
        imt2->CarChk();
}

void InteractionCar::InterruptInteraction(Character& character) {
    // Both jobs free the interaction, but only a driver has a way out to play.
    isAvailable = true;
    if (GasWorker)
        return;
    character.animator->setTrigger(imt2->DoorChk ? boarding::kOutNoDoor : boarding::kOut);
    if (!imt2->DoorChk)
        frontLeftDoor->play(CarDoor::Motion::DoorOut);
    character.cameraController->ChangeOrbitCenter(*character.cameraCenter);
    character.interaction->state = CharacterInteraction::State::InterruptInteraction;
}

void InteractionCar::FillFuel() {
    Duration = true;
    fuelSound->play();
}

void InteractionCar::flow() {
    // The level is tested before it is raised, so half a job ends slightly above 0.5.
    if (tank->level() <= (MoveWorker ? 0.5f : 1))
        return tank->FuelBar->change(kFillRate * deltaTime());
    // Cleared first of all, so that the ending runs once.
    Duration = false;
    fuelSound->stop();
    fuelEndSound->play();
    imt2->GasFillChk = false;
    // Brings back the interface that FuelTank::sendAttendant hid.
    imt2->parts.hiding->setHidden(false);
    after(kGoHomeDelay, "ReturnGasWorker", [this] { tank->GasEnd(); });
}

// Comes from its own timer and does not wait for the flow, so a change to kFillRate or kFillDelay
// calls for a look at the job times too.
void InteractionCar::ReturnAni() {
    nozzle->hide();
    attendant_->animator->crossFade(boarding::kRefuelEnd, 0.1f);
    attendant_->interaction->RetrieveControlToCharacterGas();
}

} // namespace rw
