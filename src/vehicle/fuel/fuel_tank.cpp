/*
 * Burns a car's fuel, warns when it runs low and sends out the attendant who refills it. The
 * amount is held in FuelBar's fill, which burning lowers and the filler raises. GasStart and
 * fillUp both end in sendAttendant, which gives the attendant's interaction the filler as its
 * goal, and GasEnd puts him back at his post. These three do nothing while his interaction is not
 * free.
 */
#include "vehicle/fuel/fuel_tank.hpp"

#include "cockpit/gear_lever.hpp"
#include "cockpit/ignition.hpp"
#include "cockpit/interface_hiding.hpp"
#include "engine/audio/audio_source.hpp"
#include "vehicle/fuel/interaction_car.hpp"
#include "vehicle/fuel/progress_bars.hpp"
#include "world/walking/cgui.hpp"
#include "world/walking/character.hpp"
#include "world/walking/character_interaction.hpp"

namespace rw {
namespace {

// Tanks a second.
constexpr float kDrivingRate = 0.002f, kNitroRate = 0.004f, kRevvingRate = 0.004f;
constexpr float kLowLevel = 0.1f;
constexpr float kLongestWalk = 5; // s

} // namespace

float FuelTank::level() const {
    return FuelBar->m_FillAmount;
}

void FuelTank::update() {
    if (cockpit().SceneChk == Mode::FunctionTest)
        return;
    if (cockpit().keyswnum)
        burn();
    // Whenever the key would be refused, and not only at 0: the last drops must not strand the car.
    GasBtnCar->setActive(level() < Ignition::kLeastFuel && !cockpit().keyswnum && car().currentSpeed == 0 &&
                         !cockpit().GasFillChk && !GasBtn->activeSelf());
    warn();
}

void FuelTank::burn() {
    CarControleScriptAndroid& car = this->car();
    if (level() <= 0) {
        car.MotorInputTouch = 0;
        return cockpit().keysw();
    }
    // An input of 1 without nitro burns 0.002 tanks a second, so a full tank lasts 500 s.
    const float rate = std::abs(car.MotorInputTouch) * (car.NitroChk ? kNitroRate : kDrivingRate) +
                       (car.NAccelenter ? kRevvingRate : 0);
    FuelBar->change(-rate * deltaTime());
}

void FuelTank::warn() {
    const bool low = level() <= kLowLevel;
    if (low)
        cockpit().showMessage(isElectric(car().SaveData) ? Message::BatteryLow : Message::FuelLow);
    // The exchange stores the new state and returns the old one, so the lamp and the sound change
    // only when the level crosses the limit, while the message above is asked for in every low
    // frame.
    if (std::exchange(FuelLowChkn, low) == low)
        return;
    FuelLow->setActive(low);
    if (low)
        cockpit().parts.lever->ButtonGearR->play();
    else
        cockpit().helptextClear();
}

void FuelTank::postAttendant(const Pose& ground) {
    GasPositionOri = ground;
    GasEnd();
}

void FuelTank::GasEnd() {
    if (!GasWorker->interaction->isFree())
        return;
    // Without a post he is hidden.
    GasWorker->object().setActive(GasPositionOri.has_value());
    if (GasPositionOri)
        GasWorker->placeAt(*GasPositionOri);
}

void FuelTank::GasStart() {
    if (!GasWorker->interaction->isFree())
        return;
    // Only the marker's heading is used, so he stands upright even if the marker is tilted.
    GasWorker->placeAt({GasPosition1->position(), angleAxis(headingOf(GasPosition1->forward()), kUp)});
    sendAttendant(true);
}

void FuelTank::fillUp() {
    if (GasWorker->interaction->isFree())
        sendAttendant(false);
}

void FuelTank::sendAttendant(bool halfTank) {
    cockpit().click();
    GasBtn->hide();
    // The filler reads this to choose the length of the job and the level at which the flow stops.
    filler->MoveWorker = halfTank;
    GasWorker->object().show();
    GasWorker->interaction->closestInteractiveObject = filler;
    GasWorker->gui->GasStart();
    cockpit().parts.hiding->setHidden(true);
    // A wall or a kerb in his way must not keep the car waiting for ever.
    cancelCalls("arrive");
    // A call left from an earlier job has to be cancelled first, or it would cut this walk short.
    after(kLongestWalk, "arrive", [this] { GasWorker->interaction->arrive(); });
}

} // namespace rw
