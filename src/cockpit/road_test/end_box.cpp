/*
 * Runs the parking as steps kept in the cockpit's audiovar. Arrival starts a 60 s clock and asks
 * for the right signal; giving it brings the parking instructions. From then on each frame is
 * judged until the car is parked in its own lane or time runs out. Either way finish moves on to
 * Over, which ends the judging and leaves EndInvoke scheduled once.
 */
#include "cockpit/road_test/end_box.hpp"

#include "cockpit/virtualjoystick.hpp"
#include "engine/audio/audio_source.hpp"

namespace rw {
namespace {

constexpr float kTimeToPark = 60; ///< s
constexpr float kResultDelay = 1; ///< s

} // namespace

void EndBox::onFrame() {
    const GearSwich& cockpit = this->cockpit();
    if (cockpit.audiovar == Arrived && cockpit.endboxc)
        begin();
    // Reads audiovar afresh, so the frame that calls begin goes on to judge as well.
    if (cockpit.audiovar != Parking)
        return;
    // Runs once, because explainParking hides the very hint that this condition asks for.
    if (!cockpit.arrowlight1 && cockpit.arrowlight2 && cockpit.hintShown(Hint::RightSignal))
        explainParking();
    judge();
}

void EndBox::begin() {
    cockpit().showHints({Hint::RightSignal});
    cockpit().showMessage(Message::SignalForEndBox);
    mytimer10 = kTimeToPark;
    cockpit().audiovar = Parking;
}

void EndBox::explainParking() {
    GearSwich& cockpit = this->cockpit();
    cockpit.hideHints({Hint::RightSignal});
    if (isManual(cockpit.SaveData2)) {
        cockpit.showHints({Hint::ParkingBrake, Hint::Clutch});
        cockpit.showMessage(Message::ParkManual);
    } else {
        cockpit.showHints({Hint::ParkingBrake, Hint::LeverToP, Hint::Brake});
        cockpit.showMessage(Message::ParkAutomatic);
    }
}

void EndBox::judge() {
    GearSwich& cockpit = this->cockpit();
    const bool manual = isManual(cockpit.SaveData2);
    const bool braked = !cockpit.sidegearswnum;
    // A manual car is parked with the brake on and in first gear, an automatic with the brake on
    // and the lever at P.
    const bool parked = braked && (manual ? cockpit.imt6->GearNum == 1 : cockpit.lever() == Lever::P);
    // Leaving the parked state clears the refusal, so parking in the wrong lane a second time is
    // reported again.
    refused_ = refused_ && parked;
    if (mytimer10 >= 0)
        mytimer10 -= deltaTime();

    if (mytimer10 < 0) {
        cockpit.clearCountdown();
        // The examiner does not interrupt someone who is in the middle of parking.
        if (manual ? braked && !parked : parked)
            return;
        cockpit.gamjumwin(Penalty::TimeUp);
        cockpit.gamjum->play();
        finish();
    } else if (!parked) {
        cockpit.showCountdown(mytimer10);
    } else if (referee->CRvarIn == laneFor(cockpit.SaveData2)) {
        finish();
    } else if (!std::exchange(refused_, true)) {
        // The exchange lets this through once per parking. The step stays at Parking and the clock
        // runs on, so the player can still move to the right box.
        refuseLane();
    }
}

void EndBox::refuseLane() {
    GearSwich& cockpit = this->cockpit();
    cockpit.gamjumwin(Penalty::WrongEndLane);
    cockpit.silkyuck->play();
    cockpit.showMessage(Message::WrongEndBox);
    cockpit.clearCountdown();
}

void EndBox::finish() {
    GearSwich& cockpit = this->cockpit();
    cockpit.hideHints({Hint::RightSignal, Hint::ParkingBrake, Hint::Clutch, Hint::LeverToP, Hint::Brake});
    cockpit.showMessage(Message::TestOver);
    cockpit.clearCountdown();
    after(kResultDelay, "EndInvoke", [this] { this->cockpit().EndInvoke(); });
    cockpit.audiovar = Over;
}

} // namespace rw
